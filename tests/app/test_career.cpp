// The careers window with the whole game behind it, by keys: a career started from the main menu,
// its player's fixture simulated, the rest of the season simulated in one step, the next season
// begun, the rankings and a side's chart read, and the career continued by the next run of the
// game.

#include <QtTest>

#include <QComboBox>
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
#include "app/career/RankingsWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/QuitWindow.h"
#include "app/shell/SplashWindow.h"
#include "core/career/CareerFile.h"
#include "core/career/CareerViews.h"
#include "core/history/MatchHistory.h"
#include "core/people/SeasonOfPeople.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

constexpr int kIndia = 6;

std::filesystem::path CareerFolder(const Game& game, const char* name)
{
    return tidewick::CareerFolderOf(game.folder.toStdString(), name);
}

QString Text(QWidget* window, const char* label)
{
    return Find<QLabel>(window, label)->text();
}

// The splash screen, then Alt+E on the main menu.
void OpenCareers(Windows& w)
{
    QVERIFY(QTest::qWaitForWindowActive(w.SplashScreen));
    Key(w.SplashScreen, Qt::Key_G);
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    Key(w.WelcomeMenu, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(w.CareerForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    QVERIFY(!w.WelcomeMenu->isVisible());
}

void Press(QWidget* window, Qt::Key key, const char* button)
{
    QAbstractButton* pressed = Button(window, button);
    QVERIFY2(pressed->isEnabled(), button);
    Key(window, key, Qt::AltModifier);
    QTRY_VERIFY(!pressed->isDown());
}

// "Ann", India, the first season left at 2002, started by keys.
void StartAnnAsIndia(Windows& w)
{
    Key(w.CareerForm, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(w.CareerForm, "CareerName"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
    Key(w.CareerForm, Qt::Key_1, Qt::AltModifier);
    auto* side = Find<QComboBox>(w.CareerForm, "CareerSide1");
    QCOMPARE(QApplication::focusWidget(), side);
    Key(w.CareerForm, Qt::Key_Home);
    for (int i = 0; i < kIndia; ++i) {
        Key(w.CareerForm, Qt::Key_Down);
    }
    QCOMPARE(side->currentIndex(), kIndia);
    QCOMPARE(Find<QSpinBox>(w.CareerForm, "CareerFirstYear")->value(), 2002);
    Press(w.CareerForm, Qt::Key_S, "CareerStart");
}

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
        Click(w.FriendlyWatch, "NextBall");
        matchtest::Tick(w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer1")));
        matchtest::Tick(w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer2")));
        game.clock.Advance(1237 + static_cast<std::uint32_t>(ball));
    }
}

// Every field of the match window by its name, and its caption.
QMap<QString, QString> Scoreboard(QWidget* match)
{
    QMap<QString, QString> shown;
    for (const QLineEdit* field : match->findChildren<QLineEdit*>()) {
        shown.insert(field->objectName(), field->text());
    }
    shown.insert(QStringLiteral("caption"), match->windowTitle());
    return shown;
}

// Alt+W on the careers window, the venue screen passed with a key: the match window is up.
void WatchByKeys(Windows& w)
{
    Press(w.CareerForm, Qt::Key_W, "CareerWatch");
    QVERIFY(!w.CareerForm->isVisible());
    QWidget* venue = nullptr;
    QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                venue->objectName().endsWith(QLatin1String("Form")));
    Key(venue, Qt::Key_Space);
    QTRY_VERIFY(w.FriendlyWatch->isVisible());
}

void PlayToTheEnd(Game& game)
{
    QAbstractButton* nextBall = Button(game.W().FriendlyWatch, "NextBall");
    for (int ball = 0; ball < 170 && nextBall->isEnabled(); ++ball) {
        PlayBalls(game, 1);
    }
    QVERIFY(!nextBall->isEnabled());
}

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
    void ANameInUseOrUnfitForAFolderIsRefused();
    void TheAlmanackShowsEachSeasonsPageAndExportsIt();
};

void CareerTest::StartingACareerSavesItAndShowsItsFirstSeason()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    QVERIFY(!Button(w.CareerForm, "CareerSimulate")->isEnabled());
    StartAnnAsIndia(w);
    const tidewick::CareerOnDisk disk = tidewick::LoadCareer(CareerFolder(game, "Ann"));
    QVERIFY(disk.Held.has_value());
    QCOMPARE(disk.Held->Setup().PlayerSides, std::vector<int>{kIndia});
    QCOMPARE(disk.Held->Year(), 2002);
    QCOMPARE(tidewick::CareerText(*disk.Held), tidewick::CareerText(*w.CareerForm->Current()));
    QCOMPARE(Text(w.CareerForm, "CareerHeading"), QStringLiteral("Ann, season 2002"));
    QCOMPARE(w.CareerForm->windowTitle(), QStringLiteral("Tidewick 2002 - Career Ann"));
    // India hosts Scotland in the seventh series of the first ring round (6 v 13).
    QVERIFY2(Text(w.CareerForm, "CareerNext")
                 .startsWith(QStringLiteral("Series 2002: India v Scotland - Match 1: India v "
                                            "Scotland.")),
             qPrintable(Text(w.CareerForm, "CareerNext")));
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
    QCOMPARE(career.FixtureAt({6, 0}).Status, tidewick::Fixture::Played);
    QCOMPARE(career.NextFixture(), (tidewick::SeasonFixtureRef{7, 0}));
    // Saved after every match: the file is the career as the window has it.
    QCOMPARE(tidewick::CareerText(*tidewick::LoadCareer(CareerFolder(game, "Ann")).Held),
             tidewick::CareerText(career));
}

void CareerTest::TheRestOfTheSeasonIsSimulatedInOneStepAndTheNextBegins()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    QSignalSpy simulated(w.CareerForm, &tidewick::CareerWindow::seasonSimulated);
    Press(w.CareerForm, Qt::Key_R, "CareerRestOfSeason");
    // The window answers while the season is played in slices: nothing else can start meanwhile.
    QVERIFY(w.CareerForm->Simulating());
    QVERIFY(!Button(w.CareerForm, "CareerSimulate")->isEnabled());
    QVERIFY(simulated.wait(60000));
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    QVERIFY(career.SeasonOver());
    auto* progress = Find<QProgressBar>(w.CareerForm, "CareerProgress");
    QCOMPARE(progress->value(), progress->maximum());
    QCOMPARE(HistoryLines(game), career.Summary().Matches);
    QVERIFY(!Button(w.CareerForm, "CareerRestOfSeason")->isEnabled());

    const tidewick::SeasonSummary ended = career.Summary();
    Press(w.CareerForm, Qt::Key_N, "CareerNextSeason");
    QCOMPARE(w.CareerForm->Current()->Year(), 2003);
    QCOMPARE(Text(w.CareerForm, "CareerHeading"),
             QStringLiteral("Ann, season 2003, a World Cup year"));
    const tidewick::SeasonsOnDisk seasons =
        tidewick::LoadSeasons(CareerFolder(game, "Ann"), *w.CareerForm->Current());
    QCOMPARE(seasons.Seasons.size(), std::size_t{1});
    // The season file adds the season's almanack page, worked out as the season closed.
    tidewick::SeasonSummary kept = seasons.Seasons[0];
    QVERIFY(!kept.Almanack.empty());
    QCOMPARE(QString::fromStdString(kept.Almanack.front()),
             QStringLiteral("Tidewick 2002 - Almanack 2002"));
    kept.Almanack.clear();
    QVERIFY(kept == ended);
    const int top = tidewick::RankingOrder(ended.Final).front();
    QVERIFY2(Text(w.CareerForm, "CareerStatus")
                 .startsWith(QStringLiteral("Season 2002 closed: ") +
                             QString::fromLatin1(tidewick::TeamList[top].data())),
             qPrintable(Text(w.CareerForm, "CareerStatus")));
}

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
    QVERIFY(QTest::qWaitForWindowActive(w.RankForm));
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    const std::vector<tidewick::RankingRow> rows =
        tidewick::RankingTable(career.CurrentRatings(), career.LastSeasonRatings());
    auto* table = Find<QTableWidget>(w.RankForm, "RankTable");
    QCOMPARE(table->rowCount(), 20);
    for (int row = 0; row < 20; ++row) {
        const tidewick::RankingRow& expected = rows[static_cast<std::size_t>(row)];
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
    Key(w.RankForm, Qt::Key_Home);
    for (int i = 0; i < kIndia; ++i) {
        Key(w.RankForm, Qt::Key_Down);
    }
    auto* chart = Find<tidewick::RatingChart>(w.RankForm, "RankChart");
    const tidewick::SeasonsOnDisk seasons =
        tidewick::LoadSeasons(CareerFolder(game, "Ann"), career);
    const int ended = seasons.Seasons.at(0).Final[kIndia];
    const int now = career.CurrentRatings()[kIndia];
    QCOMPARE(chart->Points().size(), std::size_t{2});
    QCOMPARE(chart->Points()[0].Rating, ended);
    QCOMPARE(chart->Points()[1].Rating, now);
    QCOMPARE(chart->accessibleDescription(),
             QStringLiteral("Rating after 2002 %1, 2003 %2").arg(ended).arg(now));
    QCOMPARE(chart->accessibleName(), QStringLiteral("India's rating over the seasons"));
    Key(w.RankForm, Qt::Key_Escape);
    QTRY_VERIFY(!w.RankForm->isVisible());
}

