// The careers window with the whole game behind it, by keys: a career started from the main menu,
// its player's fixture simulated, the rest of the season simulated in one step, the next season
// begun, the rankings and a side's chart read, and the career continued by the next run of the
// game.

#include <QtTest>

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

#include "app/career/AlmanackWindow.h"
#include "app/career/CareerWindow.h"
#include "app/career/FameWindow.h"
#include "app/career/PlayerWindow.h"
#include "app/career/RankingsWindow.h"
#include "app/career/SelectionWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/setup/TossWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/QuitWindow.h"
#include "app/shell/SplashWindow.h"
#include "career_support.h"
#include "core/career/CareerFile.h"
#include "core/career/CareerViews.h"
#include "core/history/MatchHistory.h"
#include "core/people/SeasonOfPeople.h"
#include "core/setup/SquadFile.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

using careertest::CareerFolder;
using careertest::ChooseSide;
using careertest::OpenCareers;
using careertest::Press;
using careertest::Text;

namespace {

// Positions in the game's list of sides, counted from 0. The same numbers index TeamList, the
// players' pools, the ratings and the stored picks, and they choose rows in the side lists, so a
// change to the order of sides means changing these too.
constexpr int kAustralia = 0;
constexpr int kEngland = 4;
constexpr int kIndia = 6;
constexpr int kScotland = 13;

// The match window's heading ("Friendly Match - ", or the fixture's) is a caption of no name.
bool ShowsHeading(QWidget* window, const QString& heading)
{
    // The label is found by its exact text, since it has no name to look up: "Series 2002: India v
    // Scotland - Match 1" must appear on screen as that text followed by " - ".
    const auto labels = window->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(), [&heading](const QLabel* label) {
        return label->text() == heading + QStringLiteral(" - ");
    });
}

