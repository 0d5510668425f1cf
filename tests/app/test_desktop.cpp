// What only a real desktop shows: the game on an X server with a window manager, which frames
// and places the windows, and with the fonts fontconfig really finds. Run by the desktop round of
// the test command, never on the offscreen platform.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTreeView>
#include <QWindow>

#include <sys/stat.h>

#include <csignal>

#include <functional>
#include <set>
#include <string>

#include "app/career/CareerWindow.h"
#include "app/career/RankingsWindow.h"
#include "app/competition/CompetitionWindow.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/records/RecordsWindow.h"
#include "app/records/SideStatsWindow.h"
#include "app/records/StatisticsWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/setup/TossWindow.h"
#include "app/shell/AboutWindow.h"
#include "app/shell/CreditsWindow.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/OptionsWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "core/competition/CompetitionFile.h"
#include "core/history/MatchHistory.h"
#include "core/people/NamePools.h"
#include "core/records/RecordsFile.h"
#include "gui/DialogSize.h"
#include "gui/ErrorBox.h"
#include "gui/GameWindow.h"
#include "gui/WindowPlacement.h"
#include "gui/guide/GuideWindow.h"
#include "gui/scoreboard/FieldFit.h"
#include "shell_support.h"
#include "support/RealDialogs.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// How long a window manager on a busy machine may take to map, frame and place a window.
constexpr int kWait = 20000;

// The player moves a window only once it has been up a while: by then the window manager has
// framed and placed it, as the window's placement hears from the X server.
bool Placed(QWidget* window)
{
    const tidewick::WindowPlacement* placement = tidewick::WindowPlacement::Of(window);
    return window->isVisible() && (placement == nullptr || placement->Settled());
}

void LetSettle(QWidget* window)
{
    QVERIFY2(QTest::qWaitFor([window] { return Placed(window); }, kWait),
             qPrintable(window->objectName()));
}

// Mapped, and framed by the window manager.
bool Framed(QWidget* window)
{
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed() && window->windowHandle()->frameMargins().top() > 0;
}

// The frame as the window manager shows it, from the native window: for a moment after mapping the
// widget's own frame geometry can still be 1 x 1 pixel.
bool CentredOnScreen(QWidget* window)
{
    const QPoint off = window->windowHandle()->frameGeometry().center() - Screen().center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

// Where a window's frame stands, for a failure to say.
QString Where(QWidget* window)
{
    const QRect frame = window->windowHandle()->frameGeometry();
    return QStringLiteral("%1: frame %2,%3 %4x%5, margins %6 %7 %8 %9, on a screen of %10x%11")
        .arg(window->objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(window->windowHandle()->frameMargins().left())
        .arg(window->windowHandle()->frameMargins().top())
        .arg(window->windowHandle()->frameMargins().right())
        .arg(window->windowHandle()->frameMargins().bottom())
        .arg(Screen().width())
        .arg(Screen().height());
}

// The window manager's close of a window, as its close box or Alt+F4 asks for it.
void CloseByWindowManager(QWidget* window)
{
    const QString id = QString::number(window->winId());
    QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                               {QStringLiteral("-i"), QStringLiteral("-c"), id}),
             0);
}

// Counts the close requests that reach a window, whether it then closes or not.
class CloseRequests final : public QObject {
public:
    explicit CloseRequests(QWidget* window) { window->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            ++count_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int count_ = 0;
};

void PassSplash(Game& game)
{
    game.W().SplashScreen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.W().SplashScreen, kWait));
    Key(game.W().SplashScreen, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(Framed(game.W().WelcomeMenu), kWait);
}

void OpenConfiguration(Game& game, const char* players)
{
    PassSplash(game);
    Click(game.W().WelcomeMenu, "Friendly");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(game.W().ConFriendly), kWait);
    Click(game.W().ConFriendly, players);
}

// Presses Play Match in the configuration window and passes the first venue screen, as a player
// would; true once the match window is up in its frame.
[[nodiscard]] bool ShowMatchWindow(Windows& w)
{
    Click(w.ConFriendly, "PlayMatch");
    Key(w.Venues[0], Qt::Key_Space);
    return QTest::qWaitFor([&] { return Framed(w.FriendlyWatch); }, kWait);
}

// The width a title bar needs for `caption`: the caption in the window manager's bold type, with
// its icon and three buttons beside it, each about 20 pixels wide, and a margin.
int CaptionRoom(const QString& caption)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    return QFontMetrics(titleFont).horizontalAdvance(caption) + 5 * 20;
}

