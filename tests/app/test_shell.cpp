// The application shell as a player meets it: start-up, the splash screen, the main menu and the
// small windows around it, the options, the venue screens and the ways the program ends.

#include <QtTest>

#include <QLineEdit>
#include <QScrollBar>

#include <csignal>
#include <optional>

#include "app/career/AlmanackWindow.h"
#include "app/career/CareerWindow.h"
#include "app/career/RankingsWindow.h"
#include "app/competition/CompetitionWindow.h"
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
#include "app/shell/QuitWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "gui/Placement.h"
#include "gui/guide/GuideWindow.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

// The usual records file of these tests, passed by pointer so that a Game built without it starts
// with no file at all. Its first line is 150, the runs of the highest total, and its worst bowling
// entry holds 1, 60, a player, Kenya and Nepal. Several tests edit a copy by these exact bytes, so
// a change to the sample must be carried into their expected texts.
const QByteArray kRecords = SampleRecordsFile();

// Reads Qt's own list of top-level widgets rather than the members of Windows, so a window opened
// twice or left behind shows up too. Parts of other windows, such as the commentary strip, are not
// in that list.
QList<QWidget*> VisibleWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown << window;
        }
    }
    return shown;
}

// Puts an expected list into the order VisibleNames() returns. It takes its list by value, so a
// braced list can be passed straight in and sorted.
QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// Names are sorted because Qt gives no promised order for its top-level widgets. Duplicates are
// kept: two visible copies of one window give its name twice and fail a comparison with a list
// that holds it once.
QStringList VisibleNames()
{
    QStringList names;
    for (QWidget* window : VisibleWindows()) {
        names << window->objectName();
    }
    names.sort();
    return names;
}

void PassSplash(Game& game)
{
    // The key is sent only once the splash screen is the active window, since activation is
    // granted by the window system some time after the window is shown.
    QVERIFY(QTest::qWaitForWindowActive(game.W().SplashScreen));
    Key(game.W().SplashScreen, Qt::Key_Space);
    QVERIFY(game.W().WelcomeMenu->isVisible());
}

// England against Australia at Cleethorpes, watched, up to the match window.
void StartWatchedMatch(Game& game)
{
    // Takes the player's own route instead of setting the state directly, so the match starts with
    // the sides, squads and venue that the configuration window chooses by default. PassSplash()
    // must come first, because the menu is not visible before it.
    Windows& w = game.W();
    PassSplash(game);
    Click(w.WelcomeMenu, "Friendly");
    Click(w.ConFriendly, "NoPlayer");
    Click(w.ConFriendly, "PlayMatch");
    // The venue screen stands between the configuration and the match, and a character key leads
    // on from it. Venues[0] is Cleethorpes, the venue selected when the configuration is left as
    // it opens.
    Key(w.Venues[0], Qt::Key_Space);
    QVERIFY(w.FriendlyWatch->isVisible());
}

}  // namespace

// Qt Test runs each private slot as a test in the order declared, and calls a slot ending in _data
// first to fill the table for the slot of the same name. The tests that use windows each build
// their own Game, so options, records and visible windows do not carry over from one to the next.
// The two placement tests need no Game, as they only pass rectangles to functions.
class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void StartUpCreatesEveryWindowAndShowsOnlyTheSplash();
    void StartUpLoadsTheRecordsFromTheStartupDirectory();
    void MissingRecordsAreReportedAndAFullFileIsWrittenAtTheEnd();
    void UnreadableRecordsAreKeptBesideTheRewrittenFile();
    void WindowsOpenBesideTheirAnchor_data();
    void WindowsOpenBesideTheirAnchor();
    void PairsStandSideBySideCentred_data();
    void PairsStandSideBySideCentred();
    void CharacterKeysDismissTheSplashAndVenueScreens_data();
    void CharacterKeysDismissTheSplashAndVenueScreens();
    void AnyPressOnTheSplashLeadsToTheMainMenu_data();
    void AnyPressOnTheSplashLeadsToTheMainMenu();
    void MainMenuOpensEachWindowOnce_data();
    void MainMenuOpensEachWindowOnce();
    void MainMenuKeys();
    void EveryWayOfClosingTheMainMenuEndsTheProgram_data();
    void EveryWayOfClosingTheMainMenuEndsTheProgram();
    void AboutLeadsToTheCredits();
    void SmallBoxesCloseWithTheirKeys_data();
    void SmallBoxesCloseWithTheirKeys();
    void OptionsBarsSetTheFactorsAsTheyMove();
    void OptionsKeysAndButtonsOnlyClose();
    void ConfigurationReturnsToTheMainMenu_data();
    void ConfigurationReturnsToTheMainMenu();
    void EachVenueNameShowsItsOwnScreen();
    void VenueScreenFrames();
    void VenueScreenPressesAndClose();
    void QuitConfirmationNoLeavesTheMatchAsItWas_data();
    void QuitConfirmationNoLeavesTheMatchAsItWas();
    void QuitConfirmationYesUpdatesTheRecordsAndEnds_data();
    void QuitConfirmationYesUpdatesTheRecordsAndEnds();
    void AFailedSaveIsReportedAndTheProgramStillEnds();
    void AFailedSaveCanBeTriedAgain();
    void ARecordIsSavedWhenItsMatchCloses();
    void SigtermEndsTheGameAsTheQuitConfirmationDoes();
};