// "Ann", India, the first season left at 2002, started by keys.
void StartAnnAsIndia(Windows& w)
{
    // Alt+A should put the keyboard focus on the name field. The next line proves it before
    // anything is typed, because the letters go to whatever widget holds the focus.
    Key(w.CareerForm, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(w.CareerForm, "CareerName"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
    ChooseSide(w, Qt::Key_1, "CareerSide1", kIndia);
    // The year is read and left alone, so tests that start from here count on the window offering
    // 2002 by itself.
    QCOMPARE(Find<QSpinBox>(w.CareerForm, "CareerFirstYear")->value(), 2002);
    Press(w.CareerForm, Qt::Key_S, "CareerStart");
}

// "Two", England Player 1's side and Australia Player 2's, started by keys.
void StartTwoPlayers(Windows& w)
{
    Key(w.CareerForm, Qt::Key_A, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Two"));
    // Row 1 is the second entry of the list, the one for two players. England then goes to Player
    // 1 and Australia to Player 2, although Australia's series comes first, so numbering the
    // players by the order of their series would give the wrong names.
    ChooseSide(w, Qt::Key_Y, "CareerPlayers", 1);
    ChooseSide(w, Qt::Key_1, "CareerSide1", kEngland);
    ChooseSide(w, Qt::Key_2, "CareerSide2", kAustralia);
    Press(w.CareerForm, Qt::Key_S, "CareerStart");
}

// Counts the matches held in the history file on disk, read afresh at each call, so it tells what
// has really been written and not what the windows hold in memory.
int HistoryLines(const Game& game)
{
    return static_cast<int>(
        tidewick::ReadHistory(tidewick::HistoryFileIn(game.folder.toStdString())).Records.size());
}

// Balls pressed and played out one by one, the clock moving on as a player's would.
void PlayBalls(Game& game, int balls)
{
    Windows& w = game.W();
    for (int ball = 0; ball < balls; ++ball) {
        // The click fails the test if the button is disabled, so a caller must not ask for more
        // balls than the match has left. PlayToTheEnd looks at the button before each ball for
        // this reason.
        Click(w.FriendlyWatch, "NextBall");
        // The two timers of the commentary window are ticked here, Timer1 before Timer2, so that
        // the ball is played out before the next click and the test need not wait for real time to
        // pass.
        matchtest::Tick(w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer1")));
        matchtest::Tick(w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer2")));
        // The step grows by one with each ball of a call: 1237, 1238 and so on, which makes 28704
        // in all for 23 balls. Called for one ball at a time, as PlayToTheEnd does, it is 1237
        // each time.
        game.clock.Advance(1237 + static_cast<std::uint32_t>(ball));
    }
}

// Every field of the match window by its name, and its caption.
QMap<QString, QString> Scoreboard(QWidget* match)
{
    // The map is keyed by object name, so two snapshots can be compared whole, even when they come
    // from different runs of the game. A difference in a single field makes the comparison fail.
    QMap<QString, QString> shown;
    for (const QLineEdit* field : match->findChildren<QLineEdit*>()) {
        shown.insert(field->objectName(), field->text());
    }
    // The window's title is kept beside the fields under a key of its own, so a resumed match must
    // also carry the same title.
    shown.insert(QStringLiteral("caption"), match->windowTitle());
    return shown;
}

// Alt+W on the careers window, the venue screen passed with a key: the match window is up.
void WatchByKeys(Windows& w)
{
    // The careers window has to be gone before the venue is looked for, as the venue screen is
    // recognised only by being the active window with a name that ends in "Form".
    Press(w.CareerForm, Qt::Key_W, "CareerWatch");
    QVERIFY(!w.CareerForm->isVisible());
    QWidget* venue = nullptr;
    // The assignment sits inside the condition so that each retry asks again which window is
    // active. The null test comes first because for a moment there may be no active window, and
    // its name could not be read then.
    QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                venue->objectName().endsWith(QLatin1String("Form")));
    Key(venue, Qt::Key_Space);
    QTRY_VERIFY(w.FriendlyWatch->isVisible());
}

// The batsmen's names on one side of the match window ("Home" or "Away"), 1 to 5.
QStringList NameBoxes(QWidget* match, const QString& side)
{
    // Builds the names HomeNameBox1 to HomeNameBox5, or the Away ones, and returns the texts in
    // batting order, so the result can be compared directly with NamesOf or SquadFileNames.
    QStringList names;
    for (int n = 1; n <= 5; ++n) {
        const QString box = side + QStringLiteral("NameBox") + QString::number(n);
        names << Find<QLineEdit>(match, qPrintable(box))->text();
    }
    return names;
}

// Turns a five, which holds positions in the pool, into names. The order of the five is kept
// because it is the batting order: positions 3, 1, 0, 4, 5 give the name of pool player 3 first.
QStringList NamesOf(const std::vector<tidewick::CareerPlayer>& pool,
                    const tidewick::FiveOfPool& five)
{
    QStringList names;
    for (const std::size_t at : five) {
        names << QString::fromLatin1(pool[at].FullName.c_str());
    }
    return names;
}

// The five of a side's squad file in the game's folder, in the file's order.
QStringList SquadFileNames(const Game& game, int team)
{
    // Reads the copy of the squad file that the Game constructor put in its folder. These are the
    // names a friendly is played with, and the tests set them against the career's own players.
    tidewick::Squad squad;
    tidewick::LoadSquad(squad, game.folder.toStdString(),
                        tidewick::TeamList[static_cast<std::size_t>(team)]);
    QStringList names;
    for (const std::string& name : squad.PlayerName) {
        names << QString::fromLatin1(name.c_str());
    }
    return names;
}

// Plays until the Next Ball button goes grey, which is how the window shows that no ball is left.
// The limit of 170 balls keeps a match that does not finish from looping for good; the check after
// the loop then fails.
void PlayToTheEnd(Game& game)
{
    QAbstractButton* nextBall = Button(game.W().FriendlyWatch, "NextBall");
    for (int ball = 0; ball < 170 && nextBall->isEnabled(); ++ball) {
        PlayBalls(game, 1);
    }
    QVERIFY(!nextBall->isEnabled());
}

// Each test builds its own Game in a fresh folder, so no career, history or season passes from one
// test to another and they can run alone or in any order. The tests drive the windows mostly by
// keys and then compare three things: what the window shows, what the career holds in memory and
// what its files hold.
class CareerTest : public QObject {
    Q_OBJECT

private slots:
    void StartingACareerSavesItAndShowsItsFirstSeason();
    void SimulateStopsAfterThePlayersFixture();
    void TheRestOfTheSeasonIsSimulatedInOneStepAndTheNextBegins();
    void TheRankingsAndTheChartShowTheCareersFigures();
    void AStartedCareerIsContinuedByTheNextRunOfTheGame();
    void ACareerIsDeletedOnlyOnceThePlayerSaysSo();
    void AWatchedFixtureInTheMatchWindowCountsInTheCareer();
    void AMatchLeftPartWayIsResumedAtTheSameBallByTheNextRun();
    void ACareerSaveThatFailsAfterAMatchIsRetriedAndLosesNothing();
    void ANameInUseOrUnfitForAFolderIsRefused();
    void TheAlmanackShowsEachSeasonsPageAndExportsIt();
    void ThePlayersOwnFiveTakesTheFieldInHisOrder();
    void APlayersPageGivesHisFiguresAndWhyHeChanged();
    void APlayersPageIsWordedFromHisView();
    void TheHallOfFameListsThoseWhoPassedTheThresholds();
    void TheTossNamesEachPlayerByHisNumberInTheCareer();
};

// Starts one career and looks at it before any match is played: first the file on disk, then the
// heading, next fixture, season list and career list, and last the rankings. The file must be
// there from the start, not only after the first result.
void CareerTest::StartingACareerSavesItAndShowsItsFirstSeason()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    // With no career open there is nothing to simulate, so the button has to be disabled until one
    // is started.
    QVERIFY(!Button(w.CareerForm, "CareerSimulate")->isEnabled());
    StartAnnAsIndia(w);
    // Loaded from the folder instead of taken from the window, so this fails if the career exists
    // in memory alone.
    const tidewick::CareerOnDisk disk = tidewick::LoadCareer(CareerFolder(game, "Ann"));
    QVERIFY(disk.Held.has_value());
    QCOMPARE(disk.Held->Setup().PlayerSides, std::vector<int>{kIndia});
    QCOMPARE(disk.Held->Year(), 2002);
    // Both careers are compared as their full text, which covers the whole saved state in one step
    // and not just the side and year checked above.
    QCOMPARE(tidewick::CareerText(*disk.Held), tidewick::CareerText(*w.CareerForm->Current()));
    QCOMPARE(Text(w.CareerForm, "CareerHeading"), QStringLiteral("Ann, season 2002"));
    QCOMPARE(w.CareerForm->windowTitle(), QStringLiteral("Tidewick 2002 - Career Ann"));
    // India hosts Scotland in the seventh series of the first ring round (6 v 13).
    QVERIFY2(Text(w.CareerForm, "CareerNext")
                 .startsWith(QStringLiteral("Series 2002: India v Scotland - Match 1: India v "
                                            "Scotland.")),
             qPrintable(Text(w.CareerForm, "CareerNext")));
    // The season is listed as text with a line feed after each line, so counting line feeds counts
    // the lines. The first must be Australia's series, as yet unplayed.
    const QString season = Find<QPlainTextEdit>(w.CareerForm, "CareerSeason")->toPlainText();
    QVERIFY(season.startsWith(QStringLiteral("Australia v Zimbabwe (best of 5): to play\n")));
    QCOMPARE(season.count(QLatin1Char('\n')), 40);
    auto* list = Find<QListWidget>(w.CareerForm, "CareerList");
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Ann"));

    // Before a ball is bowled every side stands on 1000 in the list's order, with no movement.
    Press(w.CareerForm, Qt::Key_K, "CareerRankings");
    QTRY_VERIFY(w.RankForm->isVisible());
    auto* table = Find<QTableWidget>(w.RankForm, "RankTable");
    QCOMPARE(table->rowCount(), 20);
    for (int row = 0; row < 20; ++row) {
        QCOMPARE(table->item(row, 1)->text(),
                 QString::fromLatin1(tidewick::TeamList[static_cast<std::size_t>(row)].data()));
        QCOMPARE(table->item(row, 2)->text(), QStringLiteral("1000"));
        QCOMPARE(table->item(row, 3)->text(), QStringLiteral("="));
    }
}

// One press plays the other sides' matches that come before the player's fixture, then that
// fixture, and stops there. India's is the seventh, so seven matches are counted and seven are in
// the history.
void CareerTest::SimulateStopsAfterThePlayersFixture()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
    // The first six series' first matches, then India's.
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    QCOMPARE(career.Summary().Matches, 7);
    QCOMPARE(HistoryLines(game), 7);
    QVERIFY2(Text(w.CareerForm, "CareerStatus")
                 .startsWith(QStringLiteral("Series 2002: India v Scotland - Match 1: ")),
             qPrintable(Text(w.CareerForm, "CareerStatus")));
    // A fixture is addressed by series and match, both counted from 0, so {6, 0} is the first
    // match of the seventh series, India v Scotland.
    QCOMPARE(career.FixtureAt({6, 0}).Status, tidewick::Fixture::Played);
    // The season goes across the series before it goes deeper into one: after {6, 0} comes {7, 0},
    // the first match of the next series, and not India's second match {6, 1}.
    QCOMPARE(career.NextFixture(), (tidewick::SeasonFixtureRef{7, 0}));
    // Saved after every match: the file is the career as the window has it.
    QCOMPARE(tidewick::CareerText(*tidewick::LoadCareer(CareerFolder(game, "Ann")).Held),
             tidewick::CareerText(career));
}

// Follows a season through its end: simulated in the background, closed by Next Season, then
// stored as a summary with its almanack page. The summary seen before the close is compared with
// the one read back from the file.
void CareerTest::TheRestOfTheSeasonIsSimulatedInOneStepAndTheNextBegins()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    // The spy is made before the key is pressed so that it is already listening when the season
    // finishes.
    QSignalSpy simulated(w.CareerForm, &tidewick::CareerWindow::seasonSimulated);
    Press(w.CareerForm, Qt::Key_R, "CareerRestOfSeason");
    // The window answers while the season is played in slices: nothing else can start meanwhile.
    QVERIFY(w.CareerForm->Simulating());
    QVERIFY(!Button(w.CareerForm, "CareerSimulate")->isEnabled());
    // Waiting runs the event loop, and that is what lets the slices of the season be played. It
    // gives up after a minute and the test fails.
    QVERIFY(simulated.wait(60000));
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    QVERIFY(career.SeasonOver());
    auto* progress = Find<QProgressBar>(w.CareerForm, "CareerProgress");
    QCOMPARE(progress->value(), progress->maximum());
    // The folder started out empty of history, so its records are this season's matches and
    // nothing else, and the two counts must agree.
    QCOMPARE(HistoryLines(game), career.Summary().Matches);
    QVERIFY(!Button(w.CareerForm, "CareerRestOfSeason")->isEnabled());

    // A copy, not a reference: the next key press closes the season, after which the career's own
    // summary is that of the new season.
    const tidewick::SeasonSummary ended = career.Summary();
    Press(w.CareerForm, Qt::Key_N, "CareerNextSeason");
    QCOMPARE(w.CareerForm->Current()->Year(), 2003);
    QCOMPARE(Text(w.CareerForm, "CareerHeading"),
             QStringLiteral("Ann, season 2003, a World Cup year"));
    const tidewick::SeasonsOnDisk seasons =
        tidewick::LoadSeasons(CareerFolder(game, "Ann"), *w.CareerForm->Current());
    // One season has been closed, so one is on file. The season now under way is not among them.
    QCOMPARE(seasons.Seasons.size(), std::size_t{1});
    // The season file adds the season's almanack page, worked out as the season closed.
    tidewick::SeasonSummary kept = seasons.Seasons[0];
    QVERIFY(!kept.Almanack.empty());
    QCOMPARE(QString::fromStdString(kept.Almanack.front()),
             QStringLiteral("Tidewick 2002 - Almanack 2002"));
    // The page was added as the season closed, so the copy taken earlier has none. It is cleared
    // here so that the rest of the two summaries can be compared as a whole.
    kept.Almanack.clear();
    QVERIFY(kept == ended);
    // The first entry of the ranking order is the number of the top side by final ratings, which
    // the status line must name as the season closes.
    const int top = tidewick::RankingOrder(ended.Final).front();
    QVERIFY2(Text(w.CareerForm, "CareerStatus")
                 .startsWith(QStringLiteral("Season 2002 closed: ") +
                             QString::fromLatin1(tidewick::TeamList[top].data())),
             qPrintable(Text(w.CareerForm, "CareerStatus")));
}

// A closed season and some matches of the next are needed here: the movement column compares
// today's ratings with last season's, and the chart then has two points to draw, one for 2002 and
// one for 2003 so far.
void CareerTest::TheRankingsAndTheChartShowTheCareersFigures()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    QSignalSpy simulated(w.CareerForm, &tidewick::CareerWindow::seasonSimulated);
    Press(w.CareerForm, Qt::Key_R, "CareerRestOfSeason");
    QVERIFY(simulated.wait(60000));
    Press(w.CareerForm, Qt::Key_N, "CareerNextSeason");
    Press(w.CareerForm, Qt::Key_M, "CareerSimulate");

    Press(w.CareerForm, Qt::Key_K, "CareerRankings");
    QTRY_VERIFY(w.RankForm->isVisible());
    // The test asks later which widget of the application has the focus, and that is only settled
    // once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(w.RankForm));
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    // The expected rows are worked out by the same function from the career's ratings, so what is
    // tested is that the window shows the right career, row by row and column by column.
    const std::vector<tidewick::RankingRow> rows =
        tidewick::RankingTable(career.CurrentRatings(), career.LastSeasonRatings());
    auto* table = Find<QTableWidget>(w.RankForm, "RankTable");
    QCOMPARE(table->rowCount(), 20);
    for (int row = 0; row < 20; ++row) {
        const tidewick::RankingRow& expected = rows[static_cast<std::size_t>(row)];
        // The place is simply the row number plus one, so sides with equal ratings still get
        // different places.
        QCOMPARE(table->item(row, 0)->text(), QString::number(row + 1));
        QCOMPARE(table->item(row, 1)->text(),
                 QString::fromLatin1(tidewick::TeamList[expected.Side].data()));
        QCOMPARE(table->item(row, 2)->text(), QString::number(expected.Rating));
        QCOMPARE(table->item(row, 3)->text(),
                 QString::fromStdString(tidewick::MovementText(expected.Movement)));
    }
    QCOMPARE(Text(w.RankForm, "RankHeading"), QStringLiteral("World Rankings, 2003 - Ann"));

    // India's chart: its rating at the end of 2002, then as 2003 stands.
    Key(w.RankForm, Qt::Key_S, Qt::AltModifier);
    auto* side = Find<QComboBox>(w.RankForm, "RankSide");
    QCOMPARE(QApplication::focusWidget(), side);
    // Home goes to the first side and six presses of Down lead to row 6, India. This relies on the
    // list holding the sides in the game's own order.
    Key(w.RankForm, Qt::Key_Home);
    for (int i = 0; i < kIndia; ++i) {
        Key(w.RankForm, Qt::Key_Down);
    }
    auto* chart = Find<tidewick::RatingChart>(w.RankForm, "RankChart");
    const tidewick::SeasonsOnDisk seasons =
        tidewick::LoadSeasons(CareerFolder(game, "Ann"), career);
    // The first point is checked against the season file and the second against the career in
    // memory, since the season under way has no entry in that file yet.
    const int ended = seasons.Seasons.at(0).Final[kIndia];
    const int now = career.CurrentRatings()[kIndia];
    QCOMPARE(chart->Points().size(), std::size_t{2});
    QCOMPARE(chart->Points()[0].Rating, ended);
    QCOMPARE(chart->Points()[1].Rating, now);
    // The chart is a drawing, so a screen reader depends on this sentence. It has to give the same
    // two figures as the points above.
    QCOMPARE(chart->accessibleDescription(),
             QStringLiteral("Rating after 2002 %1, 2003 %2").arg(ended).arg(now));
    QCOMPARE(chart->accessibleName(), QStringLiteral("India's rating over the seasons"));
    Key(w.RankForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.RankForm->isVisible());
}