// Ink in a widget as drawn: how far its pixels are from its background, taken as the colour of
// its top-left corner, summed over the whole widget.
long long Ink(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const int background = qGray(image.pixel(0, 0));
    long long ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += std::abs(qGray(image.pixel(x, y)) - background);
        }
    }
    return ink;
}

// Whether `field`, scrolled to the end of `text`, still shows its first character: then the whole
// text is in view at once.
bool ShowsWhole(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(static_cast<int>(text.size()));
    field->grab();  // the field scrolls to its cursor when it paints
    const QRect contents = field->contentsRect();
    return field->cursorPositionAt(QPoint(contents.left() + 4, contents.center().y())) == 0;
}

// Sends the game SIGTERM, as a logout does, from inside the loop of the next box the game asks,
// once the box is up and waiting; `asked` gets its objectName and text. The box is the game's own,
// shown by Qt; nothing answers it.
class SignalInsideTheBox {
public:
    explicit SignalInsideTheBox(QString& asked)
    {
        real_.Then([&asked](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                asked = box->objectName() + QLatin1Char('|') + box->text();
            }
            ::raise(SIGTERM);
        });
    }

private:
    tidewick::testing::RealDialogs real_;
};

// The objectNames of the windows (or only the boxes and dialogs) still on the screen.
QString WindowsShowing(bool dialogsOnly = false)
{
    QStringList showing;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && (!dialogsOnly || qobject_cast<const QDialog*>(window))) {
            showing << window->objectName() + QLatin1Char('/') + window->metaObject()->className();
        }
    }
    return showing.join(QLatin1Char(' '));
}

// The controls of `window` that stand outside `screen`, with where they are: a window taller or
// wider than a laptop's screen has its title bar or its buttons out of reach.
QStringList OutsideTheScreen(QWidget* window, const QRect& screen)
{
    QStringList outside;
    if (!screen.contains(window->frameGeometry())) {
        outside << QStringLiteral("%1's frame").arg(window->objectName());
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->isWindow() ||
            qobject_cast<QScrollBar*>(control) != nullptr) {
            continue;
        }
        // What a scroll area holds is in view once scrolled to; its viewport must be.
        const QWidget* viewport = nullptr;
        for (QWidget* up = control->parentWidget(); up != nullptr && up != window;
             up = up->parentWidget()) {
            if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
                viewport = area->viewport();
                break;
            }
        }
        if (viewport != nullptr && viewport != control) {
            continue;
        }
        const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
        if (!screen.contains(at)) {
            outside << QStringLiteral("%1.%2 at %3,%4 %5x%6")
                           .arg(window->objectName(), control->objectName())
                           .arg(at.x())
                           .arg(at.y())
                           .arg(at.width())
                           .arg(at.height());
        }
    }
    return outside;
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void WindowsOpenCentredTheFirstTime();
    void WindowsComeBackWhereTheyWereLeft();
    void WindowsStayWhollyOnTheScreen();
    void TheWormWindowStandsBesideTheMatchWindow();
    void HeadingsShowInBold();
    void MessageBoxesShowTheirCaptionWhole();
    void TheCompetitionsQuestionShowsItsCaptionWhole();
    void AnErrorBeforeAnyWindowOpensCentred();
    void TheSaveDialogShowsItsColumnsWhole();
    void TheTossWindowsCloseBoxCancelsOnlyBeforeTheToss();
    void ScoreboardFieldsShowTheShippedSquadsTextsWhole_data();
    void ScoreboardFieldsShowTheShippedSquadsTextsWhole();
    void ALongerTextShowsWholeInItsToolTip();
    void EveryNameACareerGivesShowsWholeOnTheScoreboard();
    void TwoGamesOnOneFolderKeepEachOthersRecords();
    void TwoGamesOnOneFolderTakeTurnsAtOneCompetition();
    void ASignalWhileTheRetryBoxIsUpEndsTheGameWithTheOldFileWhole();
    void ASignalWhileLeavingTheMatchIsAskedEndsTheGameWithTheMatchKept();
    void EveryWindowFitsTheScreen();
};

void DesktopTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "these tests need an X server with a window manager");
}

void DesktopTest::WindowsOpenCentredTheFirstTime()
{
    Game game;
    Windows& w = game.W();
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.SplashScreen), kWait);
    QTRY_VERIFY2_WITH_TIMEOUT(CentredOnScreen(w.SplashScreen), qPrintable(Where(w.SplashScreen)),
                              kWait);
    OpenConfiguration(game, "NoPlayer");
    QTRY_VERIFY2_WITH_TIMEOUT(CentredOnScreen(w.ConFriendly), qPrintable(Where(w.ConFriendly)),
                              kWait);
    QVERIFY(ShowMatchWindow(w));
    QTRY_VERIFY2_WITH_TIMEOUT(CentredOnScreen(w.FriendlyWatch), qPrintable(Where(w.FriendlyWatch)),
                              kWait);
}

