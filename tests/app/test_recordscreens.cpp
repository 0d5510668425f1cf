// The records and statistics screens: what they show of the records, when they refresh, and the
// way back to the main menu.

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/records/RecordsWindow.h"
#include "app/records/SideStatsWindow.h"
#include "app/records/StatisticsWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/SplashWindow.h"
#include "core/history/MatchHistory.h"
#include "game_windows.h"
#include "match_record_support.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

// Drives the records screen, the twenty sides' screen and a side's own page through a whole Game,
// and compares the texts in their boxes, labels and tables with known data. The sample text here
// feeds the tests as the records file; one test swaps it for an empty file and another edits a
// copy. The small helpers read a widget by its object name or walk the menus to a screen. For the
// sides' pages the data comes from matches instead, either played ball by ball or appended to the
// history file as ready records.
const QByteArray kRecords = SampleRecordsFile();

// Numbers on the records screen sit in line edits while sides and players sit in labels, so a name
// from kValueBoxes has to go through Box() and one from the two label lists through Label().
QString Box(QWidget* screen, const char* name)
{
    return Find<QLineEdit>(screen, name)->text();
}

QString Label(QWidget* screen, const char* name)
{
    return Find<QLabel>(screen, name)->text();
}

// Needs a Game still at its splash screen, where the R key leads on to the main menu. A check that
// fails in here returns from this helper alone: the failure is recorded, but the calling test goes
// on to its next line.
void OpenRecords(Game& game)
{
    QVERIFY(QTest::qWaitForWindowActive(game.W().SplashScreen));
    Key(game.W().SplashScreen, Qt::Key_R);
    Click(game.W().WelcomeMenu, "Records");
    QVERIFY(game.W().RecForm->isVisible());
}

// The three lists are split by what a screen without records shows: "0" in these boxes, a bare " v
// " in the team labels and nothing at all in the name labels.
const char* const kValueBoxes[] = {"HTotVal", "HTotWkt",  "LTotVal",  "LTotWkt",  "HSRVal",
                                   "IndVal",  "HBowlWkt", "HBowlRun", "LBowlWkt", "LBowlRun"};
const char* const kTeamLabels[] = {"HTotTeam", "LTotTeam",  "HSRTeam",
                                   "IndTeam",  "HBowlTeam", "LBowlTeam"};
const char* const kNameLabels[] = {"IndName", "HBowlName", "LBowlName"};

}  // namespace

// Each test builds its own Game, so records changed or matches played in one do not reach the
// next, and the tests can be run singly or in any order.
class RecordScreensTest : public QObject {
    Q_OBJECT

private slots:
    void RecordsScreenShowsEveryRecord();
    void StartValuesShowZerosAndBareSides();
    // Qt Test pairs this slot with NotOutMarkOnlyForOne by the "_data" ending and runs that test
    // once for each row, so the two names must change together. The same holds for
    // ReturnToMainMenu.
    void NotOutMarkOnlyForOne_data();
    void NotOutMarkOnlyForOne();
    void RefreshesOnlyWhenShownAfresh();
    void ReturnToMainMenu_data();
    void ReturnToMainMenu();
    void StatisticsScreenShowsTheTwentySides();
    void ASidesPageShowsTheMatchesPlayed();
    void ASidesPageTakesInWhatChangedSinceItWasShown();
};