// Runs the game twice on one folder. The first run starts a career and simulates up to India's
// match; the second must find it in the list, open it when asked and hold exactly the same state.
void CareerTest::AStartedCareerIsContinuedByTheNextRunOfTheGame()
{
    QString folder;
    std::string before;
    // Holds the temporary folder between the two runs. It is declared outside the inner block so
    // that it outlives the first game and is still there for the second.
    std::unique_ptr<QTemporaryDir> keep;
    {
        Game first;
        Windows& w = first.W();
        OpenCareers(w);
        StartAnnAsIndia(w);
        Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
        before = tidewick::CareerText(*w.CareerForm->Current());
        folder = first.folder;
        // Takes the folder over from the first game. If it stayed there, it would be deleted with
        // that game at the end of the block, and the career with it.
        keep = std::move(first.scratch);
    }
    Game second(folder, 36000000);
    Windows& w = second.W();
    OpenCareers(w);
    // Opening the careers window lists the careers but opens none: that takes the Continue button.
    QVERIFY(!w.CareerForm->Current().has_value());
    Key(w.CareerForm, Qt::Key_C, Qt::AltModifier);
    auto* list = Find<QListWidget>(w.CareerForm, "CareerList");
    QCOMPARE(QApplication::focusWidget(), list);
    // The career is already the current row when the list gets the focus, so Continue can follow
    // without an arrow key.
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Ann"));
    Press(w.CareerForm, Qt::Key_O, "CareerContinue");
    QVERIFY(w.CareerForm->Current().has_value());
    QCOMPARE(tidewick::CareerText(*w.CareerForm->Current()), before);
    QCOMPARE(Text(w.CareerForm, "CareerStatus"), QStringLiteral("The career Ann goes on."));
    // It goes on where it was left: the next simulated match is the eighth of the season.
    Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
    // The exact number is not asked for: Simulate goes on to India's next fixture and plays
    // whatever other matches come before it, so the count rises by more than India's own match.
    QVERIFY(w.CareerForm->Current()->Summary().Matches > 7);
}