void DesktopTest::WindowsComeBackWhereTheyWereLeft()
{
    Game game;
    Windows& w = game.W();
    OpenConfiguration(game, "NoPlayer");
    QTRY_VERIFY2_WITH_TIMEOUT(CentredOnScreen(w.ConFriendly), qPrintable(Where(w.ConFriendly)),
                              kWait);
    LetSettle(w.ConFriendly);
    // The player moves the configuration window, goes back to the menu and returns.
    const QPoint moved = Screen().topLeft() + QPoint(37, 53);
    w.ConFriendly->move(moved);
    QTRY_COMPARE_WITH_TIMEOUT(w.ConFriendly->frameGeometry().topLeft(), moved, kWait);
    QTest::qWait(200);
    const QPoint menu = w.WelcomeMenu->frameGeometry().topLeft();
    for (int round = 0; round < 3; ++round) {
        Click(w.ConFriendly, "MainMenu");
        QTRY_VERIFY_WITH_TIMEOUT(Framed(w.WelcomeMenu), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(w.WelcomeMenu->frameGeometry().topLeft(), menu, kWait);
        Click(w.WelcomeMenu, "Friendly");
        QTRY_VERIFY_WITH_TIMEOUT(Framed(w.ConFriendly), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(w.ConFriendly->frameGeometry().topLeft(), moved, kWait);
    }
    // A second match window comes back where the first one stood.
    QVERIFY(ShowMatchWindow(w));
    QTRY_VERIFY2_WITH_TIMEOUT(CentredOnScreen(w.FriendlyWatch), qPrintable(Where(w.FriendlyWatch)),
                              kWait);
    const QRect first = w.FriendlyWatch->frameGeometry();
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.ConFriendly), kWait);
    QVERIFY(ShowMatchWindow(w));
    QTRY_COMPARE_WITH_TIMEOUT(w.FriendlyWatch->frameGeometry(), first, kWait);
}

void DesktopTest::WindowsStayWhollyOnTheScreen()
{
    Game game;
    Windows& w = game.W();
    PassSplash(game);
    Click(w.WelcomeMenu, "About");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.AboutTK2K), kWait);
    LetSettle(w.AboutTK2K);
    // Left hanging over the bottom right corner, the box comes back inside the screen's corner.
    const QRect screen = Screen();
    w.AboutTK2K->move(screen.bottomRight() - QPoint(40, 30));
    QTest::qWait(300);
    w.AboutTK2K->hide();
    Click(w.WelcomeMenu, "About");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.AboutTK2K), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(screen.contains(w.AboutTK2K->frameGeometry()), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(w.AboutTK2K->frameGeometry().bottomRight(), screen.bottomRight(),
                              kWait);
}

void DesktopTest::TheWormWindowStandsBesideTheMatchWindow()
{
    Game game;
    Windows& w = game.W();
    OpenConfiguration(game, "NoPlayer");
    QVERIFY(ShowMatchWindow(w));
    LetSettle(w.FriendlyWatch);
    Click(w.FriendlyWatch, "Worm");
    // The match window may move over to make room, so both must stand placed; and their frames
    // come from their native windows, as a widget can give a 1 x 1 frame just after it is exposed.
    QTRY_VERIFY_WITH_TIMEOUT(Placed(w.WormForm) && Placed(w.FriendlyWatch), kWait);
    const QRect worm = w.WormForm->windowHandle()->frameGeometry();
    const QRect match = w.FriendlyWatch->windowHandle()->frameGeometry();
    // Where the screen has no room beside the match window, the worms may cover its right-hand
    // part, never the home innings.
    QWidget* home = Find<QWidget>(w.FriendlyWatch, "GroupBox1");
    const QRect homePanel(home->mapToGlobal(QPoint(0, 0)), home->size());
    QVERIFY(Screen().contains(worm));
    QVERIFY(!worm.intersects(homePanel));
    // Where the screen is wide enough for both, the two stand side by side, centred together.
    if (match.width() + worm.width() <= Screen().width()) {
        const int leftOver = (match.left() - Screen().left()) - (Screen().right() - worm.right());
        QVERIFY(!worm.intersects(match));
        QCOMPARE(worm.left(), match.right() + 1);
        QVERIFY2(std::abs(leftOver) <= 1, qPrintable(QString::number(leftOver)));
    }
}