void ShellTest::StartUpCreatesEveryWindowAndShowsOnlyTheSplash()
{
    Game game(&kRecords);
    Windows& w = game.W();
    const QList<QWidget*> created = {
        w.SplashScreen,  w.AboutTK2K,     w.HelpBox,     w.OptionsForm,  w.ConFriendly,
        w.TossAndChoose, w.FriendlyWatch, w.WelcomeMenu, w.TeamCredits,  w.VerifyQuit,
        w.WormForm,      w.RecForm,       w.StatForm,    w.SideStatForm, w.CommDispForm,
        w.CompForm,      w.Guide,         w.CareerForm,  w.RankForm,     w.AlmanackForm};
    for (QWidget* window : created) {
        QVERIFY(window != nullptr);
    }
    for (tidewick::VenueWindow* screen : w.Venues) {
        QVERIFY(screen != nullptr);
    }
    // The commentary strip is a part of the match window, not a window of its own.
    QCOMPARE(w.CommDispForm->window(), w.FriendlyWatch);
    // The 20 windows listed above, less the commentary strip, which has a parent, plus the 12
    // venue screens: 31 in all. A new top-level window must be added to the list above or this
    // count fails.
    QCOMPARE(QApplication::topLevelWidgets().size(), created.size() - 1 + 12);
    // The other windows exist but stay hidden until something shows them.
    QCOMPARE(VisibleNames(), QStringList{QStringLiteral("SplashScreen")});

    const QList<QPair<QWidget*, QString>> captions = {
        {w.SplashScreen, QStringLiteral("Welcome to Tidewick 2002")},
        {w.AboutTK2K, QStringLiteral("About Tidewick 2002")},
        {w.HelpBox, QStringLiteral("Help for Tidewick 2002")},
        {w.OptionsForm, QStringLiteral("Tidewick 2002 Options")},
        {w.ConFriendly, QStringLiteral("Tidewick 2002 - Configure Friendly")},
        {w.TossAndChoose, QStringLiteral("Toss of Coin")},
        {w.WelcomeMenu, QStringLiteral("Welcome to Tidewick 2002 Version 1.04.4")},
        {w.TeamCredits, QStringLiteral("The Brackenfold Team")},
        {w.VerifyQuit, QStringLiteral("Quit?")},
        {w.RecForm, QStringLiteral("Tidewick 2002 - Records")},
        {w.StatForm, QStringLiteral("Tidewick 2002 - Team Statistics")},
        {w.CareerForm, QStringLiteral("Tidewick 2002 - Career")},
        {w.RankForm, QStringLiteral("Tidewick 2002 - World Rankings")},
    };
    // Not every window is in this table; the match window, for one, gets a caption naming its
    // sides and venue only when a match starts.
    for (const auto& [window, caption] : captions) {
        QCOMPARE(window->windowTitle(), caption);
    }
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Tidewick 2002"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.04.4"));
    // The name of the installed desktop entry, which Wayland and task bars match windows by.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("net.brackenfold.tidewick2002"));
    // Windows hide and give way to one another during play, and the end of the game has records to
    // write. Qt must therefore not leave the event loop by itself when the last visible window
    // closes.
    QVERIFY(!QApplication::quitOnLastWindowClosed());

    // The splash screen: the photograph with the logo over its top right corner, then the texts.
    auto* photo = Find<QLabel>(w.SplashScreen, "Image1");
    auto* logo = Find<QLabel>(w.SplashScreen, "Image2");
    // The photograph is 500 wide and the logo 100, so a logo flush with the right edge starts at x
    // = 400.
    QCOMPARE(photo->size(), QSize(500, 325));
    QCOMPARE(logo->geometry(), QRect(400, 0, 100, 120));
    QCOMPARE(Find<QLabel>(w.SplashScreen, "Label1")->text(),
             QStringLiteral("Tidewick 2002 by Brackenfold"));
    QCOMPARE(Find<QLabel>(w.SplashScreen, "Label1")->font().pixelSize(), 21);
    QCOMPARE(Find<QLabel>(w.SplashScreen, "Label2")->text(),
             QStringLiteral("Press Any Key to Continue"));
    // 325 is the height of the photograph, so the text starts below it rather than over it.
    QVERIFY(Find<QLabel>(w.SplashScreen, "Label1")->y() >= 325);
}

void ShellTest::StartUpLoadsTheRecordsFromTheStartupDirectory()
{
    Game game(&kRecords);
    // The folder the game takes as its start-up directory must be the one this Game made for the
    // test; otherwise the records read and written below would be some other file.
    QCOMPARE(QString::fromStdString(game.state.StartupDir.string()), game.folder);
    // One value from the first entry and one from the last kind of entry show that the reader
    // stayed in step with the lines all the way through the file.
    QCOMPARE(game.state.Records.HighTotal.Runs, 150);
    QCOMPARE(game.state.Records.WorstBowling.Opponent, std::string("Nepal"));
    QVERIFY(game.startupError.isEmpty());

    // Closing the splash screen writes the records back unchanged, and ends the program.
    game.W().SplashScreen->close();
    QVERIFY(game.W().SplashScreen->ProgramEnded());
    // Compared byte for byte, so the writer must reproduce the CR LF line ends and the plain
    // number form as well as the values.
    QCOMPARE(ReadAll(game.RecordsPath()), kRecords);
}

void ShellTest::MissingRecordsAreReportedAndAFullFileIsWrittenAtTheEnd()
{
    // With no pointer to file contents, the records file does not exist when the game starts.
    Game game;
    QCOMPARE(game.startupError, QStringLiteral("Cannot read the records \"") + game.RecordsPath() +
                                    QStringLiteral("\": File not found."));
    QVERIFY(game.W().SplashScreen->isVisible());
    // After a failed read the records are those of a default GameRecords, with nothing half filled
    // in.
    QCOMPARE(game.state.Records, tidewick::GameRecords{});

    game.W().SplashScreen->close();
    // The file has one value to a line: a number of 0 is written as "0" and an empty text as a
    // bare line end. These pieces are put together in the order of the file, two totals first and
    // two bowling entries last. That makes 11 numbers and 15 texts, so 26 lines and 11 x 3 + 15 x
    // 2 = 63 bytes.
    const QByteArray number = "0\r\n";
    const QByteArray text = "\r\n";
    const QByteArray total = number + number + text + text;
    const QByteArray bowling = number + number + text + text + text;
    // The end writes a complete file although no match was played and there was none to begin
    // with.
    QCOMPARE(ReadAll(game.RecordsPath()), total + total + number + text + text + number + number +
                                              text + text + text + bowling + bowling);
}

void ShellTest::UnreadableRecordsAreKeptBesideTheRewrittenFile()
{
    // Saved by an editor with LF line ends: the whole file reads as one bad number line.
    const QByteArray damaged = "150\n3\nEngland\nNepal\n";
    Game game(&damaged);
    // The bad value is quoted just as it was read, so its four line feeds appear inside the
    // message. The line number is 1 because no CR LF ends a line before the end of the file.
    QCOMPARE(game.startupError,
             QStringLiteral("Cannot read the records \"") + game.RecordsPath() +
                 QStringLiteral("\" at line 1: '150\n3\nEngland\nNepal\n' is not a valid integer "
                                "value. The file as it was is kept in \"") +
                 game.RecordsPath() + QStringLiteral(".bak\"."));

    game.W().SplashScreen->close();
    QVERIFY(game.W().SplashScreen->ProgramEnded());
    // The damaged bytes must survive unchanged under the added ".bak", as the end of the game
    // replaces the file itself with default records.
    QCOMPARE(ReadAll(game.RecordsPath() + QStringLiteral(".bak")), damaged);
    QVERIFY(ReadAll(game.RecordsPath()).startsWith("0\r\n0\r\n"));
}