// Asks for the deletion twice, answering No the first time and Yes the second. After No both the
// file and the open career must remain; after Yes both must be gone.
void CareerTest::ACareerIsDeletedOnlyOnceThePlayerSaysSo()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    const std::filesystem::path folder = CareerFolder(game, "Ann");
    Key(w.CareerForm, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(Find<QListWidget>(w.CareerForm, "CareerList")->currentItem()->text(),
             QStringLiteral("Ann"));
    // Kept: the safe answer.
    game.prompts.Press(QStringLiteral("DeleteCareerBox"), QMessageBox::No);
    // The answer has to be scripted before this key press, because the question is put while the
    // press is being handled.
    Press(w.CareerForm, Qt::Key_D, "CareerDelete");
    QVERIFY(game.prompts.Done());
    const tidewick::testing::AskedQuestion& asked = game.prompts.Asked().back();
    // No is both the default button and the answer given by Escape, so a careless Enter or Escape
    // keeps the career.
    QCOMPARE(asked.Default, QMessageBox::No);
    QCOMPARE(asked.Escape, QMessageBox::No);
    QCOMPARE(asked.ButtonText(QMessageBox::Yes), QStringLiteral("&Delete It"));
    QVERIFY(asked.Text.contains(QStringLiteral("the career Ann")));
    QCOMPARE(asked.Parent, w.CareerForm);
    QVERIFY(std::filesystem::exists(tidewick::CareerFileIn(folder)));
    QVERIFY(w.CareerForm->Current().has_value());

    game.prompts.Press(QStringLiteral("DeleteCareerBox"), QMessageBox::Yes);
    Press(w.CareerForm, Qt::Key_D, "CareerDelete");
    QVERIFY(game.prompts.Done());
    // The whole folder of the career must be gone, not just the career file in it, or its name
    // would still be taken on disk.
    QVERIFY(!std::filesystem::exists(folder));
    // Deleting the career that is open closes it as well, and the window goes back to its state
    // without a career, with nothing listed and nothing to delete.
    QVERIFY(!w.CareerForm->Current().has_value());
    QCOMPARE(Find<QListWidget>(w.CareerForm, "CareerList")->count(), 0);
    QCOMPARE(Text(w.CareerForm, "CareerHeading"), QStringLiteral("No career under way"));
    QVERIFY(!Button(w.CareerForm, "CareerDelete")->isEnabled());
}

// The career's file cannot be replaced when the match ends (a folder stands in its place): the
// box names the file and offers Retry; once the way is clear the result is saved and the match
// is in the history once, after the save and not before.
void CareerTest::ACareerSaveThatFailsAfterAMatchIsRetriedAndLosesNothing()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    WatchByKeys(w);
    PlayToTheEnd(game);
    // Read before the match window is closed, to be compared at the end with the runs saved in the
    // fixture.
    const int india = game.state.CurrentMatch.Side(tidewick::kHome).Total;
    const std::filesystem::path file = tidewick::CareerFileIn(CareerFolder(game, "Ann"));
    const std::filesystem::path history = tidewick::HistoryFileIn(game.folder.toStdString());
    // A folder under the file's own name makes the save fail: a file cannot be written over a
    // folder. It is put there after the last ball and before the match is closed, so just the save
    // of the result is hit.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    std::size_t historyAtRetry = 0;
    // The function given here runs as Retry is pressed, between the failed save and the next
    // attempt. It first counts the history records, then removes the empty folder so that the
    // second attempt succeeds.
    game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Retry, [&] {
        historyAtRetry = tidewick::ReadHistory(history).Records.size();
        std::filesystem::remove(file);
    });
    Click(w.FriendlyWatch, "Abandon");
    QVERIFY(game.prompts.Done());
    QVERIFY2(game.prompts.TextOf(QStringLiteral("ErrorBox")).contains(QLatin1String("career.txt")),
             qPrintable(game.prompts.TextOf(QStringLiteral("ErrorBox"))));
    QTRY_VERIFY(w.CareerForm->isVisible());
    // The six simulated before it were kept; the watched one waited for its save.
    QCOMPARE(historyAtRetry, std::size_t{6});
    const tidewick::HistoryContents kept = tidewick::ReadHistory(history);
    // Seven, not eight: the failed attempt and the retry together add the match once.
    QCOMPARE(kept.Records.size(), std::size_t{7});
    QCOMPARE(kept.Records.back().Kind.Stage, std::string("India v Scotland - Match 1"));
    const tidewick::CareerOnDisk disk = tidewick::LoadCareer(CareerFolder(game, "Ann"));
    QCOMPARE(disk.Held->FixtureAt({6, 0}).Status, tidewick::Fixture::Played);
    QCOMPARE(disk.Held->FixtureAt({6, 0}).Result.Sides[0].Runs, india);
}

// Tries three names that must be turned down: one already in use, one with characters that have a
// meaning in a path, and an empty one. Each must bring up the error box and leave the open career
// as it was.
void CareerTest::ANameInUseOrUnfitForAFolderIsRefused()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    // The state before the refusals. It is compared after each of them, since a refused start must
    // not replace or change the career already open.
    const std::string started = tidewick::CareerText(*w.CareerForm->Current());
    struct Refusal {
        QString Name;
        QString Says;
    };
    const QList<Refusal> refusals{
        {QStringLiteral("Ann"), QStringLiteral("A career named Ann is kept already")},
        {QStringLiteral("../x"), QStringLiteral("A career's name is 1 to 40 letters")},
        {QString(), QStringLiteral("A career's name is 1 to 40 letters")},
    };
    for (const Refusal& refusal : refusals) {
        auto* field = Find<QLineEdit>(w.CareerForm, "CareerName");
        field->setText(refusal.Name);
        // Scripted inside the loop, as each refused name puts up a box of its own that needs an
        // answer.
        game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Ok);
        Press(w.CareerForm, Qt::Key_S, "CareerStart");
        QVERIFY(game.prompts.Done());
        QVERIFY2(game.prompts.TextOf(QStringLiteral("ErrorBox")).startsWith(refusal.Says),
                 qPrintable(game.prompts.TextOf(QStringLiteral("ErrorBox"))));
        QCOMPARE(tidewick::CareerText(*w.CareerForm->Current()), started);
    }
    QCOMPARE(Find<QListWidget>(w.CareerForm, "CareerList")->count(), 1);
    // The name "../x" would climb out of the folder it is joined to, so this looks for a stray x
    // in the game's own folder.
    QVERIFY(!std::filesystem::exists(std::filesystem::path(game.folder.toStdString()) / "x"));
}