void RecordScreensTest::RecordsScreenShowsEveryRecord()
{
    Game game(&kRecords);
    QWidget* screen = game.W().RecForm;
    // Before the first showing, the design's placeholders.
    QCOMPARE(Label(screen, "HTotTeam"), QStringLiteral("Teams Involved"));
    QCOMPARE(Label(screen, "IndName"), QStringLiteral("Player Name"));
    OpenRecords(game);
    // Object name first, then the text expected. The asterisk in "57*" is the mark for a not out
    // score and is part of the text in the box.
    const QList<QPair<const char*, const char*>> expected = {
        {"HTotVal", "150"}, {"HTotWkt", "3"},   {"LTotVal", "40"}, {"LTotWkt", "5"},
        {"HSRVal", "210"},  {"IndVal", "57*"},  {"HBowlWkt", "4"}, {"HBowlRun", "12"},
        {"LBowlWkt", "1"},  {"LBowlRun", "60"},
    };
    for (const auto& [box, text] : expected) {
        QCOMPARE(Box(screen, box), QString::fromLatin1(text));
        // The boxes are for reading: a disabled line edit takes neither focus nor typing. The
        // box's name is passed as the message, so a failure tells which of the ten it was.
        QVERIFY2(!Find<QLineEdit>(screen, box)->isEnabled(), box);
    }
    // The order of the sides is part of what is checked: "USA v India" would fail here.
    QCOMPARE(Label(screen, "HTotTeam"), QStringLiteral("India v USA"));
    QCOMPARE(Label(screen, "LTotTeam"), QStringLiteral("USA v England"));
    QCOMPARE(Label(screen, "HSRTeam"), QStringLiteral("India v USA"));
    QCOMPARE(Label(screen, "IndTeam"), QStringLiteral("India v Kenya"));
    QCOMPARE(Label(screen, "HBowlTeam"), QStringLiteral("England v USA"));
    QCOMPARE(Label(screen, "LBowlTeam"), QStringLiteral("Kenya v Nepal"));
    QCOMPARE(Label(screen, "IndName"), QStringLiteral("Ravi Menon"));
    QCOMPARE(Label(screen, "HBowlName"), QStringLiteral("Joe Bloggs"));
    QCOMPARE(Label(screen, "LBowlName"), QStringLiteral("Tom Smith"));
    QCOMPARE(Button(screen, "Button1")->text(), QStringLiteral("Return to Main Menu"));
}

void RecordScreensTest::StartValuesShowZerosAndBareSides()
{
    // An empty records file: every value at its start, reported as an error on loading.
    const QByteArray empty;
    Game game(&empty);
    QCOMPARE(game.startupError, QStringLiteral("Cannot read the records \"") + game.RecordsPath() +
                                    QStringLiteral("\" at line 1: '' is not a valid integer value. "
                                                   "The file as it was is kept in \"") +
                                    game.RecordsPath() + QStringLiteral(".bak\"."));
    QCOMPARE(game.state.Records, tidewick::GameRecords{});
    OpenRecords(game);
    QWidget* screen = game.W().RecForm;
    for (const char* box : kValueBoxes) {
        QCOMPARE(Box(screen, box), QStringLiteral("0"));
    }
    for (const char* label : kTeamLabels) {
        // Both side names are empty, which leaves the separator with its two spaces. A label still
        // holding the design's "Teams Involved" would fail.
        QCOMPARE(Label(screen, label), QStringLiteral(" v "));
    }
    for (const char* label : kNameLabels) {
        QCOMPARE(Label(screen, label), QString());
    }
}

void RecordScreensTest::NotOutMarkOnlyForOne_data()
{
    // The mark belongs to the value 1 exactly. The rows with 2 and -1 would catch a screen that
    // took every value other than zero as not out.
    QTest::addColumn<int>("notOut");
    QTest::addColumn<QString>("shown");
    QTest::newRow("out") << 0 << "57";
    QTest::newRow("not out") << 1 << "57*";
    QTest::newRow("hand-edited 2") << 2 << "57";
    QTest::newRow("hand-edited -1") << -1 << "57";
}

void RecordScreensTest::NotOutMarkOnlyForOne()
{
    QFETCH(int, notOut);
    QFETCH(QString, shown);
    // A copy, since the sample is shared by the other tests; replace() then detaches it and leaves
    // kRecords as it was.
    QByteArray records = kRecords;
    // Finds the score and the flag on the line after it, and rewrites both. For -1 the text "57,
    // 1" on two lines becomes "57, -1"; for 1 the bytes stay the same. The pattern includes the
    // line ends, so the sample has to keep its CRLF endings for the edit to take hold.
    records.replace("57\r\n1\r\n", "57\r\n" + QByteArray::number(notOut) + "\r\n");
    Game game(&records);
    OpenRecords(game);
    QCOMPARE(Box(game.W().RecForm, "IndVal"), shown);
}