void DesktopTest::HeadingsShowInBold()
{
    Game game;
    Windows& w = game.W();
    OpenConfiguration(game, "NoPlayer");
    QVERIFY(ShowMatchWindow(w));
    Click(w.FriendlyWatch, "Worm");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.WormForm), kWait);
    QVERIFY(!Find<QPushButton>(w.WormForm, "HomeTeam")->text().isEmpty());
    w.WelcomeMenu->show();
    Click(w.WelcomeMenu, "About");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.AboutTK2K), kWait);
    QList<QWidget*> headings{Find<QLabel>(w.SplashScreen, "Label1"),
                             Find<QWidget>(w.WormForm, "HomeTeam")};
    for (QLabel* label : w.AboutTK2K->findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("Tidewick 2002")) {
            headings << label;
        }
    }
    QCOMPARE(headings.size(), 3);
    for (QWidget* heading : headings) {
        const QFontInfo info(heading->font());
        QVERIFY2(info.bold(), qPrintable(heading->window()->objectName()));
        // As drawn: more ink than the same text in the face's regular weight.
        const long long bold = Ink(heading);
        QFont regular = heading->font();
        regular.setBold(false);
        heading->setFont(regular);
        const long long plain = Ink(heading);
        QVERIFY2(bold > plain * 103 / 100,
                 qPrintable(QStringLiteral("%1: %2 against %3 in the regular face")
                                .arg(heading->window()->objectName())
                                .arg(bold)
                                .arg(plain)));
    }
}

// A records file that fails to load is reported while the splash screen is being made, before
// any window has been shown or placed.
void DesktopTest::AnErrorBeforeAnyWindowOpensCentred()
{
    QWidget neverShown;
    bool centred = false;
    tidewick::testing::RealDialogs real;
    real.Then([&](QDialog& shown) {
        centred = QTest::qWaitFor([&] { return Framed(&shown) && CentredOnScreen(&shown); }, kWait);
        shown.accept();
    });
    tidewick::ShowErrorBox(&neverShown, QStringLiteral("File not found"));
    QVERIFY(real.Done());
    QVERIFY(centred);
}

void DesktopTest::MessageBoxesShowTheirCaptionWhole()
{
    Game game;
    Windows& w = game.W();
    QRect box;
    QString caption;
    {
        tidewick::testing::RealDialogs real;
        real.Then([&](QDialog& shown) {
            const auto close = qScopeGuard([&shown] { shown.accept(); });
            QTRY_VERIFY_WITH_TIMEOUT(Framed(&shown), kWait);
            box = shown.frameGeometry();
            caption = shown.windowTitle();
        });
        tidewick::ShowErrorBox(w.SplashScreen, QStringLiteral("File not found"));
        QVERIFY(real.Done());
    }
    QVERIFY2(box.width() >= CaptionRoom(caption), qPrintable(QString::number(box.width())));

    // The small windows of the game the same.
    PassSplash(game);
    for (const char* button : {"About", "Help", "Options"}) {
        Click(w.WelcomeMenu, button);
    }
    Click(w.AboutTK2K, "OK");
    for (QWidget* window :
         std::initializer_list<QWidget*>{w.HelpBox, w.OptionsForm, w.TeamCredits}) {
        QTRY_VERIFY_WITH_TIMEOUT(Framed(window), kWait);
        QVERIFY2(window->frameGeometry().width() >= CaptionRoom(window->windowTitle()),
                 qPrintable(window->windowTitle()));
    }
    QVERIFY(w.AboutTK2K->width() >= CaptionRoom(w.AboutTK2K->windowTitle()));
}

// Replacing a competition under way is asked in a box whose caption shows whole.
void DesktopTest::TheCompetitionsQuestionShowsItsCaptionWhole()
{
    Game game;
    Windows& w = game.W();
    PassSplash(game);
    Click(w.WelcomeMenu, "Competitions");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.CompForm), kWait);
    Click(w.CompForm, "CompStart");
    QVERIFY(w.CompForm->Current().has_value());
    QRect box;
    QString caption;
    tidewick::testing::RealDialogs real;
    real.Then([&](QDialog& shown) {
        auto* question = qobject_cast<QMessageBox*>(&shown);
        const auto close = qScopeGuard([&] { question->button(QMessageBox::No)->click(); });
        QTRY_VERIFY_WITH_TIMEOUT(Framed(&shown), kWait);
        box = shown.frameGeometry();
        caption = shown.windowTitle();
    });
    Click(w.CompForm, "CompStart");
    QVERIFY(real.Done());
    QCOMPARE(caption, QStringLiteral("Replace the Competition?"));
    QVERIFY2(box.width() >= CaptionRoom(caption), qPrintable(QString::number(box.width())));
}