// Plays the player's fixture ball by ball and follows it into the career, the career file and the
// history. Then it plays a friendly between the same two sides, to show that the career's players
// have not stayed behind in the ordinary game.
void CareerTest::AWatchedFixtureInTheMatchWindowCountsInTheCareer()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    WatchByKeys(w);
    // The six matches before India's were simulated first.
    QCOMPARE(w.CareerForm->Current()->Summary().Matches, 6);
    QVERIFY(
        ShowsHeading(w.FriendlyWatch, QStringLiteral("Series 2002: India v Scotland - Match 1")));
    QVERIFY(w.FriendlyWatch->PlaysFixture());
    // The career's players are on the scoreboard from the first ball, in the computer's order.
    {
        // This block compares the scoreboard with the computer's five for each side. The block
        // also keeps its lists of names apart from the run totals, which use the names india and
        // scotland further down.
        const tidewick::NationPools& pools = *w.CareerForm->Current()->People().Pools;
        const QStringList india =
            NamesOf(pools.Pools[kIndia], tidewick::PickFive(pools.Pools[kIndia]));
        const QStringList scotland =
            NamesOf(pools.Pools[kScotland], tidewick::PickFive(pools.Pools[kScotland]));
        QCOMPARE(NameBoxes(w.FriendlyWatch, QStringLiteral("Home")), india);
        QCOMPARE(NameBoxes(w.FriendlyWatch, QStringLiteral("Away")), scotland);
        // Checks the test itself: if both career fives were the same as the squad files' fives,
        // the two comparisons above would pass whichever source the window had used.
        QVERIFY2(
            india != SquadFileNames(game, kIndia) || scotland != SquadFileNames(game, kScotland),
            "the career's fives are the squad files' here: nothing told apart");
    }
    PlayToTheEnd(game);
    QVERIFY(tidewick::MatchFinished(game.state.CurrentMatch));
    // India hosts, so its total is the home side's. Both totals are noted while the match is still
    // there to be read.
    const int india = game.state.CurrentMatch.Side(tidewick::kHome).Total;
    const int scotland = game.state.CurrentMatch.Side(tidewick::kAway).Total;
    // The match is over by now, so this button closes the window and hands the result to the
    // career.
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY(w.CareerForm->isVisible());
    // A career match must lead back to the careers window and not to the friendly's set-up, from
    // which the match window can also be reached.
    QVERIFY(!w.ConFriendly->isVisible());
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    const tidewick::Fixture& f = career.FixtureAt({6, 0});
    QCOMPARE(f.Status, tidewick::Fixture::Played);
    QCOMPARE(f.Result.Sides[0].Runs, india);
    QCOMPARE(f.Result.Sides[1].Runs, scotland);
    QCOMPARE(career.Summary().Matches, 7);
    // Kept in the history as the career's, and saved.
    const tidewick::HistoryContents history =
        tidewick::ReadHistory(tidewick::HistoryFileIn(game.folder.toStdString()));
    QCOMPARE(history.Records.size(), std::size_t{7});
    QCOMPARE(history.Records.back().Kind.Stage, std::string("India v Scotland - Match 1"));
    QCOMPARE(history.Records.back().Origin.Career, std::string("Ann"));
    // The season is recorded by its number in the career, starting at 1, and not by its year,
    // 2002.
    QCOMPARE(history.Records.back().Origin.Season, 1);
    QCOMPARE(tidewick::CareerText(*tidewick::LoadCareer(CareerFolder(game, "Ann")).Held),
             tidewick::CareerText(career));
    // The career lets the match go once it is closed.
    QVERIFY(!w.CareerForm->MatchOut());

    // The career's players took the field, in the computer's order, not the squad files'.
    QCOMPARE(career.People().Season.size(), std::size_t{7});
    const tidewick::NationPools& pools = *career.People().Pools;
    // Counts the places where the batting order differs from the order of the pool. A five of 1,
    // 0, 2, 3, 4 would count 2. If it stayed at 0 for both sides, the names would match in either
    // order and prove nothing about the rule.
    int reordered = 0;
    for (int side = 0; side < 2; ++side) {
        const int team = f.Teams[static_cast<std::size_t>(side)];
        const std::vector<tidewick::CareerPlayer>& pool =
            pools.Pools[static_cast<std::size_t>(team)];
        const tidewick::FiveOfPool five = tidewick::PickFive(pool);
        const tidewick::SideRecord& played =
            history.Records.back().Sides[static_cast<std::size_t>(side)];
        // Confirms that the history lists the sides in the fixture's order before the names of
        // each are compared place by place.
        QCOMPARE(played.Team, std::string(tidewick::TeamList[static_cast<std::size_t>(team)]));
        for (std::size_t slot = 0; slot < five.size(); ++slot) {
            QCOMPARE(played.Batting[slot].Name, pool[five[slot]].FullName);
            reordered += five[slot] != slot ? 1 : 0;
        }
    }
    QVERIFY2(reordered > 0, "the rule's order is the squad files' here: nothing told apart");

    // The friendly that follows is played by the squad files again.
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    Press(w.CareerForm, Qt::Key_E, "CareerMainMenu");
    QTRY_VERIFY(w.WelcomeMenu->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    Key(w.WelcomeMenu, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(w.ConFriendly->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.ConFriendly));
    // The same two sides as in the career match, so any difference in the names comes from where
    // the players are taken and not from who is playing.
    Pick(Find<QComboBox>(w.ConFriendly, "FriendlyHomeTeam"), kIndia);
    Pick(Find<QComboBox>(w.ConFriendly, "FriendlyAwayTeam"), kScotland);
    Click(w.ConFriendly, "NoPlayer");
    Key(w.ConFriendly, Qt::Key_P, Qt::AltModifier);
    QWidget* venue = nullptr;
    QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                venue->objectName().endsWith(QLatin1String("Form")));
    Key(venue, Qt::Key_Space);
    QTRY_VERIFY(w.FriendlyWatch->isVisible());
    QVERIFY(!w.FriendlyWatch->PlaysFixture());
    // The names are the squad files' again, which shows that the career's fives were used for the
    // career's match alone.
    QCOMPARE(NameBoxes(w.FriendlyWatch, QStringLiteral("Home")), SquadFileNames(game, kIndia));
    QCOMPARE(NameBoxes(w.FriendlyWatch, QStringLiteral("Away")), SquadFileNames(game, kScotland));
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY(w.ConFriendly->isVisible());
}

// Leaves a career match after 23 balls by quitting the game, then resumes it in a second run. The
// scoreboard must come back field for field, and once played to its end the match must count in
// the career like one played in a single sitting.
void CareerTest::AMatchLeftPartWayIsResumedAtTheSameBallByTheNextRun()
{
    QString folder;
    std::unique_ptr<QTemporaryDir> keep;
    QMap<QString, QString> left;
    {
        Game game;
        Windows& w = game.W();
        OpenCareers(w);
        StartAnnAsIndia(w);
        WatchByKeys(w);
        PlayBalls(game, 23);
        // Taken before the quit, while the match window still shows the state that the next run
        // has to bring back.
        left = Scoreboard(w.FriendlyWatch);
        // "&Quit TK", "&Yes", and the match kept: the game ends.
        Click(w.FriendlyWatch, "Exit");
        QTRY_VERIFY(w.VerifyQuit->isVisible());
        // Yes to this question keeps the match for later. It must be scripted before the quit is
        // confirmed, because confirming is what asks it.
        game.prompts.Press(QStringLiteral("LeaveCareerMatchBox"), QMessageBox::Yes);
        Click(w.VerifyQuit, "Yes");
        QVERIFY(game.prompts.Done());
        QTRY_VERIFY(w.SplashScreen->ProgramEnded());
        folder = game.folder;
        // The folder passes out of the first game before that game is destroyed, as its
        // destruction would otherwise delete the kept match.
        keep = std::move(game.scratch);
    }
    const tidewick::CareerOnDisk disk =
        tidewick::LoadCareer(tidewick::CareerFolderOf(folder.toStdString(), "Ann"));
    // The match is stored beside the career as a kept one while its fixture is still marked as
    // ready to play, so an unfinished match adds no result.
    QVERIFY(disk.Kept.has_value());
    QCOMPARE(disk.Held->FixtureAt({6, 0}).Status, tidewick::Fixture::Ready);

    // The clock starts at a different time from the first run, so the resumed match has to come
    // from the file and cannot match just because both runs began alike.
    Game next(folder, 50000000);
    Windows& w = next.W();
    OpenCareers(w);
    Key(w.CareerForm, Qt::Key_C, Qt::AltModifier);
    Press(w.CareerForm, Qt::Key_O, "CareerContinue");
    // While a match is kept, Resume is the way to go on. Watch and Simulate are disabled, since
    // either could play the same fixture a second time.
    QVERIFY(Button(w.CareerForm, "CareerResume")->isEnabled());
    QVERIFY(!Button(w.CareerForm, "CareerWatch")->isEnabled());
    QVERIFY(!Button(w.CareerForm, "CareerSimulate")->isEnabled());
    QVERIFY2(Text(w.CareerForm, "CareerNext").contains(QLatin1String(", kept at ")),
             qPrintable(Text(w.CareerForm, "CareerNext")));
    Press(w.CareerForm, Qt::Key_U, "CareerResume");
    QTRY_VERIFY(w.FriendlyWatch->isVisible());
    // Compares each named field of the window and its title at once, so a score, a figure or a
    // name that was not restored shows up here.
    QCOMPARE(Scoreboard(w.FriendlyWatch), left);
    PlayToTheEnd(next);
    const int india = next.state.CurrentMatch.Side(tidewick::kHome).Total;
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY(w.CareerForm->isVisible());
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    QCOMPARE(career.FixtureAt({6, 0}).Status, tidewick::Fixture::Played);
    QCOMPARE(career.FixtureAt({6, 0}).Result.Sides[0].Runs, india);
    // Once the result counts, the kept match must be dropped both in the window and on disk, or
    // the same fixture could be resumed again.
    QVERIFY(!w.CareerForm->Kept().has_value());
    QVERIFY(!tidewick::LoadCareer(CareerFolder(next, "Ann")).Kept.has_value());
    QVERIFY(Button(w.CareerForm, "CareerSimulate")->isEnabled());
}

}  // namespace