void RecordScreensTest::RefreshesOnlyWhenShownAfresh()
{
    Game game(&kRecords);
    OpenRecords(game);
    Windows& w = game.W();
    // A record beaten while the screen is up shows only once it is closed and opened again.
    game.state.Records.HighTotal = {201, 2, "Kenya", "Namibia"};
    game.state.Records.HighScore = {88, 0, "Ann O'Neill & Co", "Ireland", "Kenya"};
    // The records window is still open and the menu lies behind it, so the menu is brought forward
    // before its button is clicked a second time. That click meets a window already shown, and the
    // old 150 must stay.
    Activate(w.WelcomeMenu);
    Click(w.WelcomeMenu, "Records");
    QCOMPARE(Box(w.RecForm, "HTotVal"), QStringLiteral("150"));
    w.RecForm->close();
    QVERIFY(w.WelcomeMenu->isVisible());
    Click(w.WelcomeMenu, "Records");
    QCOMPARE(Box(w.RecForm, "HTotVal"), QStringLiteral("201"));
    QCOMPARE(Box(w.RecForm, "HTotWkt"), QStringLiteral("2"));
    QCOMPARE(Label(w.RecForm, "HTotTeam"), QStringLiteral("Kenya v Namibia"));
    QCOMPARE(Box(w.RecForm, "IndVal"), QStringLiteral("88"));
    // Names are shown as they are, ampersands included.
    QCOMPARE(Label(w.RecForm, "IndName"), QStringLiteral("Ann O'Neill & Co"));
    // Left to its default, a QLabel guesses the format from the content, and a player's name that
    // looks like markup would be drawn as rich text.
    QCOMPARE(Find<QLabel>(w.RecForm, "IndName")->textFormat(), Qt::PlainText);
}

void RecordScreensTest::ReturnToMainMenu_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Two screens by two keys. The button column holds the object name of the main menu's button
    // that opens the screen in the first column.
    QTest::newRow("records, Enter") << "RecForm"
                                    << "Records" << int(Qt::Key_Return);
    QTest::newRow("records, Esc") << "RecForm"
                                  << "Records" << int(Qt::Key_Escape);
    QTest::newRow("statistics, Enter") << "StatForm"
                                       << "Statistics" << int(Qt::Key_Return);
    QTest::newRow("statistics, Esc") << "StatForm"
                                     << "Statistics" << int(Qt::Key_Escape);
}

void RecordScreensTest::ReturnToMainMenu()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(int, key);
    Game game(&kRecords);
    Windows& w = game.W();
    QVERIFY(QTest::qWaitForWindowActive(w.SplashScreen));
    Key(w.SplashScreen, Qt::Key_Return);
    // The two windows are of different classes, so both branches are cast to QWidget* to give the
    // conditional one type.
    QWidget* window = screen == QLatin1String("RecForm") ? static_cast<QWidget*>(w.RecForm)
                                                         : static_cast<QWidget*>(w.StatForm);
    // Kept in a variable because constData() points into it and is used for two clicks; a
    // temporary would be gone after the statement that made it.
    const QByteArray name = button.toLatin1();
    Click(w.WelcomeMenu, name.constData());
    // Enter goes to whatever has the focus, and focus is settled once the window is active, so the
    // key waits for that.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // "Return to Main Menu" has the focus, so Enter presses it; Esc does too, wherever the
    // focus is.
    Key(window, static_cast<Qt::Key>(key));
    QVERIFY(!window->isVisible());
    QVERIFY(w.WelcomeMenu->isVisible());
    // Hiding one window and activating another passes through the window system, so the activation
    // is polled for while the visibility above can be checked at once.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.WelcomeMenu));

    // Closing from the title bar only hides it; the main menu was there all along.
    Click(w.WelcomeMenu, name.constData());
    window->close();
    QVERIFY(!window->isVisible());
    QVERIFY(w.WelcomeMenu->isVisible());
    // The title bar's close must not be taken as leaving the game.
    QVERIFY(!w.SplashScreen->ProgramEnded());
}