// Each row holds the place of the window already open and the expected top left corner of the new
// one. The new window's size and the desktop are the same for all rows and stand in the test
// itself.
void ShellTest::WindowsOpenBesideTheirAnchor_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("expected");
    // A 500 x 400 window on a 1280 x 1024 desktop beside a 600 x 500 window.
    QTest::newRow("room on the right") << QRect(100, 50, 600, 500) << QPoint(700, 50);
    // On the right the window would end at 600 + 600 + 500 = 1700, beyond 1280; on the left it
    // starts at 600 - 500 = 100. Below, it would fit too, from 550 to 950, so this row also shows
    // that a side is preferred to the space underneath.
    QTest::newRow("only room on the left") << QRect(600, 50, 600, 500) << QPoint(100, 50);
    // The right would need 300 + 600 + 500 = 1400 and the left would start at -200. Below, the
    // window runs from 50 + 500 = 550 to 950, within the 1024 of the desktop.
    QTest::newRow("no room either side, room below")
        << QRect(300, 50, 600, 500) << QPoint(300, 550);
    // Below, it would run from 1000 to 1400, so it goes above, at 500 - 400 = 100.
    QTest::newRow("only room above") << QRect(300, 500, 600, 500) << QPoint(300, 100);
    // A match window nearly as large as the screen: at the screen's edge on the side it covers
    // least, never over its left-hand part.
    QTest::newRow("no room on any side") << QRect(140, 20, 1000, 900) << QPoint(780, 20);
    // There is room on the right at 100 + 600 = 700, but level with the anchor's top the window
    // would end at 1300. It is moved up to 1024 - 400 = 624 so that its bottom edge stays on the
    // desktop.
    QTest::newRow("kept above the bottom") << QRect(100, 900, 600, 500) << QPoint(700, 624);
}

void ShellTest::WindowsOpenBesideTheirAnchor()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, expected);
    QCOMPARE(tidewick::PositionBeside(anchor, QSize(500, 400), QRect(0, 0, 1280, 1024)), expected);
}

// PairSideBySide() may move the anchor as well as the new window, so each row expects two places.
// The room is a column of its own here, because a desktop panel can make it start below y = 0.
void ShellTest::PairsStandSideBySideCentred_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QPoint>("anchorAt");
    QTest::addColumn<QPoint>("windowAt");
    const QRect desktop(0, 0, 1280, 1024);
    // 600 + 500 of 1280: 90 to spare on each side.
    QTest::newRow("anchor on the right") << QRect(600, 50, 600, 500) << QSize(500, 400) << desktop
                                         << true << QPoint(90, 50) << QPoint(690, 50);
    // A match window and worm chart 1910 wide on a full-HD desktop below a 24-pixel panel.
    QTest::newRow("just room") << QRect(285, 100, 1350, 700) << QSize(560, 500)
                               << QRect(0, 24, 1920, 1056) << true << QPoint(5, 100)
                               << QPoint(1355, 100);
    // The height matters as well as the width: the anchor is 500 high, so its top moves up from
    // 900 to 1024 - 500 = 524. The other window takes the same top, although it is only 400 high.
    QTest::newRow("anchor hanging off the bottom")
        << QRect(100, 900, 600, 500) << QSize(500, 400) << desktop << true << QPoint(90, 524)
        << QPoint(690, 524);
    // 1000 + 500 = 1500 is wider than 1280, so no pair of places is given. The two points are
    // fillers that the test does not compare.
    QTest::newRow("no room") << QRect(140, 20, 1000, 900) << QSize(500, 400) << desktop << false
                             << QPoint() << QPoint();
}

void ShellTest::PairsStandSideBySideCentred()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QRect, room);
    QFETCH(bool, fits);
    QFETCH(QPoint, anchorAt);
    QFETCH(QPoint, windowAt);
    const std::optional<tidewick::SideBySide> pair = tidewick::PairSideBySide(anchor, size, room);
    // The places are looked at only when there are any, so a row without room is decided by this
    // comparison alone.
    QCOMPARE(pair.has_value(), fits);
    if (pair) {
        QCOMPARE(pair->anchor, anchorAt);
        QCOMPARE(pair->window, windowAt);
    }
}

// A key that produces a character leads on from the splash screen to the main menu and from a
// venue screen to the match; arrows, function keys and lone modifiers do nothing.
void ShellTest::CharacterKeysDismissTheSplashAndVenueScreens_data()
{
    QTest::addColumn<bool>("venue");  // else the splash screen
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dismisses");
    // The same nine keys are tried on both kinds of screen, as the two must agree on what counts
    // as a character. Return, Enter and Escape count, though they print nothing.
    const struct {
        const char* name;
        Qt::Key key;
        bool dismisses;
    } keys[] = {
        {"letter", Qt::Key_A, true},           {"digit", Qt::Key_7, true},
        {"space", Qt::Key_Space, true},        {"return", Qt::Key_Return, true},
        {"enter", Qt::Key_Enter, true},        {"escape", Qt::Key_Escape, true},
        {"arrow", Qt::Key_Left, false},        {"function key", Qt::Key_F1, false},
        {"shift alone", Qt::Key_Shift, false},
    };
    // Two screens by nine keys give 18 rows, named like "venue, letter" so that a failure tells
    // both.
    for (const bool venue : {false, true}) {
        for (const auto& k : keys) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                venue ? QStringLiteral("venue") : QStringLiteral("splash"),
                QString::fromLatin1(k.name))))
                << venue << int(k.key) << k.dismisses;
        }
    }
}

void ShellTest::CharacterKeysDismissTheSplashAndVenueScreens()
{
    QFETCH(bool, venue);
    QFETCH(int, key);
    QFETCH(bool, dismisses);
    Game game(&kRecords);
    Windows& w = game.W();
    // The splash screen is already up when the Game is built, so only the venue case has to walk
    // through the menus first.
    QWidget* screen = w.SplashScreen;
    QWidget* next = w.WelcomeMenu;
    if (venue) {
        PassSplash(game);
        Click(w.WelcomeMenu, "Friendly");
        Click(w.ConFriendly, "NoPlayer");
        Click(w.ConFriendly, "PlayMatch");
        screen = w.Venues[0];  // Cleethorpes, the configuration's first venue
        next = w.FriendlyWatch;
    }
    QVERIFY(QTest::qWaitForWindowActive(screen));
    Key(screen, static_cast<Qt::Key>(key));
    // The two windows must change over together: for a key that does nothing, the next window
    // stays hidden and the present one stays visible.
    QCOMPARE(next->isVisible(), dismisses);
    QCOMPARE(screen->isVisible(), !dismisses);
    // Closing the splash screen ends the program, and so does Escape in the main menu. Leaving
    // either of these screens by a key, Escape included, must do neither.
    QVERIFY(!w.SplashScreen->ProgramEnded());
    if (venue && dismisses) {
        // The match started: its caption names the sides and the venue.
        QVERIFY(w.FriendlyWatch->windowTitle().startsWith(
            QStringLiteral("England vs Australia from Cleethorpes - Attendance: ")));
    }
}