// Looks at the almanack with no season closed, then with two. The pages on screen and in the
// exported file are both compared with the pages in the season file.
void CareerTest::TheAlmanackShowsEachSeasonsPageAndExportsIt()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    // Before any season has ended the almanack has no page to show or export.
    Press(w.CareerForm, Qt::Key_L, "CareerAlmanack");
    QTRY_VERIFY(w.AlmanackForm->isVisible());
    QVERIFY(!Button(w.AlmanackForm, "AlmanackExport")->isEnabled());
    QCOMPARE(Find<QPlainTextEdit>(w.AlmanackForm, "AlmanackPage")->toPlainText(),
             QStringLiteral("No season of this career has ended yet."));
    Key(w.AlmanackForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.AlmanackForm->isVisible());
    // Closing the almanack leaves it to the window system which window is active next, so the
    // careers window is activated before it gets more keys.
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));

    for (int season = 0; season < 2; ++season) {
        // A new spy for each season, made before the simulation starts, so the end of the first
        // season cannot be taken for the end of the second.
        QSignalSpy simulated(w.CareerForm, &tidewick::CareerWindow::seasonSimulated);
        Press(w.CareerForm, Qt::Key_R, "CareerRestOfSeason");
        QVERIFY(simulated.wait(60000));
        Press(w.CareerForm, Qt::Key_N, "CareerNextSeason");
    }
    const tidewick::SeasonsOnDisk disk =
        tidewick::LoadSeasons(CareerFolder(game, "Ann"), *w.CareerForm->Current());
    QCOMPARE(disk.Seasons.size(), std::size_t{2});
    // The stored page ends its lines with CR LF, but the text box gives back bare line feeds.
    // Dropping the CRs turns "a\r\nb" into "a\nb", so the two can be compared.
    const auto shown = [](const tidewick::SeasonSummary& season) {
        return QString::fromLatin1(tidewick::PageText(season.Almanack)).remove(QChar('\r'));
    };

    Press(w.CareerForm, Qt::Key_L, "CareerAlmanack");
    QTRY_VERIFY(w.AlmanackForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.AlmanackForm));
    auto* season = Find<QComboBox>(w.AlmanackForm, "AlmanackSeason");
    auto* page = Find<QPlainTextEdit>(w.AlmanackForm, "AlmanackPage");
    QCOMPARE(QApplication::focusWidget(), season);
    // The latest season first.
    QCOMPARE(season->count(), 2);
    QCOMPARE(season->currentText(), QStringLiteral("2003"));
    // The file keeps the seasons oldest first while the list shows the latest first, so the first
    // row of the list, 2003, goes with entry 1 of the file, and the second row with entry 0.
    QCOMPARE(page->toPlainText(), shown(disk.Seasons[1]));
    QVERIFY(page->toPlainText().startsWith(QStringLiteral("Tidewick 2002 - Almanack 2003\n")));
    Key(w.AlmanackForm, Qt::Key_Down);
    QCOMPARE(season->currentText(), QStringLiteral("2002"));
    QCOMPARE(page->toPlainText(), shown(disk.Seasons[0]));

    // Exported through the save question, the page is the season file's, CR LF and all.
    const QString file = QDir(game.folder).filePath(QStringLiteral("exported-2002.txt"));
    game.prompts.Save(QStringLiteral("AlmanackSaveDialog"), file);
    Press(w.AlmanackForm, Qt::Key_E, "AlmanackExport");
    QVERIFY(game.prompts.Done());
    QFile written(file);
    // Opened without text mode, so the bytes come back as they are on disk and a lost CR would be
    // noticed.
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().toStdString(), tidewick::PageText(disk.Seasons[0].Almanack));
    QVERIFY(tidewick::PageText(disk.Seasons[0].Almanack).find("\r\nCricketers of the Year\r\n") !=
            std::string::npos);
    Key(w.AlmanackForm, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!w.AlmanackForm->isVisible());
}