void DesktopTest::TheSaveDialogShowsItsColumnsWhole()
{
    Game game;
    Windows& w = game.W();
    QFile card(QDir(game.folder).filePath(QStringLiteral("England v Australia 2091.txt")));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write(QByteArray(2091, 'x'));
    card.close();
    OpenConfiguration(game, "NoPlayer");
    QVERIFY(ShowMatchWindow(w));
    bool looked = false;
    tidewick::testing::RealDialogs real;
    real.Then([&](QDialog& shown) {
        auto* dialog = qobject_cast<QFileDialog*>(&shown);
        // However the looking ends, the dialog goes, or the click below would wait for ever.
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        QVERIFY(dialog != nullptr);
        dialog->setDirectory(game.folder);
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(list != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount(list->rootIndex()) > 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(Framed(dialog), kWait);
        // The columns are fitted once the folder's rows and their sizes are all in.
        const auto fitted = [list] {
            for (int column = 0; column <= 3; ++column) {
                if (list->header()->sectionSize(column) <
                    static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column)) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(QTest::qWaitFor(fitted, kWait));
        // The name, size, type and date of the scorecard saved earlier, each whole.
        for (int column = 0; column <= 3; ++column) {
            QHeaderView* header = list->header();
            QVERIFY2(header->sectionSize(column) >=
                         static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column),
                     qPrintable(QString::number(column)));
            // In view without scrolling sideways.
            QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column) <=
                         list->viewport()->width(),
                     qPrintable(QString::number(column)));
        }
        QVERIFY(Screen().contains(dialog->frameGeometry()));
        QVERIFY(dialog->frameGeometry().width() >= CaptionRoom(dialog->windowTitle()));
        looked = true;
    });
    Click(w.FriendlyWatch, "SaveText");
    QVERIFY(real.Done());
    QVERIFY(looked);
}

void DesktopTest::TheTossWindowsCloseBoxCancelsOnlyBeforeTheToss()
{
    Game game;
    Windows& w = game.W();
    OpenConfiguration(game, "OnePlayer");
    Click(w.ConFriendly, "PlayMatch");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.TossAndChoose), kWait);
    CloseByWindowManager(w.TossAndChoose);
    QTRY_VERIFY_WITH_TIMEOUT(!w.TossAndChoose->isVisible(), kWait);
    QVERIFY(w.ConFriendly->isVisible());

    Click(w.ConFriendly, "PlayMatch");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.TossAndChoose), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == w.TossAndChoose, kWait);
    Click(w.TossAndChoose, "TossCoin");
    CloseRequests closes(w.TossAndChoose);
    CloseByWindowManager(w.TossAndChoose);
    // The window manager's request has reached the window and been answered.
    QTRY_COMPARE_WITH_TIMEOUT(closes.Count(), 1, kWait);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(w.TossAndChoose->isVisible());
}

void DesktopTest::ScoreboardFieldsShowTheShippedSquadsTextsWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The longest texts of the shipped squads, worked out from their files: Sri Lanka's opener
    // has the longest full name (21 letters); Abeywickrama, Dissawardena, Haputhanthri and
    // Auchterlonie the longest short names (12); South Africa the longest side's name.
    QTest::newRow("full name") << "HomeNameBox1"
                               << "Chathura Abeywickrama";
    QTest::newRow("bowler") << "AwayBowlerBox3"
                            << "Chathura Abeywickrama";
    QTest::newRow("stumped") << "HomeOutBox1"
                             << "st Kumarapeli b Dissawardena";
    QTest::newRow("stumped, longest names") << "AwayOutBox5"
                                            << "st Haputhanthri b Dissawardena";
    QTest::newRow("caught, longest names") << "HomeOutBox3"
                                           << "c Auchterlonie b Abeywickrama";
    QTest::newRow("headline") << "CommentaryA"
                              << "Ball 47: Calum Auchterlonie to Isuru Haputhanthri";
    QTest::newRow("headline, longest names")
        << "CommentaryA"
        << "Ball 80: Chathura Abeywickrama to Simbarashe Chirombo";
    QTest::newRow("win by runs") << "CommentaryB"
                                 << "South Africa win by 112 runs";
    QTest::newRow("innings closed") << "CommentaryB"
                                    << "Innings Closed at 187 for 5 off 78 balls";
    QTest::newRow("longest phrase")
        << "CommentaryB"
        << "Haputhanthri left a huge gap between bat and pad, and was clean bowled by Dissawardena";
}

void DesktopTest::ScoreboardFieldsShowTheShippedSquadsTextsWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    Game game;
    Windows& w = game.W();
    OpenConfiguration(game, "NoPlayer");
    QVERIFY(ShowMatchWindow(w));
    auto* box = Find<QLineEdit>(w.FriendlyWatch, field.toLatin1().constData());
    QVERIFY(box != nullptr);
    QVERIFY2(ShowsWhole(box, text), qPrintable(text));
    QCOMPARE(box->toolTip(), QString());
    QVERIFY(Screen().contains(w.FriendlyWatch->frameGeometry()));
}