void ShellTest::AnyPressOnTheSplashLeadsToTheMainMenu_data()
{
    QTest::addColumn<QString>("target");
    // The pictures and texts are widgets that cover parts of the splash screen, so a press on each
    // must have the same effect as one on the window around them.
    for (const char* name : {"", "Image1", "Image2", "Label1", "Label2"}) {
        QTest::newRow(*name ? name : "window") << QString::fromLatin1(name);
    }
}

void ShellTest::AnyPressOnTheSplashLeadsToTheMainMenu()
{
    QFETCH(QString, target);
    Game game(&kRecords);
    Windows& w = game.W();
    // When no child is named the press goes to the window itself. A name that no child has gives
    // null, which the next check catches before the press.
    QWidget* pressed =
        target.isEmpty() ? w.SplashScreen : w.SplashScreen->findChild<QWidget*>(target);
    QVERIFY(pressed != nullptr);
    // The right button is used because any button should do, not just the usual left one.
    QTest::mousePress(pressed, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(w.WelcomeMenu->isVisible());
    QVERIFY(!w.SplashScreen->isVisible());
}

// Only buttons that leave the menu open are listed. "Friendly" hides the menu and is tested with
// the menu's keys.
void ShellTest::MainMenuOpensEachWindowOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("options") << "Options"
                             << "OptionsForm";
    QTest::newRow("about") << "About"
                           << "AboutTK2K";
    QTest::newRow("help") << "Help"
                          << "HelpBox";
    QTest::newRow("records") << "Records"
                             << "RecForm";
    QTest::newRow("statistics") << "Statistics"
                                << "StatForm";
}

void ShellTest::MainMenuOpensEachWindowOnce()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    Game game(&kRecords);
    PassSplash(game);
    Windows& w = game.W();
    const QByteArray name = button.toLatin1();
    Click(w.WelcomeMenu, name.constData());
    // The menu must remain visible beside the window it opened, unlike when a match is configured.
    QCOMPARE(VisibleNames(), Sorted({window, QStringLiteral("WelcomeMenu")}));

    // Back to the menu and the same button again: still one copy, and in front.
    Activate(w.WelcomeMenu);
    Click(w.WelcomeMenu, name.constData());
    QCOMPARE(VisibleNames(), Sorted({window, QStringLiteral("WelcomeMenu")}));
    // Activation arrives from the window system some time after the click, so this keeps trying
    // instead of comparing once. The line after it relies on the result to get hold of the opened
    // window.
    QTRY_COMPARE(QApplication::activeWindow()->objectName(), window);

    // A window the player minimised comes back up, not just to the top of the task bar.
    QWidget* opened = QApplication::activeWindow();
    opened->showMinimized();
    QVERIFY(opened->isMinimized());
    Activate(w.WelcomeMenu);
    Click(w.WelcomeMenu, name.constData());
    // The window must be the same one, restored: the pointer was taken before it was minimised,
    // and the names below would show a second copy as a duplicate.
    QVERIFY(!opened->isMinimized());
    QCOMPARE(VisibleNames(), Sorted({window, QStringLiteral("WelcomeMenu")}));
}

void ShellTest::MainMenuKeys()
{
    Game game(&kRecords);
    PassSplash(game);
    Windows& w = game.W();
    QVERIFY(Button(w.WelcomeMenu, "Competitions")->isEnabled());
    QCOMPARE(Button(w.WelcomeMenu, "Exit")->text(), QStringLiteral("E&xit"));

    // Enter with the focus where the menu puts it: "&Friendly".
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    Key(w.WelcomeMenu, Qt::Key_Return);
    // Choosing a friendly replaces the menu, so the menu has to come back through the
    // configuration's own button before the other keys can be tried.
    QVERIFY(w.ConFriendly->isVisible());
    QVERIFY(!w.WelcomeMenu->isVisible());

    // Back again, and each accelerator.
    Click(w.ConFriendly, "MainMenu");
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    const QList<QPair<Qt::Key, QWidget*>> accelerators = {
        {Qt::Key_O, w.OptionsForm}, {Qt::Key_A, w.AboutTK2K}, {Qt::Key_H, w.HelpBox},
        {Qt::Key_R, w.RecForm},     {Qt::Key_S, w.StatForm},
    };
    // An accelerator presses its button as a click would, a moment later.
    for (const auto& [key, window] : accelerators) {
        // Each window opened by the loop takes the focus, and an Alt key works only in the window
        // that has it, so the menu is activated again every time.
        Activate(w.WelcomeMenu);
        Key(w.WelcomeMenu, key, Qt::AltModifier);
        QTRY_VERIFY2(window->isVisible(), qPrintable(window->objectName()));
    }
    // Alt+F comes last because it hides the menu, after which no other accelerator of the menu
    // could be pressed.
    Activate(w.WelcomeMenu);
    Key(w.WelcomeMenu, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(w.ConFriendly->isVisible());
    QVERIFY(!w.WelcomeMenu->isVisible());
}

void ShellTest::EveryWayOfClosingTheMainMenuEndsTheProgram_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("exit button") << "exit";
    QTest::newRow("escape") << "escape";
    QTest::newRow("alt+x") << "alt+x";
    QTest::newRow("close box") << "close";
}

void ShellTest::EveryWayOfClosingTheMainMenuEndsTheProgram()
{
    QFETCH(QString, way);
    Game game(&kRecords);
    PassSplash(game);
    Windows& w = game.W();
    // The file in a form the game never writes shows that the end writes it. (A record changed
    // in memory alone would not: the end saves only records a match has set.)
    QFile file(game.RecordsPath());
    // The Game has read the file by now and holds 150 in memory. The file is rewritten behind its
    // back and closed, so that the new bytes are on disk before the program ends.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first three characters, "150", become "00151"; the rest of the file is untouched.
    file.write("00151" + kRecords.mid(3));
    file.close();
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    if (way == QLatin1String("exit")) {
        Click(w.WelcomeMenu, "Exit");
    } else if (way == QLatin1String("escape")) {
        Key(w.WelcomeMenu, Qt::Key_Escape);
    } else if (way == QLatin1String("alt+x")) {
        Key(w.WelcomeMenu, Qt::Key_X, Qt::AltModifier);
    } else {
        w.WelcomeMenu->close();
    }
    // The accelerator takes effect a moment after the key, so the end is waited for, whichever way
    // was used.
    QTRY_VERIFY(w.SplashScreen->ProgramEnded());
    QVERIFY(VisibleWindows().isEmpty());
    // "00151" has become "151": the end read the file again and wrote the number in its plain
    // form. Had it written what was in memory, the line would say 150 and an entry changed on disk
    // would be lost.
    QCOMPARE(ReadAll(game.RecordsPath()), "151" + kRecords.mid(3));
}