// Changes the computer's five to one of the player's own: a player left out opens, the computer's
// opener drops to bat 3, and the computer's third is out. The pick must hold through a refused
// duplicate, a cancelled change, a simulated match and a watched one.
void CareerTest::ThePlayersOwnFiveTakesTheFieldInHisOrder()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    // A copy of the pool as the career begins. Row numbers in the window and the positions in a
    // five both refer to this order, so it can be used for names to the end of the test.
    const std::vector<tidewick::CareerPlayer> pool =
        w.CareerForm->Current()->People().Pools->Pools[kIndia];
    const tidewick::FiveOfPool computers = tidewick::PickFive(pool);

    Press(w.CareerForm, Qt::Key_I, "CareerPick");
    QTRY_VERIFY(w.SelectForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.SelectForm));
    QCOMPARE(Text(w.SelectForm, "SelectHeading"), QStringLiteral("Pick the Five: India"));
    auto* table = Find<QTableWidget>(w.SelectForm, "SelectPool");
    QCOMPARE(table->rowCount(), static_cast<int>(pool.size()));
    for (std::size_t p = 0; p < pool.size(); ++p) {
        const int row = static_cast<int>(p);
        QCOMPARE(table->item(row, 0)->text(), QString::fromLatin1(pool[p].FullName.c_str()));
        QCOMPARE(table->item(row, 1)->text(), QString::number(pool[p].Age));
        QCOMPARE(table->item(row, 3)->text(), QString::number(pool[p].Batting, 'f', 1));
        // Nobody has played yet this season.
        QCOMPARE(table->item(row, 5)->text(), QStringLiteral("0"));
        QCOMPARE(table->item(row, 7)->text(), QStringLiteral("-"));
    }
    std::array<QComboBox*, 5> places{};
    for (std::size_t place = 0; place < places.size(); ++place) {
        // The boxes are named SelectPlace1 to SelectPlace5 while the array counts from 0, hence
        // the plus one. The pointers are still used after the window has been closed and opened
        // again.
        places[place] =
            Find<QComboBox>(w.SelectForm, ("SelectPlace" + std::to_string(place + 1)).c_str());
        // The computer's pick to begin with.
        QCOMPARE(places[place]->currentIndex(), static_cast<int>(computers[place]));
    }
    QCOMPARE(QApplication::focusWidget(), places[0]);

    // The first of the pool left out opens; the computer's opener goes down to bat 3.
    std::size_t spare = 0;
    // Finds the lowest position that the computer did not pick: if it chose 0, 1, 2, 4 and 5, this
    // stops at 3. It needs a pool of more than five players, as otherwise it would end up past the
    // last one.
    while (std::find(computers.begin(), computers.end(), spare) != computers.end()) {
        ++spare;
    }
    Key(w.SelectForm, Qt::Key_Home);
    for (std::size_t i = 0; i < spare; ++i) {
        Key(w.SelectForm, Qt::Key_Down);
    }
    QCOMPARE(places[0]->currentIndex(), static_cast<int>(spare));
    // Alt with a digit moves to that place in the batting order, so the keys that follow change
    // bat 3.
    Key(w.SelectForm, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), places[2]);
    Key(w.SelectForm, Qt::Key_Home);
    for (std::size_t i = 0; i < computers[0]; ++i) {
        Key(w.SelectForm, Qt::Key_Down);
    }
    // With the computer's five 0, 1, 2, 4, 5 and 3 as the spare player, this is 3, 1, 0, 4, 5.
    const tidewick::FiveOfPool mine{spare, computers[1], computers[0], computers[3], computers[4]};

    // A player named twice is refused, and the window stays.
    Key(w.SelectForm, Qt::Key_2, Qt::AltModifier);
    // Puts the spare player in at bat 2 while he is still at bat 1, which makes the duplicate that
    // OK has to refuse.
    Key(w.SelectForm, Qt::Key_Home);
    for (std::size_t i = 0; i < spare; ++i) {
        Key(w.SelectForm, Qt::Key_Down);
    }
    Press(w.SelectForm, Qt::Key_O, "SelectOK");
    QCOMPARE(Text(w.SelectForm, "SelectStatus"), QStringLiteral("Pick five different players."));
    QVERIFY(w.SelectForm->isVisible());
    // The refusal must not store anything either: the career still has no pick of the player's for
    // India.
    QVERIFY(!w.CareerForm->Current()->People().Picks[kIndia].has_value());
    Key(w.SelectForm, Qt::Key_2, Qt::AltModifier);
    Key(w.SelectForm, Qt::Key_Home);
    // Bat 2 goes back to the computer's second player. The five on screen is then the one held in
    // mine, and OK accepts it.
    for (std::size_t i = 0; i < computers[1]; ++i) {
        Key(w.SelectForm, Qt::Key_Down);
    }
    Press(w.SelectForm, Qt::Key_O, "SelectOK");
    QTRY_VERIFY(!w.SelectForm->isVisible());
    QCOMPARE(w.CareerForm->Current()->People().Picks[kIndia], std::optional{mine});

    // Opened again it shows his pick; the computer's is a key away, and Cancel keeps his.
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    Press(w.CareerForm, Qt::Key_I, "CareerPick");
    QTRY_VERIFY(w.SelectForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.SelectForm));
    QCOMPARE(places[0]->currentIndex(), static_cast<int>(spare));
    // This only fills the boxes with the computer's five. As nothing is stored until OK, the
    // Escape that follows leaves the player's pick in place.
    Press(w.SelectForm, Qt::Key_C, "SelectComputers");
    QCOMPARE(places[0]->currentIndex(), static_cast<int>(computers[0]));
    Key(w.SelectForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.SelectForm->isVisible());
    QCOMPARE(w.CareerForm->Current()->People().Picks[kIndia], std::optional{mine});

    // India's match is played by his five in his order.
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
    const std::vector<tidewick::MatchRecord> records =
        tidewick::ReadHistory(tidewick::HistoryFileIn(game.folder.toStdString())).Records;
    QCOMPARE(records.size(), std::size_t{7});
    const tidewick::MatchRecord& india = records.back();
    // Takes the side that is not listed first if India is not there; the next line makes sure that
    // it really is India.
    const std::size_t side = india.Sides[0].Team == "India" ? 0 : 1;
    QCOMPARE(india.Sides[side].Team, std::string("India"));
    for (std::size_t slot = 0; slot < mine.size(); ++slot) {
        QCOMPARE(india.Sides[side].Batting[slot].Name, pool[mine[slot]].FullName);
    }

    // His five is on the match window's scoreboard too, his opener one the squad file lacks.
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    WatchByKeys(w);
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    // India may be home or away in this fixture, and the scoreboard has separate name boxes for
    // the two. The matches before it have been simulated by now, so the career's next fixture is
    // the one on screen.
    const bool indiaHome = career.FixtureAt(*career.NextFixture()).Teams[0] == kIndia;
    const QStringList shown =
        NameBoxes(w.FriendlyWatch, indiaHome ? QStringLiteral("Home") : QStringLiteral("Away"));
    QCOMPARE(shown, NamesOf(pool, mine));
    // If the squad file held the opener too, finding his name on the scoreboard would not show
    // that it came from the career.
    QVERIFY2(!SquadFileNames(game, kIndia).contains(shown.front()), qPrintable(shown.front()));
    PlayToTheEnd(game);
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY(w.CareerForm->isVisible());
}

// Checks the wording of the page from figures made up here, with no game started, so each number
// in the text can be worked out by hand.
void CareerTest::APlayersPageIsWordedFromHisView()
{
    tidewick::PlayerPageView view;
    view.Team = kIndia;
    view.Player = {"Ravi Kumar", "R Kumar", 24, 14.25, 6.0, tidewick::PlayerRole::Keeper};
    view.Season.Matches = 3;
    // 40, 70 not out and 12: 122 in three innings, out twice.
    view.Season.Figures = {3, 122, 2, 150, 16, 20, 1};
    // The highest score was not out, which the page marks with a star: 70*. The averages divide by
    // times out and not by innings: 122 runs and 2 times out give 61.00, not the 40.67 that 3
    // innings would give.
    view.Season.Highest = 70;
    view.Season.HighestNotOut = true;
    // Two seasons: 700 runs, out 14 times; 5 wickets for 150.
    view.Career.Matches = 20;
    view.Career.Figures = {19, 700, 14, 900, 120, 150, 5};
    // The batting figure of 14.25 is shown as 14.2, to one place. The career line has 700 / 14 =
    // 50.00 with the bat and 150 / 5 = 30.00 with the ball. No winter reason is set yet, so the
    // page ends with the sentence for a player without one.
    QCOMPARE(QString::fromStdString(tidewick::PlayerPageText(view)),
             QStringLiteral("Ravi Kumar (India)\nAge 24, Keeper\nBatting 14.2, bowling 6.0\n\n"
                            "This season: 3 matches\n"
                            "Batting: 3 innings, 122 runs, highest 70*, average 61.00\n"
                            "Bowling: 16 balls, 1 wickets for 20, average 20.00\n\n"
                            "Career: 20 matches, 700 runs at 50.00, 5 wickets at 30.00\n\n"
                            "Last winter:\nNo winter yet: he has not played a season of this "
                            "career.\n"));
    // With a reason set, its batting and bowling lines take the place of that sentence. Only the
    // end of the page is compared, as the rest has been checked above.
    view.Reason = tidewick::WinterReason{"Ravi Kumar", "batting +1.2: age 23, 612 runs",
                                         "bowling -0.4: age 23, 9 wickets"};
    QVERIFY(QString::fromStdString(tidewick::PlayerPageText(view))
                .endsWith(QStringLiteral("Last winter:\nbatting +1.2: age 23, 612 runs\n"
                                         "bowling -0.4: age 23, 9 wickets\n")));
}