void CareerTest::AStartedCareerIsContinuedByTheNextRunOfTheGame()
{
    QString folder;
    std::string before;
    std::unique_ptr<QTemporaryDir> keep;
    {
        Game first;
        Windows& w = first.W();
        OpenCareers(w);
        StartAnnAsIndia(w);
        Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
        before = tidewick::CareerText(*w.CareerForm->Current());
        folder = first.folder;
        keep = std::move(first.scratch);
    }
    Game second(folder, 36000000);
    Windows& w = second.W();
    OpenCareers(w);
    QVERIFY(!w.CareerForm->Current().has_value());
    Key(w.CareerForm, Qt::Key_C, Qt::AltModifier);
    auto* list = Find<QListWidget>(w.CareerForm, "CareerList");
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Ann"));
    Press(w.CareerForm, Qt::Key_O, "CareerContinue");
    QVERIFY(w.CareerForm->Current().has_value());
    QCOMPARE(tidewick::CareerText(*w.CareerForm->Current()), before);
    QCOMPARE(Text(w.CareerForm, "CareerStatus"), QStringLiteral("The career Ann goes on."));
    // It goes on where it was left: the next simulated match is the eighth of the season.
    Press(w.CareerForm, Qt::Key_M, "CareerSimulate");
    QVERIFY(w.CareerForm->Current()->Summary().Matches > 7);
}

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
    Press(w.CareerForm, Qt::Key_D, "CareerDelete");
    QVERIFY(game.prompts.Done());
    const tidewick::testing::AskedQuestion& asked = game.prompts.Asked().back();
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
    QVERIFY(!std::filesystem::exists(folder));
    QVERIFY(!w.CareerForm->Current().has_value());
    QCOMPARE(Find<QListWidget>(w.CareerForm, "CareerList")->count(), 0);
    QCOMPARE(Text(w.CareerForm, "CareerHeading"), QStringLiteral("No career under way"));
    QVERIFY(!Button(w.CareerForm, "CareerDelete")->isEnabled());
}