void ShellTest::AboutLeadsToTheCredits()
{
    Game game(&kRecords);
    PassSplash(game);
    Windows& w = game.W();
    Click(w.WelcomeMenu, "About");
    QVERIFY(QTest::qWaitForWindowActive(w.AboutTK2K));
    // The texts are gathered from all labels in the window, so the test does not depend on the
    // names or the order of the labels.
    QStringList about;
    for (QLabel* label : w.AboutTK2K->findChildren<QLabel*>()) {
        about << label->text();
    }
    QVERIFY(about.contains(QStringLiteral("Developed by Brackenfold")));
    QVERIFY(about.filter(QStringLiteral(".example")).size() == 1);

    // Closing the About box is what opens the credits; there is no separate button for them here.
    Key(w.AboutTK2K, Qt::Key_Return);
    QVERIFY(!w.AboutTK2K->isVisible());
    QVERIFY(w.TeamCredits->isVisible());
    QStringList credits;
    for (QLabel* label : w.TeamCredits->findChildren<QLabel*>()) {
        credits << label->text();
    }
    for (const char* role : {"Head of Development", "Programming", "Head of Testing", "Testers"}) {
        QVERIFY2(credits.contains(QString::fromLatin1(role)), role);
    }
    // A heading, four role titles and seven people.
    QCOMPARE(credits.size(), 12);
    Click(w.TeamCredits, "ButtonOK");
    QVERIFY(!w.TeamCredits->isVisible());
    QVERIFY(w.WelcomeMenu->isVisible());
}

// The windows are given by object name because this table is filled before the test builds its
// Game, when there is no window to point to yet. The last column names a window that opens as the
// box closes, which only the About box has.
void ShellTest::SmallBoxesCloseWithTheirKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("next");
    QTest::newRow("about, escape") << "AboutTK2K" << int(Qt::Key_Escape) << "TeamCredits";
    QTest::newRow("help, enter") << "HelpBox" << int(Qt::Key_Return) << "";
    QTest::newRow("help, escape") << "HelpBox" << int(Qt::Key_Escape) << "";
    QTest::newRow("credits, enter") << "TeamCredits" << int(Qt::Key_Enter) << "";
    QTest::newRow("options, enter") << "OptionsForm" << int(Qt::Key_Return) << "";
    QTest::newRow("options, escape") << "OptionsForm" << int(Qt::Key_Escape) << "";
}

void ShellTest::SmallBoxesCloseWithTheirKeys()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, next);
    Game game(&kRecords);
    PassSplash(game);
    QWidget* box = nullptr;
    // Hidden windows are in this list as well, so the box is found before it has ever been shown.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == window) {
            box = top;
        }
    }
    QVERIFY(box != nullptr);
    // The box is shown directly instead of through a menu button, so the credits can be tested the
    // same way although no menu button leads to them.
    tidewick::BringToFront(box);
    QVERIFY(QTest::qWaitForWindowActive(box));
    Key(box, static_cast<Qt::Key>(key));
    QStringList expected{QStringLiteral("WelcomeMenu")};
    if (!next.isEmpty()) {
        expected << next;
    }
    // The complete list of visible windows is compared, so a box that closes but opens something
    // unexpected fails too.
    QCOMPARE(VisibleNames(), Sorted(expected));
}

void ShellTest::OptionsBarsSetTheFactorsAsTheyMove()
{
    Game game(&kRecords);
    Windows& w = game.W();
    auto* level = Find<QScrollBar>(w.OptionsForm, "DLScrollBar");
    auto* speed = Find<QScrollBar>(w.OptionsForm, "CSScrollBar");
    auto* levelText = Find<QLineEdit>(w.OptionsForm, "DispBox");
    auto* speedText = Find<QLineEdit>(w.OptionsForm, "SpeedDispBox");
    QCOMPARE(level->orientation(), Qt::Vertical);
    // In order: lowest, highest and present value, then the size of an arrow step and of a page
    // step. The extra parentheses keep the commas in the braces from being taken as separate macro
    // arguments.
    QCOMPARE((QList<int>{level->minimum(), level->maximum(), level->value(), level->singleStep(),
                         level->pageStep()}),
             (QList<int>{1, 20, 10, 1, 5}));
    QCOMPARE((QList<int>{speed->minimum(), speed->maximum(), speed->value(), speed->singleStep(),
                         speed->pageStep()}),
             (QList<int>{5, 30, 18, 1, 5}));
    // The boxes only display the value of the bar beside them, so they take no input.
    QVERIFY(!levelText->isEnabled());
    QVERIFY(!speedText->isEnabled());
    QCOMPARE(levelText->text(), QStringLiteral("10"));
    QCOMPARE(speedText->text(), QStringLiteral("18"));
    // Never moved: every value still 0, which the readers take as the defaults.
    QCOMPARE(game.state.GameOptions.DifficultyLevel, 0.0);
    QCOMPARE(game.state.GameOptions.HomeLevelFactor, 0.0);
    QCOMPARE(game.state.GameOptions.CommentarySpeed, 0);

    tidewick::BringToFront(w.OptionsForm);
    QVERIFY(QTest::qWaitForWindowActive(w.OptionsForm));
    // A level of 20 gives 1.2 - 0.4 = 0.8 for the home side and 0.8 + 0.4 = 1.2 for the away side.
    // At 10, the middle, both factors are 1.0.
    struct Step {
        int position;
        double home;
        double away;
    };
    // 1.2 - 0.02 x level and 0.8 + 0.02 x level.
    for (const Step& step : {Step{20, 0.8, 1.2}, Step{1, 1.18, 0.82}, Step{5, 1.1, 0.9},
                             Step{15, 0.9, 1.1}, Step{10, 1.0, 1.0}}) {
        // Setting the value sends the same signal as dragging the bar. The checks follow at once,
        // with no button pressed, because the options change while the bar moves.
        level->setValue(step.position);
        QCOMPARE(game.state.GameOptions.DifficultyLevel, double(step.position));
        // 0.02 has no exact binary form, so the factors are compared with a small tolerance.
        QVERIFY(qAbs(game.state.GameOptions.HomeLevelFactor - step.home) < 1e-12);
        QVERIFY(qAbs(game.state.GameOptions.AwayLevelFactor - step.away) < 1e-12);
        QCOMPARE(levelText->text(), QString::number(step.position));
    }
    // The keyboard moves a bar with the focus: one step for an arrow, five for a page.
    level->setFocus();
    Key(w.OptionsForm, Qt::Key_Down);
    QCOMPARE(levelText->text(), QStringLiteral("11"));
    Key(w.OptionsForm, Qt::Key_PageDown);
    QCOMPARE(game.state.GameOptions.DifficultyLevel, 16.0);
    speed->setFocus();
    // Page up lowers the value of a vertical bar: 18 - 5 = 13.
    Key(w.OptionsForm, Qt::Key_PageUp);
    QCOMPARE(game.state.GameOptions.CommentarySpeed, 13);
    QCOMPARE(speedText->text(), QStringLiteral("13"));
    // 100 milliseconds for each step of the speed bar, so 13 steps make 1300.
    QCOMPARE(game.state.GameOptions.TickerPhaseMs(), 1300);
}