void RecordScreensTest::StatisticsScreenShowsTheTwentySides()
{
    Game game(&kRecords);
    Windows& w = game.W();
    tidewick::BringToFront(w.StatForm);
    QWidget* screen = w.StatForm;
    // The geometry checks further down use geometry(), which is relative to the parent, so a flag
    // inside some inner frame would give coordinates of another origin.
    QCOMPARE(Find<QLabel>(screen, "FlagAustralia")->parentWidget(), screen);
    // Object name and caption differ for New Zealand, South Africa, Sri Lanka and West Indies. The
    // order matters as well: the grid check at the end takes a side's row and column from its
    // place in this list.
    const QList<QPair<const char*, const char*>> sides = {
        {"Australia", "Australia"},
        {"Bangladesh", "Bangladesh"},
        {"Canada", "Canada"},
        {"Denmark", "Denmark"},
        {"England", "England"},
        {"Holland", "Holland"},
        {"India", "India"},
        {"Ireland", "Ireland"},
        {"Kenya", "Kenya"},
        {"Namibia", "Namibia"},
        {"Nepal", "Nepal"},
        {"NZ", "New Zealand"},
        {"Pakistan", "Pakistan"},
        {"Scotland", "Scotland"},
        {"SA", "South Africa"},
        {"SriLanka", "Sri Lanka"},
        {"UAE", "UAE"},
        {"USA", "USA"},
        {"WI", "West Indies"},
        {"Zimbabwe", "Zimbabwe"},
    };
    QList<QPushButton*> buttons;
    for (int i = 0; i < sides.size(); ++i) {
        const auto& [name, caption] = sides[i];
        auto* side = Find<QPushButton>(screen, name);
        QCOMPARE(side->text(), QString::fromLatin1(caption));
        QVERIFY2(side->isEnabled(), name);
        const QByteArray flagName = QByteArray("Flag") + name;
        auto* flag = Find<QLabel>(screen, flagName.constData());
        // Nepal's flag is taller than it is wide, so its frame is 38 wide where the others have
        // 80. All share the height of 55, which keeps a row of flags level.
        const QSize frame = QByteArray(name) == "Nepal" ? QSize(38, 55) : QSize(80, 55);
        QCOMPARE(flag->size(), frame);
        QVERIFY(!flag->pixmap().isNull());
        // Measured in device independent pixels: on a screen with a scale of 2 the pixmap itself
        // holds twice as many each way. The picture may be narrower than its frame, but must fill
        // the height.
        QVERIFY(flag->pixmap().deviceIndependentSize().toSize().width() <= frame.width());
        QCOMPARE(flag->pixmap().deviceIndependentSize().toSize().height(), 55);
        // Each flag sits above its button, centred on it.
        QVERIFY(flag->geometry().bottom() < side->geometry().top());
        // One pixel is allowed because center() rounds to whole pixels, so an even and an odd
        // width cannot always agree.
        QVERIFY(qAbs(flag->geometry().center().x() - side->geometry().center().x()) <= 1);
        buttons << side;
    }
    // Four rows of five, in team order.
    for (int i = 0; i < buttons.size(); ++i) {
        // For example, i = 7 is row 1, column 2: its top must equal that of button 5, it must
        // stand right of button 6 and below button 2.
        const int row = i / 5;
        const int column = i % 5;
        QCOMPARE(buttons[i]->y(), buttons[row * 5]->y());
        if (column > 0) {
            QVERIFY(buttons[i]->x() > buttons[i - 1]->x());
        }
        if (row > 0) {
            QVERIFY(buttons[i]->y() > buttons[i - 5]->y());
        }
    }
}

namespace {

// Places in team order counted from 0, the same order as the twenty sides above: Australia is 0,
// India 6 and Kenya 8.
constexpr int kIndia = 6;
constexpr int kKenya = 8;

// "&Next Ball", each ball played out on the ticker, `balls` times or until the result.
void PressNextBall(Game& game, int balls)
{
    Windows& w = game.W();
    auto* timer1 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer1"));
    auto* timer2 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer2"));
    QAbstractButton* nextBall = Button(w.FriendlyWatch, "NextBall");
    // Stops at the count or once the button is disabled, whichever comes first. Both timers are
    // ticked before the next look at the button, as the ball has to be played out before another
    // can be bowled. A count of 200 is meant to reach the result, while 30 leaves a match
    // unfinished.
    for (int press = 0; press < balls && nextBall->isEnabled(); ++press) {
        game.clock.Advance(1237);
        Click(w.FriendlyWatch, "NextBall");
        matchtest::Tick(timer1);
        matchtest::Tick(timer2);
    }
}

QString Cell(QWidget* page, const char* table, int row, int column)
{
    // An empty cell and a row or column outside the table both give a null item; returning an
    // empty text turns that into a failed comparison rather than a crash.
    QTableWidgetItem* item = Find<QTableWidget>(page, table)->item(row, column);
    return item != nullptr ? item->text() : QString();
}

}  // namespace

