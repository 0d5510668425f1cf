#include "gui/DialogSize.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

namespace tidewick {

namespace {

// A window manager's title bar holds an icon and up to four buttons (shade, minimise, maximise,
// close) beside the caption, each about as wide as the bar is high.
constexpr int kTitleBarItems = 5;

// The widest text each detail column of the file list shows, in the dialog's font.
int DetailColumnWidth(const QFontMetrics& metrics, int column)
{
    switch (column) {
        case 1:
            return metrics.horizontalAdvance(QStringLiteral("1023.9 KiB"));
        case 2:
            return metrics.horizontalAdvance(QStringLiteral("plain text document"));
        default:
            return metrics.horizontalAdvance(QLocale().toString(
                QDateTime(QDate(2026, 12, 28), QTime(23, 28, 28)), QLocale::ShortFormat));
    }
}

}  // namespace

void SameFontSizesOnEveryPlatform()
{
    // Wayland tells a program its screens only after it has started, and fonts made before then
    // take 100 dots per inch: 9 points become 13 pixels there against 12 on X11.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

namespace {

// The title bar Qt draws on Wayland: the icon on the left and three buttons on the right take
// this much of its width; the caption is in the default face at 10 points.
constexpr int kOwnTitleBarItemsWidth = 160;
constexpr int kOwnTitleBarPoints = 10;

class CaptionEllipsis : public QObject {
public:
    explicit CaptionEllipsis(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::WindowTitleChange:
            case QEvent::Show:
            case QEvent::Resize:
                Fit();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Fit()
    {
        QWindow* handle = window_->windowHandle();
        if (handle == nullptr) {
            return;
        }
        QFont titleFont = QApplication::font();
        titleFont.setPointSize(kOwnTitleBarPoints);
        const QString shown = QFontMetrics(titleFont).elidedText(
            window_->windowTitle(), Qt::ElideRight, window_->width() - kOwnTitleBarItemsWidth);
        if (handle->title() != shown) {
            handle->setTitle(shown);
        }
    }

    QWidget* window_;
};

}  // namespace

void EllipsizeCaptionInOwnTitleBar(QWidget& window)
{
    new CaptionEllipsis(&window);
}

int CaptionWidth(const QString& caption)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int barHeight = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + kTitleBarItems * barHeight;
}

void FitCaption(QMessageBox& box)
{
    // The box sizes itself from its layout each time it is shown, so the width goes in there.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void FitCaption(QWidget& window)
{
    // Only a window sized by its contents: a window whose size is laid down (the venue screens'
    // 392 x 271 and 400 x 300) keeps it, and the player can widen a resizable one.
    QLayout* layout = window.layout();
    if (layout == nullptr || layout->sizeConstraint() != QLayout::SetFixedSize) {
        return;
    }
    // A strut as wide as the caption: nothing else in the layout moves.
    const QMargins margins = layout->contentsMargins();
    auto* strut =
        new QSpacerItem(CaptionWidth(window.windowTitle()) - margins.left() - margins.right(), 0,
                        QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        grid->addItem(strut, grid->rowCount(), 0, 1, grid->columnCount());
    } else {
        layout->addItem(strut);
    }
}

void FitFileDialog(QFileDialog& dialog)
{
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr) {
        return;
    }
    const QFontMetrics metrics(list->font());
    // Room for the sort arrow and the cell's own margins.
    const int padding = metrics.height() * 2;
    QHeaderView* header = list->header();
    int columns = 0;
    for (int column = 1; column <= 3; ++column) {
        const int width = DetailColumnWidth(metrics, column) + padding;
        header->resizeSection(column, std::max(header->sectionSize(column), width));
        columns += header->sectionSize(column);
    }
    const int nameColumn = metrics.horizontalAdvance(QLatin1Char('x')) * 30;
    header->resizeSection(0, std::max(header->sectionSize(0), nameColumn));
    int width = dialog.sizeHint().width() - list->sizeHint().width() + nameColumn + columns +
                list->verticalScrollBar()->sizeHint().width() + padding;
    if (const QScreen* screen = dialog.screen()) {
        width = std::min(width, screen->availableGeometry().width());
    }
    dialog.resize(std::max(dialog.width(), width), dialog.height());
}

}  // namespace tidewick
