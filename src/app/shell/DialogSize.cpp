#include "shell/DialogSize.h"

#include <QApplication>
#include <QDateTime>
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