void CareerTest::ANameInUseOrUnfitForAFolderIsRefused()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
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
        game.prompts.Press(QStringLiteral("ErrorBox"), QMessageBox::Ok);
        Press(w.CareerForm, Qt::Key_S, "CareerStart");
        QVERIFY(game.prompts.Done());
        QVERIFY2(game.prompts.TextOf(QStringLiteral("ErrorBox")).startsWith(refusal.Says),
                 qPrintable(game.prompts.TextOf(QStringLiteral("ErrorBox"))));
        QCOMPARE(tidewick::CareerText(*w.CareerForm->Current()), started);
    }
    QCOMPARE(Find<QListWidget>(w.CareerForm, "CareerList")->count(), 1);
    QVERIFY(!std::filesystem::exists(std::filesystem::path(game.folder.toStdString()) / "x"));
}

void CareerTest::AWatchedFixtureInTheMatchWindowCountsInTheCareer()
{
    Game game;
    Windows& w = game.W();
    OpenCareers(w);
    StartAnnAsIndia(w);
    WatchByKeys(w);
    // The six matches before India's were simulated first.
    QCOMPARE(w.CareerForm->Current()->Summary().Matches, 6);
    QCOMPARE(game.state.MatchHeading, std::string("Series 2002: India v Scotland - Match 1"));
    PlayToTheEnd(game);
    QVERIFY(tidewick::MatchFinished(game.state.CurrentMatch));
    const int india = game.state.CurrentMatch.Side(tidewick::kHome).Total;
    const int scotland = game.state.CurrentMatch.Side(tidewick::kAway).Total;
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY(w.CareerForm->isVisible());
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
    QCOMPARE(history.Records.back().Origin.Season, 1);
    QCOMPARE(tidewick::CareerText(*tidewick::LoadCareer(CareerFolder(game, "Ann")).Held),
             tidewick::CareerText(career));
    QCOMPARE(game.state.MatchHeading, std::string());

    // The career's players took the field, in the computer's order, not the squad files'.
    QCOMPARE(career.People().Season.size(), std::size_t{7});
    const tidewick::NationPools& pools = *career.People().Pools;
    int reordered = 0;
    for (int side = 0; side < 2; ++side) {
        const int team = f.Teams[static_cast<std::size_t>(side)];
        const std::vector<tidewick::CareerPlayer>& pool =
            pools.Pools[static_cast<std::size_t>(team)];
        const tidewick::FiveOfPool five = tidewick::PickFive(pool);
        const tidewick::SideRecord& played =
            history.Records.back().Sides[static_cast<std::size_t>(side)];
        QCOMPARE(played.Team, std::string(tidewick::TeamList[static_cast<std::size_t>(team)]));
        for (std::size_t slot = 0; slot < five.size(); ++slot) {
            QCOMPARE(played.Batting[slot].Name, pool[five[slot]].FullName);
            reordered += five[slot] != slot ? 1 : 0;
        }
    }
    QVERIFY2(reordered > 0, "the rule's order is the squad files' here: nothing told apart");
}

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
        left = Scoreboard(w.FriendlyWatch);
        // "&Quit TK", "&Yes", and the match kept: the game ends.
        Click(w.FriendlyWatch, "Exit");
        QTRY_VERIFY(w.VerifyQuit->isVisible());
        game.prompts.Press(QStringLiteral("LeaveCareerMatchBox"), QMessageBox::Yes);
        Click(w.VerifyQuit, "Yes");
        QVERIFY(game.prompts.Done());
        QTRY_VERIFY(w.SplashScreen->ProgramEnded());
        folder = game.folder;
        keep = std::move(game.scratch);
    }
    const tidewick::CareerOnDisk disk =
        tidewick::LoadCareer(tidewick::CareerFolderOf(folder.toStdString(), "Ann"));
    QVERIFY(disk.Kept.has_value());
    QCOMPARE(disk.Held->FixtureAt({6, 0}).Status, tidewick::Fixture::Ready);

    Game next(folder, 50000000);
    Windows& w = next.W();
    OpenCareers(w);
    Key(w.CareerForm, Qt::Key_C, Qt::AltModifier);
    Press(w.CareerForm, Qt::Key_O, "CareerContinue");
    QVERIFY(Button(w.CareerForm, "CareerResume")->isEnabled());
    QVERIFY(!Button(w.CareerForm, "CareerWatch")->isEnabled());
    QVERIFY(!Button(w.CareerForm, "CareerSimulate")->isEnabled());
    QVERIFY2(Text(w.CareerForm, "CareerNext").contains(QLatin1String(", kept at ")),
             qPrintable(Text(w.CareerForm, "CareerNext")));
    Press(w.CareerForm, Qt::Key_U, "CareerResume");
    QTRY_VERIFY(w.FriendlyWatch->isVisible());
    QCOMPARE(Scoreboard(w.FriendlyWatch), left);
    PlayToTheEnd(next);
    const int india = next.state.CurrentMatch.Side(tidewick::kHome).Total;
    Click(w.FriendlyWatch, "Abandon");
    QTRY_VERIFY(w.CareerForm->isVisible());
    const tidewick::CareerSeasons& career = *w.CareerForm->Current();
    QCOMPARE(career.FixtureAt({6, 0}).Status, tidewick::Fixture::Played);
    QCOMPARE(career.FixtureAt({6, 0}).Result.Sides[0].Runs, india);
    QVERIFY(!w.CareerForm->Kept().has_value());
    QVERIFY(!tidewick::LoadCareer(CareerFolder(next, "Ann")).Kept.has_value());
    QVERIFY(Button(w.CareerForm, "CareerSimulate")->isEnabled());
}

}  // namespace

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
    w.CareerForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));

    for (int season = 0; season < 2; ++season) {
        QSignalSpy simulated(w.CareerForm, &tidewick::CareerWindow::seasonSimulated);
        Press(w.CareerForm, Qt::Key_R, "CareerRestOfSeason");
        QVERIFY(simulated.wait(60000));
        Press(w.CareerForm, Qt::Key_N, "CareerNextSeason");
    }
    const tidewick::SeasonsOnDisk disk =
        tidewick::LoadSeasons(CareerFolder(game, "Ann"), *w.CareerForm->Current());
    QCOMPARE(disk.Seasons.size(), std::size_t{2});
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
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().toStdString(), tidewick::PageText(disk.Seasons[0].Almanack));
    QVERIFY(tidewick::PageText(disk.Seasons[0].Almanack).find("\r\nCricketers of the Year\r\n") !=
            std::string::npos);
    Key(w.AlmanackForm, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!w.AlmanackForm->isVisible());
}

QTEST_MAIN(CareerTest)
#include "test_career.moc"
