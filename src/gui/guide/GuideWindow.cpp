#include "gui/guide/GuideWindow.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#include "gui/access/Accessibility.h"
#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

const QString kFolder = QStringLiteral(":/guide/");
const QString kContents = QStringLiteral("index");

QUrl UrlOf(const QString& page)
{
    return QUrl(QStringLiteral("qrc") + kFolder + page + QStringLiteral(".html"));
}

// Which page answers F1 in each window; a window not named here opens the contents.
constexpr std::pair<const char*, const char*> kWindowPages[] = {
    {"OptionsForm", "options"},      {"ConFriendly", "friendly"},
    {"TossAndChoose", "toss"},       {"FriendlyWatch", "match"},
    {"CleethorpesForm", "friendly"}, {"BlackpoolForm", "friendly"},
    {"FileyForm", "friendly"},       {"YarmouthForm", "friendly"},
    {"MablethorpeForm", "friendly"}, {"SkegnessForm", "friendly"},
    {"ScarboroughForm", "friendly"}, {"SwanageForm", "friendly"},
    {"SydneyForm", "friendly"},      {"MajorcaForm", "friendly"},
    {"TenerifeForm", "friendly"},    {"BarbadosForm", "friendly"},
    {"VerifyQuit", "match"},         {"WormForm", "worms"},
    {"RecForm", "records"},          {"StatForm", "statistics"},
    {"SideStatForm", "statistics"},  {"CompForm", "competitions"},
    {"CommDispForm", "ticker"},      {"Guide", "keys"},
    {"WorkshopWindow", "workshop"},  {"CareerForm", "careers"},
    {"RankForm", "careers"},         {"AlmanackForm", "careers"},
};

}  // namespace

GuideWindow::GuideWindow() : GameWindow(Frame::Sizeable)
{
    setObjectName(QStringLiteral("Guide"));
    setWindowTitle(QStringLiteral("Tidewick 2002 - Guide"));

    contents_ = Named<QPushButton>("GuideContents", QStringLiteral("&Contents"));
    back_ = Named<QPushButton>("GuideBack", QStringLiteral("&Back"));
    forward_ = Named<QPushButton>("GuideForward", QStringLiteral("For&ward"));
    auto* findCaption = new QLabel(QStringLiteral("&Find:"));
    find_ = Named<QLineEdit>("GuideFind");
    findCaption->setBuddy(find_);
    findNext_ = Named<QPushButton>("GuideFindNext", QStringLiteral("Find &Next"));
    findStatus_ = Named<QLabel>("GuideFindStatus");
    text_ = Named<QTextBrowser>("GuideText");
    // Links are followed from the keyboard as well as the mouse, and a caret moves through the
    // text so that a screen reader can read it line by line and the player select from it.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setOpenExternalLinks(false);
    text_->verticalScrollBar()->setObjectName(QStringLiteral("GuideScrollDown"));
    text_->horizontalScrollBar()->setObjectName(QStringLiteral("GuideScrollAcross"));
    close_ = Named<QPushButton>("GuideClose", QStringLiteral("Close"));
    SetCancelButton(close_);

    auto* top = new QHBoxLayout;
    top->addWidget(contents_);
    top->addWidget(back_);
    top->addWidget(forward_);
    top->addStretch();
    top->addWidget(findCaption);
    top->addWidget(find_);
    top->addWidget(findNext_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(findStatus_, 1);
    bottom->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(text_, 1);
    layout->addLayout(bottom);
    resize(720, 600);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(text_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(contents_, &QPushButton::clicked, this, [this] { Open(kContents); });
    connect(back_, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(findNext_, &QPushButton::clicked, this, &GuideWindow::FindNext);
    connect(find_, &QLineEdit::returnPressed, this, &GuideWindow::FindNext);
    connect(find_, &QLineEdit::textChanged, findStatus_, &QLabel::clear);
    // A search is of the page it was made on: another page, or the guide opened again, starts
    // with none.
    connect(text_, &QTextBrowser::sourceChanged, this, [this] { ResetFind(); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::ZoomIn, this), &QShortcut::activated, text_,
            [this] { text_->zoomIn(); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, text_,
            [this] { text_->zoomOut(); });

    text_->setSource(UrlOf(kContents));
    DescribeWindow(this, {});
    InstallGuideKey(this, this, GuidePageOf(objectName()));
}

void GuideWindow::ResetFind()
{
    find_->clear();
    findStatus_->clear();
}

void GuideWindow::Open(const QString& page)
{
    if (!isVisible()) {
        ResetFind();
    }
    const QString shown = Pages().contains(page) ? page : kContents;
    if (Page() != shown) {
        text_->setSource(UrlOf(shown));
    }
    BringToFront(this);
    text_->setFocus();
}

QString GuideWindow::Page() const
{
    const QString file = text_->source().fileName();
    return file.left(file.lastIndexOf(QLatin1Char('.')));
}

QStringList GuideWindow::Pages()
{
    QStringList pages;
    for (const QString& file : QDir(kFolder).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        pages << file.chopped(5);
    }
    return pages;
}

// From the caret on, and from the top again when the words are not found below it.
void GuideWindow::FindNext()
{
    const QString words = find_->text();
    if (words.isEmpty()) {
        return;
    }
    if (!text_->find(words)) {
        QTextCursor top = text_->textCursor();
        top.movePosition(QTextCursor::Start);
        text_->setTextCursor(top);
        if (!text_->find(words)) {
            findStatus_->setText(QStringLiteral("Not found on this page"));
            Announce(this, findStatus_->text());
            return;
        }
    }
    findStatus_->clear();
}

QString GuidePageOf(const QString& windowName)
{
    for (const auto& [window, page] : kWindowPages) {
        if (windowName == QLatin1String(window)) {
            return QString::fromLatin1(page);
        }
    }
    return kContents;
}

void InstallGuideKey(QWidget* window, GuideWindow* guide, const QString& page)
{
    auto* key = new QShortcut(QKeySequence::HelpContents, window);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, guide, [guide, page] { guide->Open(page); });
}

}  // namespace tidewick