// The same page within the whole game. A season is played and closed first, because the reasons
// for a player's change are made in the winter between two seasons.
void CareerTest::APlayersPageGivesHisFiguresAndWhyHeChanged()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    QSignalSpy simulated(w.CareerForm, &tidewick::CareerWindow::seasonSimulated);
    Press(w.CareerForm, Qt::Key_R, "CareerRestOfSeason");
    QVERIFY(simulated.wait(60000));
    Press(w.CareerForm, Qt::Key_N, "CareerNextSeason");
    const tidewick::CareerPeople& people = w.CareerForm->Current()->People();
    // The player in row 1 of the pool, copied so that he can be compared with the page and
    // searched for by name below.
    const tidewick::CareerPlayer second = people.Pools->Pools[kIndia][1];

    Press(w.CareerForm, Qt::Key_I, "CareerPick");
    QTRY_VERIFY(w.SelectForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.SelectForm));
    Key(w.SelectForm, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Find<QTableWidget>(w.SelectForm, "SelectPool"));
    // From the first row to the second, where the player copied above is.
    Key(w.SelectForm, Qt::Key_Down);
    // Enter opens the page of the player chosen, not the OK button.
    Key(w.SelectForm, Qt::Key_Return);
    QTRY_VERIFY(w.PlayerForm->isVisible());
    // The selection window is still open and no pick has been stored, so Enter did not also press
    // OK.
    QVERIFY(w.SelectForm->isVisible());
    QVERIFY(!people.Picks[kIndia].has_value());
    QCOMPARE(Text(w.PlayerForm, "PlayerHeading"), QString::fromLatin1(second.FullName.c_str()));
    const QString page = Find<QPlainTextEdit>(w.PlayerForm, "PlayerPage")->toPlainText();
    QVERIFY2(page.startsWith(QString::fromLatin1(second.FullName.c_str()) +
                             QStringLiteral(" (India)\nAge ") + QString::number(second.Age)),
             qPrintable(page));
    // The reasons are a list and are searched by full name, since a player's position in the pool
    // says nothing about his place there.
    const auto reason = std::find_if(
        people.LastReasons.begin(), people.LastReasons.end(),
        [&](const tidewick::WinterReason& r) { return r.FullName == second.FullName; });
    QVERIFY(reason != people.LastReasons.end());
    QVERIFY2(page.endsWith(QStringLiteral("Last winter:\n") +
                           QString::fromLatin1(reason->Batting.c_str()) + QLatin1Char('\n') +
                           QString::fromLatin1(reason->Bowling.c_str()) + QLatin1Char('\n')),
             qPrintable(page));
    // A new season: no figures yet, but the last season's in his career.
    QVERIFY(page.contains(QStringLiteral("This season: 0 matches\n")));
    const auto career =
        std::find_if(people.Careers.begin(), people.Careers.end(),
                     [&](const tidewick::PlayerLine& c) { return c.Name == second.FullName; });
    // A player who has no line in the career figures has not played yet, so 0 matches are expected
    // for him and not an error.
    const int matches = career == people.Careers.end() ? 0 : career->Matches;
    QVERIFY2(page.contains(QStringLiteral("Career: ") + QString::number(matches) +
                           QStringLiteral(" matches")),
             qPrintable(page));
    // The last check of the same number: column 10 of the selection table must agree with the
    // page.
    QCOMPARE(Find<QTableWidget>(w.SelectForm, "SelectPool")->item(1, 10)->text(),
             QString::number(matches));
    Key(w.PlayerForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.PlayerForm->isVisible());
}

// Shows the hall empty for a new career, then hands the window two made-up players, as reaching
// the thresholds by play would take many seasons.
void CareerTest::TheHallOfFameListsThoseWhoPassedTheThresholds()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    // A new career has nobody in it.
    Press(w.CareerForm, Qt::Key_H, "CareerFame");
    QTRY_VERIFY(w.FameForm->isVisible());
    QCOMPARE(Text(w.FameForm, "FameHeading"), QStringLiteral("Hall of Fame of Ann"));
    QCOMPARE(Find<QTableWidget>(w.FameForm, "FameTable")->rowCount(), 0);
    QVERIFY(Text(w.FameForm, "FameEmpty").startsWith(QStringLiteral("Nobody has passed")));
    Key(w.FameForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.FameForm->isVisible());

    // Two famous players as the window writes them: averages to two places, a not-out highest
    // starred, the best bowling as wickets/runs.
    tidewick::PlayerLine batsman;
    batsman.Name = "Ravi Kumar";
    batsman.Team = "India";
    batsman.Matches = 80;
    // An average of 2100 / 70 = 30.00 with the bat. He has bowled no ball, so the bowling average
    // and best bowling have no value and are shown as dashes.
    batsman.Figures = {78, 2100, 70, 2500, 0, 0, 0};
    batsman.Highest = 131;
    batsman.HighestNotOut = true;
    tidewick::PlayerLine bowler;
    bowler.Name = "Tom Hale";
    bowler.Team = "England";
    bowler.Matches = 90;
    // Here 300 / 50 = 6.00 with the bat and 2400 / 160 = 15.00 with the ball.
    bowler.Figures = {60, 300, 50, 500, 2880, 2400, 160};
    bowler.Highest = 22;
    bowler.BestWickets = 6;
    bowler.BestRuns = 14;
    // The batsman is passed in first and must come out second, so the order in the table is the
    // hall's own ranking and not the order given.
    w.FameForm->Show({"Ann", tidewick::HallOfFame({batsman, bowler})});
    auto* table = Find<QTableWidget>(w.FameForm, "FameTable");
    QVERIFY(QTest::qWaitForWindowActive(w.FameForm));
    QCOMPARE(QApplication::focusWidget(), table);
    // 300 + 20 x 160 = 3,500 points before 2,100.
    const QStringList rows[] = {
        {"Tom Hale", "England", "90", "300", "6.00", "22", "160", "15.00", "6/14"},
        {"Ravi Kumar", "India", "80", "2100", "30.00", "131*", "0", "-", "-"}};
    QCOMPARE(table->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            QCOMPARE(table->item(row, column)->text(), rows[row][column]);
        }
    }
    Key(w.FameForm, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!w.FameForm->isVisible());
}

// The first round's series: Australia (Player Two's) host Zimbabwe first, England (Player One's)
// host Sri Lanka in the fifth series. Each player is called by his own number at his toss, though
// each series holds only one of them.
void CareerTest::TheTossNamesEachPlayerByHisNumberInTheCareer()
{
    // Goes through the toss of each player's first match in turn. Simulating Australia's match
    // after its toss is cancelled brings up England's fixture as the next one for a player.
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartTwoPlayers(w);
    QVERIFY(w.CareerForm->Current().has_value());
    struct Turn {
        const char* heading;
        const char* caller;
    };
    for (const Turn& turn :
         {Turn{"Series 2002: Australia v Zimbabwe - Match 1", "Australia (Player Two)"},
          Turn{"Series 2002: England v Sri Lanka - Match 1", "England (Player One)"}}) {
        QVERIFY2(Text(w.CareerForm, "CareerNext").startsWith(QLatin1String(turn.heading)),
                 qPrintable(Text(w.CareerForm, "CareerNext")));
        // Looked at the moment it shows, before the window manager has activated it, which a
        // busy desktop may leave for a while.
        Find<QPushButton>(w.CareerForm, "CareerPlay")->click();
        // Checked at once and without waiting: the button was clicked directly, so the toss window
        // must have been shown by the time that call returned.
        QVERIFY(w.TossAndChoose->isVisible());
        QCOMPARE(Find<QGroupBox>(w.TossAndChoose, "HeadOrTail")->title(),
                 QStringLiteral("Choose Heads or Tails, ") + QLatin1String(turn.caller));
        QCOMPARE(Find<QLabel>(w.TossAndChoose, "DisplayPlayed")->text(),
                 QStringLiteral("in the Series match"));
        // Cancelled, the toss leaves the fixture to play; Simulate plays it instead.
        Click(w.TossAndChoose, "Cancel");
        QTRY_VERIFY(!w.TossAndChoose->isVisible());
        // The cancelled toss leads back to the careers window, which is then made active so that
        // the key for Simulate reaches it.
        QVERIFY(w.CareerForm->isVisible());
        Activate(w.CareerForm);
        Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
    }
}

// Builds the application object and runs the private slots in the order they are declared. The
// class is declared in this source file, so the moc output has to be included below it.
QTEST_MAIN(CareerTest)
#include "test_career.moc"