// Two watched matches of India against Kenya played to the end, and a third closed half-way:
// India's page counts the two, with the figures their scoreboards showed.
void RecordScreensTest::ASidesPageShowsTheMatchesPlayed()
{
    Game game(&kRecords);
    Windows& w = game.W();
    int won = 0, lost = 0, tied = 0, openerRuns = 0, highest = 0;
    QString lastResult;
    for (int match = 0; match < 2; ++match) {
        windowstest::StartWatchedMatch(kIndia, kKenya);
        PressNextBall(game, 200);
        // Refers to the game's current match rather than a copy, so the totals are read here,
        // before the match is abandoned and another is started.
        const tidewick::Match& played = game.state.CurrentMatch;
        QVERIFY(!Button(w.FriendlyWatch, "NextBall")->isEnabled());
        const int india = played.Side(tidewick::kHome).Total;
        const int kenya = played.Side(tidewick::kAway).Total;
        // Each comparison adds 0 or 1, and exactly one of the three holds for a match, so won,
        // lost and tied sum to the matches played.
        won += india > kenya;
        lost += india < kenya;
        tied += india == kenya;
        // Overwritten by the second match, since the page lists the latest result first. Only the
        // opening words are kept, because the margin depends on how the match went.
        lastResult = india > kenya ? "Won by " : india < kenya ? "Lost by " : "Tied";
        openerRuns += played.Side(tidewick::kHome).Batting[0].Runs;
        highest = std::max(highest, india);
        Click(w.FriendlyWatch, "Abandon");
        QVERIFY(w.ConFriendly->isVisible());
    }
    // Taken before the third match starts, while the current match is still the second one.
    const std::string opener = game.state.CurrentMatch.NameBoxes[tidewick::kHome][0];
    windowstest::StartWatchedMatch(kIndia, kKenya);
    PressNextBall(game, 30);
    Click(w.FriendlyWatch, "Abandon");
    QFile history(QDir(game.folder).filePath(QStringLiteral("history.txt")));
    QVERIFY(history.open(QIODevice::ReadOnly));
    // One line for each finished match, so the match closed after at most 30 balls has left
    // nothing in the history.
    QCOMPARE(history.readAll().count('\n'), 2);

    Click(w.ConFriendly, "MainMenu");
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    Click(w.WelcomeMenu, "Statistics");
    QVERIFY(QTest::qWaitForWindowActive(w.StatForm));
    Click(w.StatForm, "India");
    QWidget* page = w.SideStatForm;
    QVERIFY(page->isVisible());
    QCOMPARE(page->windowTitle(), QStringLiteral("Tidewick 2002 - India Statistics"));
    // Played, won, lost and tied, in the order of the table's columns. Both matches were
    // friendlies, so the friendlies' row repeats the overall one and the competitions' row stays
    // at zero.
    const QStringList all = {"2", QString::number(won), QString::number(lost),
                             QString::number(tied)};
    const QStringList friendlies = all;
    const QStringList competitions = {"0", "0", "0", "0"};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(Cell(page, "WinLossTable", 0, column), all[column]);
        QCOMPARE(Cell(page, "WinLossTable", 1, column), friendlies[column]);
        QCOMPARE(Cell(page, "WinLossTable", 2, column), competitions[column]);
    }
    // The slash ends the number: without it a highest total of 15 would also match "150/3". The
    // wickets after it are not compared.
    QVERIFY(Cell(page, "BestTable", 0, 0).startsWith(QString::number(highest) + "/"));
    QCOMPARE(Cell(page, "BestTable", 0, 2), QStringLiteral("Kenya"));
    QCOMPARE(Cell(page, "CareerTable", 0, 0), QString::fromLatin1(opener.c_str()));
    QCOMPARE(Cell(page, "CareerTable", 0, 1), QStringLiteral("2"));
    QCOMPARE(Cell(page, "CareerTable", 0, 3), QString::number(openerRuns));
    QCOMPARE(Find<QTableWidget>(page, "CareerTable")->rowCount(), 5);
    QCOMPARE(Find<QTableWidget>(page, "LastResults")->rowCount(), 2);
    QCOMPARE(Cell(page, "LastResults", 0, 1), QStringLiteral("Friendly"));
    QCOMPARE(Cell(page, "LastResults", 0, 2), QStringLiteral("Kenya"));
    QVERIFY2(Cell(page, "LastResults", 0, 5).startsWith(lastResult),
             qPrintable(Cell(page, "LastResults", 0, 5)));
    QVERIFY(!Find<QLabel>(page, "HistoryNote")->isVisible());

    // A side that has not played says so; Esc goes back to the twenty sides.
    Key(page, Qt::Key_Escape);
    QVERIFY(!page->isVisible());
    QVERIFY(w.StatForm->isVisible());
    // The same page widget serves all sides, so India's figures must be gone from it: the old rows
    // of the career table as well as the counts.
    Click(w.StatForm, "Zimbabwe");
    QCOMPARE(Cell(page, "WinLossTable", 0, 0), QStringLiteral("0"));
    QCOMPARE(Find<QTableWidget>(page, "CareerTable")->rowCount(), 0);
    QVERIFY(Find<QLabel>(page, "HistoryNote")->text().startsWith("No matches of Zimbabwe"));
}