void ShellTest::OptionsKeysAndButtonsOnlyClose()
{
    Game game(&kRecords);
    Windows& w = game.W();
    auto* level = Find<QScrollBar>(w.OptionsForm, "DLScrollBar");
    auto* speed = Find<QScrollBar>(w.OptionsForm, "CSScrollBar");
    tidewick::BringToFront(w.OptionsForm);
    // Both bars go to an end of their range, well away from the 10 and 18 they start with, so a
    // value put back to its start would be noticed.
    level->setValue(20);
    speed->setValue(5);
    // Cancel undoes nothing. The options were set as the bars moved, and the button only hides the
    // window.
    Click(w.OptionsForm, "Cancel");
    QVERIFY(!w.OptionsForm->isVisible());
    QCOMPARE(game.state.GameOptions.AwayLevelFactor, 1.2);
    QCOMPARE(game.state.GameOptions.CommentarySpeed, 5);

    // Reopened: the bars where they were left, with their texts.
    tidewick::BringToFront(w.OptionsForm);
    QCOMPARE(level->value(), 20);
    QCOMPARE(Find<QLineEdit>(w.OptionsForm, "DispBox")->text(), QStringLiteral("20"));
    QCOMPARE(Find<QLineEdit>(w.OptionsForm, "SpeedDispBox")->text(), QStringLiteral("5"));
    Click(w.OptionsForm, "OK");
    QVERIFY(!w.OptionsForm->isVisible());
    tidewick::BringToFront(w.OptionsForm);
    // The close box is the third way out after the two buttons, and it too must leave the factors
    // as they are.
    w.OptionsForm->close();
    QVERIFY(!w.OptionsForm->isVisible());
    // Reopening the window twice and closing it each way has not touched the factor set by level
    // 20.
    QCOMPARE(game.state.GameOptions.HomeLevelFactor, 1.2 - 20 * 0.02);
}

void ShellTest::ConfigurationReturnsToTheMainMenu_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("button") << "button";
    QTest::newRow("escape") << "escape";
    QTest::newRow("close box") << "close";
}

void ShellTest::ConfigurationReturnsToTheMainMenu()
{
    QFETCH(QString, way);
    Game game(&kRecords);
    PassSplash(game);
    Windows& w = game.W();
    Click(w.WelcomeMenu, "Friendly");
    QVERIFY(QTest::qWaitForWindowActive(w.ConFriendly));
    if (way == QLatin1String("button")) {
        Click(w.ConFriendly, "MainMenu");
    } else if (way == QLatin1String("escape")) {
        Key(w.ConFriendly, Qt::Key_Escape);
    } else {
        w.ConFriendly->close();
    }
    // The configuration hid the menu when it opened, so it has to show it again however it is
    // closed. A way that only hid the configuration would leave no window at all.
    QCOMPARE(VisibleNames(), QStringList{QStringLiteral("WelcomeMenu")});
    // Escape and the close box end the program in the main menu but only go back from here.
    QVERIFY(!w.SplashScreen->ProgramEnded());
}

void ShellTest::EachVenueNameShowsItsOwnScreen()
{
    Game game(&kRecords);
    Windows& w = game.W();
    // What a venue's screen should show, and the place of the venue in the configuration's list.
    struct Expected {
        const char* venueName;
        const char* caption;
        const char* heading;
        int listIndex;  // in the configuration's venue list, which picks the photograph
    };
    // The entries stand in the order of w.Venues, because the loop uses one index for both. That
    // order is not the one of the configuration's list: Cleethorpes is screen 0 but list entry 1,
    // and Sydney is screen 8 but list entry 10.
    const Expected screens[] = {
        {"Cleethorpes", "Live from Cleethorpes, North East Lincolnshire", "CLEETHORPES", 1},
        {"Blackpool", "Live from Blackpool, Lancashire", "BLACKPOOL", 0},
        {"Filey", "Live from Filey, North Yorkshire", "FILEY", 2},
        {"Gt Yarmouth", "Live from Great Yarmouth, Norfolk", "GREAT YARMOUTH", 3},
        {"Mablethorpe", "Live from Mablethorpe, Lincolnshire", "MABLETHORPE", 4},
        {"Skegness", "Live from Skegness, Lincolnshire", "SKEGNESS", 6},
        {"Scarborough", "Live from Scarborough, North Yorkshire", "SCARBOROUGH", 5},
        {"Swanage", "Live from Swanage, Dorset", "SWANAGE", 7},
        {"Sydney", "Live from Sydney, New South Wales, Australia", "SYDNEY", 10},
        {"Majorca", "Live from Majorca, Balearic Islands, Spain", "MAJORCA", 9},
        {"Tenerife", "Live from Tenerife, Canary Islands, Spain", "TENERIFE", 11},
        {"Barbados", "Live from Bridgetown, Barbados", "BARBADOS", 8},
    };
    for (std::size_t i = 0; i < std::size(screens); ++i) {
        const Expected& expected = screens[i];
        tidewick::ShowVenueScreen(w, expected.venueName);
        tidewick::VenueWindow* screen = w.Venues[i];
        // The splash screen is still up because this test never goes past it. No other window may
        // appear, so a name that opened the screen of another venue would fail here.
        QCOMPARE(VisibleNames(), Sorted({screen->objectName(), QStringLiteral("SplashScreen")}));
        QCOMPARE(screen->windowTitle(), QString::fromLatin1(expected.caption));
        auto* heading = Find<QLabel>(screen, "Label1");
        QCOMPARE(heading->text(), QString::fromLatin1(expected.heading));
        QCOMPARE(heading->font().pixelSize(), 32);
        QVERIFY(heading->font().bold());
        auto* photo = Find<QLabel>(screen, "Image1");
        QCOMPARE(photo->size(), QSize(350, 200));
        // The size is taken independent of density: on a screen of double density the picture
        // holds 700 x 400 pixels and still covers 350 x 200.
        QCOMPARE(photo->pixmap().deviceIndependentSize().toSize(), QSize(350, 200));
        // The heading sits over the photograph, centred on it.
        QVERIFY(heading->geometry().bottom() <= photo->geometry().top());
        QVERIFY(qAbs(heading->geometry().center().x() - photo->geometry().center().x()) <= 1);
        // The picture is looked up by this index, so a wrong one would put another venue's
        // photograph under the right heading.
        QCOMPARE(screen->VenueListIndex(), expected.listIndex);
        // Hidden rather than closed, because closing a venue screen brings up the match window,
        // which would then be in the next comparison.
        screen->hide();
    }
    // Only an exact name shows a screen.
    for (const char* near : {"Great Yarmouth", "cleethorpes", "Sydney ", ""}) {
        // The names tried include the heading's spelling of "Gt Yarmouth", a different case and a
        // trailing space. None of them may be matched loosely.
        tidewick::ShowVenueScreen(w, near);
        QCOMPARE(VisibleNames(), QStringList{QStringLiteral("SplashScreen")});
    }
}