void DesktopTest::ALongerTextShowsWholeInItsToolTip()
{
    Game game;
    Windows& w = game.W();
    OpenConfiguration(game, "NoPlayer");
    QVERIFY(ShowMatchWindow(w));
    const QString edited = QStringLiteral("Maximilian Featherstonehaugh-Cholmondeley");
    auto* name = Find<QLineEdit>(w.FriendlyWatch, "HomeNameBox2");
    QVERIFY(!ShowsWhole(name, edited));
    QCOMPARE(name->toolTip(), edited);
    name->setText(QStringLiteral("Ann Lee"));
    QCOMPARE(name->toolTip(), QString());
}

// A debutant's name is made from his nation's first names and surnames: every one of them, as a
// full name and as a short name, shows whole in the fields as the match window sizes them, as the
// shipped squads' names do.
void DesktopTest::EveryNameACareerGivesShowsWholeOnTheScoreboard()
{
    const tidewick::ScoreboardRoom room;
    for (int team = 0; team < tidewick::kTeamCount; ++team) {
        const tidewick::NamePool pool = tidewick::NamePoolOf(team);
        for (const std::string_view surname : pool.Surnames) {
            const std::string shortName(surname);
            QVERIFY2(room.ShowsWhole({"", shortName, ""}), shortName.c_str());
            for (const std::string_view first : pool.FirstNames) {
                const std::string full = std::string(first) + " " + shortName;
                QVERIFY2(room.ShowsWhole({full, "", ""}), full.c_str());
            }
        }
    }
}

// Two games on the desktop at once, started in one folder: each sets a record of its own in a
// match it closes, and each ends through its menu. Whichever ends last, the file keeps both.
void DesktopTest::TwoGamesOnOneFolderKeepEachOthersRecords()
{
    const QByteArray records = SampleRecordsFile();  // highest total 150, strike rate 210
    Game first(&records);
    OpenConfiguration(first, "NoPlayer");
    QVERIFY(ShowMatchWindow(first.W()));
    // The second starts while the first plays, as a player starting the game twice would.
    Game second(first.folder, 43200000);
    OpenConfiguration(second, "NoPlayer");
    QVERIFY(ShowMatchWindow(second.W()));
    first.state.CurrentMatch.Side(tidewick::kHome).Total = 300;
    second.state.CurrentMatch.Side(tidewick::kAway).RunRate = 999;
    Click(second.W().FriendlyWatch, "Abandon");
    Click(first.W().FriendlyWatch, "Abandon");
    for (Game* game : {&second, &first}) {
        QTRY_VERIFY_WITH_TIMEOUT(Framed(game->W().ConFriendly), kWait);
        Click(game->W().ConFriendly, "MainMenu");
        QTRY_VERIFY_WITH_TIMEOUT(Framed(game->W().WelcomeMenu), kWait);
        Click(game->W().WelcomeMenu, "Exit");
        QVERIFY(game->W().SplashScreen->ProgramEnded());
    }
    tidewick::GameRecords saved;
    tidewick::LoadRecords(saved, first.RecordsPath().toStdString());
    QCOMPARE(saved.HighTotal.Runs, 300);
    QCOMPARE(saved.HighStrikeRate.Rate, 999);
}