namespace {

// India bat first and make 100/5 in 70 balls; Kenya are all out for 60 in 50: won by 40 runs.
tidewick::MatchRecord IndiaBeatKenya(std::string playedAt)
{
    // The records made here differ in their time alone, which is how the test below tells which of
    // them the page is showing.
    return recordtest::HomeWinsBy40Runs("India", "Kenya", std::move(playedAt));
}

void OpenIndia(Windows& w)
{
    // Called again for each change to the file. The test closes the page with Esc beforehand, so
    // every call is a fresh showing, the moment at which the page has to notice the change.
    tidewick::BringToFront(w.StatForm);
    Click(w.StatForm, "India");
    QVERIFY(w.SideStatForm->isVisible());
}

}  // namespace

// The page keeps what it worked out and takes in a match played since, a history put back to a
// shorter one and a line that cannot be read, each as a fresh read of the file would show it.
void RecordScreensTest::ASidesPageTakesInWhatChangedSinceItWasShown()
{
    Game game(&kRecords);
    Windows& w = game.W();
    const std::filesystem::path file = tidewick::HistoryFileIn(game.folder.toStdString());
    QWidget* page = w.SideStatForm;
    tidewick::AppendRecord(file, IndiaBeatKenya("2027-01-01 10:00"));
    OpenIndia(w);
    QCOMPARE(Cell(page, "WinLossTable", 0, 0), QStringLiteral("1"));
    QCOMPARE(Cell(page, "LastResults", 0, 5), QStringLiteral("Won by 40 runs"));
    Key(page, Qt::Key_Escape);

    tidewick::AppendRecord(file, IndiaBeatKenya("2027-01-02 10:00"));
    OpenIndia(w);
    QCOMPARE(Cell(page, "WinLossTable", 0, 0), QStringLiteral("2"));
    QCOMPARE(Find<QTableWidget>(page, "LastResults")->rowCount(), 2);
    QCOMPARE(Cell(page, "LastResults", 0, 0), QStringLiteral("2027-01-02 10:00"));
    // Five players of 20 runs in each match.
    QCOMPARE(Cell(page, "CareerTable", 0, 3), QStringLiteral("40"));
    Key(page, Qt::Key_Escape);

    const std::filesystem::path copy = file.parent_path() / "history-copy.txt";
    // The stream is a temporary, destroyed at the end of this statement, so the copy is written
    // out and closed before it is renamed. Binary mode keeps the record's line ends as they were
    // formatted.
    std::ofstream(copy, std::ios::binary)
        << tidewick::FormatRecord(IndiaBeatKenya("2027-01-03 10:00"));
    // Puts a file with one record in the place of one with two, from the same folder so that the
    // rename stays within one file system. Reading on from the old end would find nothing new, so
    // the figures must be worked out afresh: matches fall from 2 to 1 and runs from 40 to 20.
    std::filesystem::rename(copy, file);
    OpenIndia(w);
    QCOMPARE(Cell(page, "WinLossTable", 0, 0), QStringLiteral("1"));
    QCOMPARE(Cell(page, "LastResults", 0, 0), QStringLiteral("2027-01-03 10:00"));
    QCOMPARE(Cell(page, "CareerTable", 0, 3), QStringLiteral("20"));
    QVERIFY(!Find<QLabel>(page, "HistoryNote")->isVisible());
    Key(page, Qt::Key_Escape);

    std::ofstream(file, std::ios::binary | std::ios::app) << "TW1\tnot a record\r\n";
    OpenIndia(w);
    QCOMPARE(Cell(page, "WinLossTable", 0, 0), QStringLiteral("1"));
    QVERIFY(Find<QLabel>(page, "HistoryNote")->isVisible());
    QCOMPARE(Label(page, "HistoryNote"),
             QStringLiteral("A record of history.txt could not be read and was left out (line 2); "
                            "the file keeps it as it is."));
}

// Creates the QApplication and then runs the slots. kRecords is filled before that, during static
// initialization, so whatever builds it must not need an application object. The include below is
// needed because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(RecordScreensTest)
#include "test_recordscreens.moc"