void ShellTest::VenueScreenFrames()
{
    Game game(&kRecords);
    Windows& w = game.W();
    for (tidewick::VenueWindow* screen : w.Venues) {
        tidewick::BringToFront(screen);
        // Cleethorpes alone has a window of fixed size without a minimise button. The others open
        // at 400 x 300 and can be resized.
        if (screen->objectName() == QLatin1String("CleethorpesForm")) {
            QCOMPARE(screen->size(), QSize(392, 271));
            // Equal smallest and largest sizes are how Qt fixes the size of a window.
            QCOMPARE(screen->minimumSize(), screen->maximumSize());
            QVERIFY(!(screen->windowFlags() & Qt::WindowMinimizeButtonHint));
        } else {
            QCOMPARE(screen->size(), QSize(400, 300));
            QVERIFY(screen->minimumSize() != screen->maximumSize());
        }
        screen->hide();
    }
}

void ShellTest::VenueScreenPressesAndClose()
{
    Game game(&kRecords);
    Windows& w = game.W();
    // This test skips the configuration, so it fills in the names of the sides itself. The pair
    // differs from the default England and Australia, which shows that the caption is made from
    // these fields.
    game.state.CurrentMatch.Header.FriendlyHomeTeamDisplayed = "India";
    game.state.CurrentMatch.Header.FriendlyAwayTeamDisplayed = "Kenya";
    // Index 8 is Sydney in the order of w.Venues, not in the configuration's list.
    tidewick::VenueWindow* sydney = w.Venues[8];

    // Presses on the heading and on the background do nothing.
    tidewick::ShowVenueScreen(w, "Sydney");
    QTest::mousePress(Find<QLabel>(sydney, "Label1"), Qt::LeftButton);
    QTest::mousePress(sydney, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(sydney->isVisible());
    QVERIFY(!w.FriendlyWatch->isVisible());

    QTest::mousePress(Find<QLabel>(sydney, "Image1"), Qt::LeftButton);
    QVERIFY(!sydney->isVisible());
    QVERIFY(w.FriendlyWatch->isVisible());
    // The whole caption is kept, attendance included, to be compared after the screen has been
    // shown a second time.
    const QString firstCaption = w.FriendlyWatch->windowTitle();
    QVERIFY(firstCaption.startsWith(QStringLiteral("India vs Kenya from ")));

    // The close box shows the match window too; already visible, it is only brought to the
    // front, and the match does not start again.
    tidewick::ShowVenueScreen(w, "Sydney");
    sydney->close();
    QVERIFY(!sydney->isVisible());
    QVERIFY(w.FriendlyWatch->isVisible());
    QCOMPARE(w.FriendlyWatch->windowTitle(), firstCaption);
    // The cast gives both sides the same type, which the comparison needs. Activation comes with a
    // delay, so it is tried repeatedly.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.FriendlyWatch));
}

void ShellTest::QuitConfirmationNoLeavesTheMatchAsItWas_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("alt+n") << true;
}

void ShellTest::QuitConfirmationNoLeavesTheMatchAsItWas()
{
    QFETCH(bool, byKey);
    Game game(&kRecords);
    Windows& w = game.W();
    StartWatchedMatch(game);
    // The worm window comes up beside the match, which stays.
    Click(w.FriendlyWatch, "Worm");
    QVERIFY(w.WormForm->isVisible());
    QVERIFY(w.FriendlyWatch->isVisible());
    // The worm window is closed again so that the match window is the only one expected at the
    // end.
    w.WormForm->close();

    // Exit in the match window does not end the game; it opens the confirmation, and the match
    // goes on or ends by the answer given there.
    Click(w.FriendlyWatch, "Exit");
    QVERIFY(QTest::qWaitForWindowActive(w.VerifyQuit));
    QCOMPARE(Find<QAbstractButton>(w.VerifyQuit, "Yes")->text(), QStringLiteral("&Yes"));
    const QString caption = w.FriendlyWatch->windowTitle();
    if (byKey) {
        // An accelerator acts a moment later, so the box is waited for; the click in the other
        // branch has taken effect when it returns.
        Key(w.VerifyQuit, Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(!w.VerifyQuit->isVisible());
    } else {
        Click(w.VerifyQuit, "No");
    }
    QCOMPARE(VisibleNames(), QStringList{QStringLiteral("FriendlyWatch")});
    QCOMPARE(w.FriendlyWatch->windowTitle(), caption);
    // The match must still be playable, not merely visible.
    QVERIFY(Button(w.FriendlyWatch, "NextBall")->isEnabled());
    // Answering No must not enter the unfinished match for the records.
    QCOMPARE(game.state.Records.HighTotal.Runs, 150);
    QVERIFY(!w.SplashScreen->ProgramEnded());
}

void ShellTest::QuitConfirmationYesUpdatesTheRecordsAndEnds_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click") << false;
    QTest::newRow("alt+y") << true;
}