// The records file turns into a pipe while the game runs: the save as the match closes fails
// with the Retry box, and SIGTERM comes while it is up. The box goes, the game ends as a logout
// ends it, and the pipe is left as it was.
void DesktopTest::ASignalWhileTheRetryBoxIsUpEndsTheGameWithTheOldFileWhole()
{
    const QByteArray records = SampleRecordsFile();
    Game game(&records);
    OpenConfiguration(game, "NoPlayer");
    QVERIFY(ShowMatchWindow(game.W()));
    const std::string file = game.RecordsPath().toStdString();
    QVERIFY(QFile::remove(game.RecordsPath()));
    QCOMPARE(::mkfifo(file.c_str(), 0644), 0);
    game.state.CurrentMatch.Side(tidewick::kHome).Total = 300;  // a record to save
    QString asked;
    {
        const SignalInsideTheBox signal(asked);
        Click(game.W().FriendlyWatch, "Abandon");
    }
    QTRY_VERIFY_WITH_TIMEOUT(game.W().SplashScreen->ProgramEnded(), kWait);
    QVERIFY2(
        asked.startsWith(
            QStringLiteral("ErrorBox|Cannot save the records in \"%1\"").arg(game.RecordsPath())),
        qPrintable(asked));
    QVERIFY2(asked.contains(QLatin1String("Not a file but a named pipe")), qPrintable(asked));
    QTRY_COMPARE_WITH_TIMEOUT(WindowsShowing(), QString(), kWait);
    struct stat info {};
    QCOMPARE(::lstat(file.c_str(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
}

// SIGTERM while the competition asks whether to leave its match: the box goes, and the match is
// kept at the ball it had reached, as a logout keeps it.
void DesktopTest::ASignalWhileLeavingTheMatchIsAskedEndsTheGameWithTheMatchKept()
{
    Game game;
    Windows& w = game.W();
    PassSplash(game);
    Click(w.WelcomeMenu, "Competitions");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.CompForm), kWait);
    Find<QComboBox>(w.CompForm, "CompFormat")->setCurrentIndex(1);  // a league: every side plays
    Click(w.CompForm, "CompStart");
    Click(w.CompForm, "CompWatch");
    QWidget* venue = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((venue = QApplication::activeWindow()) != nullptr &&
                                 venue->objectName().endsWith(QLatin1String("Form")),
                             kWait);
    Key(venue, Qt::Key_Space);
    QTRY_VERIFY_WITH_TIMEOUT(Framed(w.FriendlyWatch), kWait);
    QAbstractButton* nextBall = Button(w.FriendlyWatch, "NextBall");
    for (int ball = 0; ball < 6; ++ball) {
        QTRY_VERIFY_WITH_TIMEOUT(nextBall->isEnabled(), kWait);
        Click(w.FriendlyWatch, "NextBall");
    }
    QTRY_VERIFY_WITH_TIMEOUT(nextBall->isEnabled(), kWait);
    const tidewick::Match before = game.state.CurrentMatch;
    QString asked;
    {
        const SignalInsideTheBox signal(asked);
        w.FriendlyWatch->close();
    }
    QTRY_VERIFY_WITH_TIMEOUT(w.SplashScreen->ProgramEnded(), kWait);
    QVERIFY2(asked.startsWith(QLatin1String("LeaveMatchBox|")), qPrintable(asked));
    // The competition's window comes back as its match closes; the game ends all the same.
    QTRY_COMPARE_WITH_TIMEOUT(WindowsShowing(true), QString(), kWait);
    const auto disk = tidewick::LoadCompetitionFile(
        QDir(game.folder).filePath(QStringLiteral("competition.cfg")).toStdString());
    QVERIFY(disk.Kept.has_value());
    for (const int side : {tidewick::kHome, tidewick::kAway}) {
        QCOMPARE(disk.Kept->State.Side(side).Balls, before.Side(side).Balls);
        QCOMPARE(disk.Kept->State.Side(side).Total, before.Side(side).Total);
    }
}

// On a laptop's screen (the round runs at 1280 x 720 and 1366 x 768 as well), every window
// opens wholly inside it, every control of it in reach: what does not fit scrolls inside the
// window.
void DesktopTest::EveryWindowFitsTheScreen()
{
    Game game;
    Windows& w = game.W();
    const QRect screen = Screen();
    QStringList outside;
    const auto check = [&](QWidget* window) {
        QVERIFY2(QTest::qWaitFor([&] { return Framed(window); }, kWait),
                 qPrintable(window->objectName()));
        LetSettle(window);
        outside << OutsideTheScreen(window, screen);
    };
    PassSplash(game);
    check(w.WelcomeMenu);
    for (QWidget* window : std::initializer_list<QWidget*>{w.AboutTK2K, w.HelpBox, w.OptionsForm,
                                                           w.TeamCredits, w.RecForm, w.StatForm,
                                                           w.Guide, w.CareerForm, w.RankForm}) {
        tidewick::BringToFront(window);
        check(window);
        window->hide();
    }
    for (const int team : {4, 8}) {  // England, India
        w.SideStatForm->ShowSide(team);
        tidewick::BringToFront(w.SideStatForm);
        check(w.SideStatForm);
        w.SideStatForm->hide();
    }
    Click(w.WelcomeMenu, "Friendly");
    check(w.ConFriendly);
    Click(w.ConFriendly, "OnePlayer");
    Click(w.ConFriendly, "PlayMatch");
    check(w.TossAndChoose);
    w.TossAndChoose->hide();
    Click(w.ConFriendly, "NoPlayer");
    QVERIFY(ShowMatchWindow(w));
    check(w.FriendlyWatch);
    Click(w.FriendlyWatch, "Worm");
    check(w.WormForm);
    // A World Cup under way, two rounds played: its four groups whole, the fixtures open at the
    // round to play, every bracket label whole.
    Click(w.FriendlyWatch, "Abandon");
    tidewick::BringToFront(w.CompForm);
    QVERIFY(QTest::qWaitFor([&] { return Framed(w.CompForm); }, kWait));
    Find<QComboBox>(w.CompForm, "CompPlayers")->setCurrentIndex(0);
    Click(w.CompForm, "CompStart");
    Click(w.CompForm, "CompNextRound");
    Click(w.CompForm, "CompNextRound");
    check(w.CompForm);
    auto* tables = Find<QPlainTextEdit>(w.CompForm, "CompTable");
    QCOMPARE(tables->verticalScrollBar()->maximum(), 0);
    QVERIFY(tables->toPlainText().contains(QLatin1String("Group D")));
    auto* fixtures = Find<QPlainTextEdit>(w.CompForm, "CompFixtures");
    QCOMPARE(fixtures->textCursor().block().text(), QStringLiteral("Round 3"));
    QVERIFY(fixtures->viewport()->rect().contains(fixtures->cursorRect()));
    QCOMPARE(fixtures->horizontalScrollBar()->maximum(), 0);
    auto* bracket = Find<QWidget>(w.CompForm, "CompBracket");
    QVERIFY(bracket->width() >= bracket->minimumWidth());
    QVERIFY2(outside.isEmpty(),
             qPrintable(QStringLiteral("on %1 x %2: ").arg(screen.width()).arg(screen.height()) +
                        outside.join(QStringLiteral("; "))));
}

// Two games on the desktop at once with one competition: they take turns at it, the one a round
// behind told so and shown the other's results, and every match ends up in the competition and
// in the history once.
void DesktopTest::TwoGamesOnOneFolderTakeTurnsAtOneCompetition()
{
    Game first;
    PassSplash(first);
    Click(first.W().WelcomeMenu, "Competitions");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(first.W().CompForm), kWait);
    // A knock-out cup of all twenty, watched: every round is the computer's.
    Find<QComboBox>(first.W().CompForm, "CompFormat")->setCurrentIndex(2);
    Find<QComboBox>(first.W().CompForm, "CompPlayers")->setCurrentIndex(0);
    Click(first.W().CompForm, "CompStart");
    QVERIFY(first.W().CompForm->Current().has_value());

    Game second(first.folder, 43200000);
    PassSplash(second);
    Click(second.W().WelcomeMenu, "Competitions");
    QTRY_VERIFY_WITH_TIMEOUT(Framed(second.W().CompForm), kWait);
    QVERIFY(second.W().CompForm->Current().has_value());

    Game* turn = &first;
    Game* behind = &second;
    int rounds = 0;
    while (!turn->W().CompForm->Current()->Finished() && rounds < 10) {
        Click(turn->W().CompForm, "CompNextRound");
        ++rounds;
        // The other game has not seen that round: its press plays nothing and it follows.
        Click(behind->W().CompForm, "CompNextRound");
        QVERIFY2(Find<QLabel>(behind->W().CompForm, "CompStatus")
                     ->text()
                     .startsWith(QLatin1String("Another game on this folder")),
                 qPrintable(Find<QLabel>(behind->W().CompForm, "CompStatus")->text()));
        QCOMPARE(tidewick::CompetitionText(*behind->W().CompForm->Current()),
                 tidewick::CompetitionText(*turn->W().CompForm->Current()));
        std::swap(turn, behind);
    }
    // Twenty sides: four ties to come down to sixteen, then eight, four, two and the final.
    QCOMPARE(rounds, 5);
    // The game that followed the final is told of its champion as well.
    const QString followed = Find<QLabel>(turn->W().CompForm, "CompStatus")->text();
    QVERIFY2(followed.endsWith(QLatin1String(" win the Knock-out Cup.")), qPrintable(followed));
    const std::optional<tidewick::Competition> saved = tidewick::LoadCompetition(
        QDir(first.folder).filePath(QStringLiteral("competition.cfg")).toStdString());
    QVERIFY(saved.has_value());
    QVERIFY(saved->Champion().has_value());
    const tidewick::HistoryContents history = tidewick::ReadHistory(
        QDir(first.folder).filePath(QStringLiteral("history.txt")).toStdString());
    std::set<std::string> fixtures;
    for (const tidewick::MatchRecord& record : history.Records) {
        QCOMPARE(record.Kind.Competition, std::string("Knock-out Cup"));
        fixtures.insert(record.Origin.Fixture);
    }
    QCOMPARE(history.Records.size(), std::size_t{19});
    QCOMPARE(fixtures.size(), std::size_t{19});
}

QTEST_MAIN(DesktopTest)
#include "test_desktop.moc"