void ShellTest::QuitConfirmationYesUpdatesTheRecordsAndEnds()
{
    QFETCH(bool, byKey);
    Game game(&kRecords);
    Windows& w = game.W();
    StartWatchedMatch(game);
    Click(w.FriendlyWatch, "Exit");
    QVERIFY(QTest::qWaitForWindowActive(w.VerifyQuit));
    if (byKey) {
        Key(w.VerifyQuit, Qt::Key_Y, Qt::AltModifier);
        QTRY_VERIFY(w.SplashScreen->ProgramEnded());
    } else {
        Click(w.VerifyQuit, "Yes");
    }
    // The match window and the confirmation itself must both be gone, not only marked as ended.
    QVERIFY(VisibleWindows().isEmpty());
    QVERIFY(w.SplashScreen->ProgramEnded());

    // Closed before the first ball, with every record above 0: only the worst bowling changes,
    // to the away side's fifth player with 0 wickets for 0 runs against the home side.
    const std::string fifth = game.state.CurrentMatch.Squads[1].PlayerName[4];
    QByteArray expected = kRecords;
    // The entry of five lines goes from 1 for 60 to 0 for 0, with the bowler's side before the
    // opponent. The remaining bytes stay, because a total of 0 beats none of the other records.
    expected.replace(
        "1\r\n60\r\nTom Smith\r\nKenya\r\nNepal\r\n",
        "0\r\n0\r\n" + QByteArray::fromStdString(fifth) + "\r\nAustralia\r\nEngland\r\n");
    // Replacing a text that does not occur changes nothing and gives no error. This check makes
    // sure that the entry was found in the sample, so that the comparison below tests something.
    QVERIFY(expected != kRecords);
    QCOMPARE(ReadAll(game.RecordsPath()), expected);
}

void ShellTest::AFailedSaveIsReportedAndTheProgramStillEnds()
{
    Game game(&kRecords);
    Windows& w = game.W();
    // A folder where the records file should be cannot be replaced by a file.
    QVERIFY(QFile::remove(game.RecordsPath()));
    // The file has to be removed first, as a folder cannot take a name that is in use.
    QVERIFY(QDir(game.folder).mkdir(QStringLiteral("records.cfg")));
    PassSplash(game);
    // The answer is arranged before the click, because the box comes up and is answered while the
    // click is being handled.
    game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Cancel);
    Click(w.WelcomeMenu, "Exit");
    QVERIFY(game.prompts.Done());
    const QString reported = game.prompts.TextOf(QStringLiteral("ErrorBox"));
    QVERIFY(reported.endsWith(QLatin1Char('.')));
    // The box says which file could not be saved.
    QVERIFY2(
        reported.startsWith(QStringLiteral("Cannot save the records in \"") + game.RecordsPath()),
        qPrintable(reported));
    // Cancel gives up the save, not the exit: the player is never held in a game that cannot write
    // its file.
    QVERIFY(w.SplashScreen->ProgramEnded());
    QVERIFY(VisibleWindows().isEmpty());
}

// The player clears the way and presses "&Retry": the records are saved after all.
void ShellTest::AFailedSaveCanBeTriedAgain()
{
    Game game(&kRecords);
    Windows& w = game.W();
    QVERIFY(QFile::remove(game.RecordsPath()));
    QVERIFY(QDir(game.folder).mkdir(QStringLiteral("records.cfg")));
    PassSplash(game);
    // The way is cleared while the box is up.
    bool cleared = false;
    // The action runs while the box is up, so the first attempt meets the folder and the second
    // finds the place free. The result is kept in a variable and checked afterwards, outside the
    // callback.
    game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Retry,
                       [&] { cleared = QDir(game.folder).rmdir(QStringLiteral("records.cfg")); });
    Click(w.WelcomeMenu, "Exit");
    QVERIFY(game.prompts.Done());
    QVERIFY(cleared);
    // One question only: the second attempt succeeded, so the box did not come back.
    QCOMPARE(game.prompts.Asked().size(), std::size_t{1});
    const tidewick::testing::AskedQuestion& asked = game.prompts.Asked().front();
    QCOMPARE(asked.Buttons, QMessageBox::Retry | QMessageBox::Cancel);
    // Retry is the default button, so Enter tries again rather than giving up the records.
    QCOMPARE(asked.Default, QMessageBox::Retry);
    QCOMPARE(asked.ButtonText(QMessageBox::Retry), QStringLiteral("&Retry"));
    QVERIFY(w.SplashScreen->ProgramEnded());
    // The file was deleted before the end, so the bytes now on disk come from the records held in
    // memory since start-up.
    QCOMPARE(ReadAll(game.RecordsPath()), kRecords);
}

// The records a match sets are on disk as soon as its window closes, long before the game ends.
void ShellTest::ARecordIsSavedWhenItsMatchCloses()
{
    Game game(&kRecords);
    Windows& w = game.W();
    StartWatchedMatch(game);
    // Abandoning closes the match window but not the game, so the file read below cannot have been
    // written by the end of the program.
    Click(w.FriendlyWatch, "Abandon");
    QVERIFY(!w.SplashScreen->ProgramEnded());
    // As in the quit below: closed before the first ball, only the worst bowling changes.
    const std::string fifth = game.state.CurrentMatch.Squads[1].PlayerName[4];
    QByteArray expected = kRecords;
    expected.replace(
        "1\r\n60\r\nTom Smith\r\nKenya\r\nNepal\r\n",
        "0\r\n0\r\n" + QByteArray::fromStdString(fifth) + "\r\nAustralia\r\nEngland\r\n");
    QCOMPARE(ReadAll(game.RecordsPath()), expected);
}

// A logout sends SIGTERM: the match in play competes for the records and they are saved, with no
// box to answer, and the game ends.
void ShellTest::SigtermEndsTheGameAsTheQuitConfirmationDoes()
{
    Game game(&kRecords);
    Windows& w = game.W();
    StartWatchedMatch(game);
    // The signal is sent to this very process. raise() reports only that it was delivered; the
    // game ends later, from the event loop, which is why the next line waits.
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_VERIFY(w.SplashScreen->ProgramEnded());
    // Nothing was pressed after the signal, so a confirmation left waiting for an answer would
    // still be visible here.
    QVERIFY(VisibleWindows().isEmpty());
    const std::string fifth = game.state.CurrentMatch.Squads[1].PlayerName[4];
    QByteArray expected = kRecords;
    expected.replace(
        "1\r\n60\r\nTom Smith\r\nKenya\r\nNepal\r\n",
        "0\r\n0\r\n" + QByteArray::fromStdString(fifth) + "\r\nAustralia\r\nEngland\r\n");
    // The result is the same as after pressing Yes in the confirmation: the match competes for the
    // records before they are written.
    QCOMPARE(ReadAll(game.RecordsPath()), expected);
}

// Supplies main() with one application object that all the tests share. The generated file
// included after it is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
