// Every window built from what its constructor declares and nothing else: no AppState, no
// Application, no other window. One thing each shows that the window acts on the very objects it
// was given (or asks for the next window with its signal), so a window that reached for more
// than its signature says would not build here, and one that copied its inputs would fail.

#include <QtTest>

#include <QComboBox>

#include <QTableWidget>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <vector>

#include "app/career/CareerWindow.h"
#include "app/career/RankingsWindow.h"
#include "app/competition/CompetitionWindow.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchRecords.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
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
#include "core/common/Colour.h"
#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/engine/TickerColours.h"
#include "core/history/MatchHistory.h"
#include "core/records/GameRecords.h"
#include "core/session/CompetitionKeeper.h"
#include "core/setup/FixedLists.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/Options.h"
#include "core/setup/SoundSettings.h"
#include "core/setup/TossState.h"
#include "gui/guide/GuideWindow.h"

namespace {

using namespace tidewick;

template <typename T = QAbstractButton>
T* Control(QWidget& window, const char* name)
{
    return window.findChild<T*>(QString::fromLatin1(name));
}

void Click(QWidget& window, const char* name)
{
    QAbstractButton* button = Control(window, name);
    QVERIFY2(button != nullptr, name);
    QVERIFY2(button->isEnabled(), name);
    button->click();
}

// Remembers what the match window hands over when it closes.
class RecordsSeen final : public MatchRecords {
public:
    bool MatchClosed(const Match& match) override
    {
        closed.push_back(&match);
        return setsRecord;
    }
    void RecordSet(QWidget* window) override { savedOver.push_back(window); }

    bool setsRecord = true;
    std::vector<const Match*> closed;
    std::vector<QWidget*> savedOver;
};

}  // namespace

class TestWindowInputs : public QObject {
    Q_OBJECT

private slots:
    // The windows that take nothing ask for the next one by their signals.
    void ShellWindowsNeedNothing()
    {
        SplashWindow splash;
        QSignalSpy menu(&splash, &SplashWindow::mainMenuRequested);
        QSignalSpy ending(&splash, &SplashWindow::programEnding);
        QTest::keyClick(&splash, Qt::Key_A);
        QCOMPARE(menu.count(), 1);
        splash.close();
        splash.close();
        QCOMPARE(ending.count(), 1);
        QVERIFY(splash.ProgramEnded());

        AboutWindow about;
        QSignalSpy credits(&about, &AboutWindow::creditsRequested);
        Click(about, "OK");
        QCOMPARE(credits.count(), 1);

        HelpWindow help;
        QSignalSpy guide(&help, &HelpWindow::guideRequested);
        Click(help, "OpenGuide");
        QCOMPARE(guide.count(), 1);

        QuitWindow quit;
        QSignalSpy confirmed(&quit, &QuitWindow::quitConfirmed);
        Click(quit, "Yes");
        QCOMPARE(confirmed.count(), 1);

        MainMenuWindow menuWindow;
        QSignalSpy friendly(&menuWindow, &MainMenuWindow::friendlyRequested);
        Click(menuWindow, "Friendly");
        QCOMPARE(friendly.count(), 1);
        QSignalSpy career(&menuWindow, &MainMenuWindow::careerRequested);
        Click(menuWindow, "Careers");
        QCOMPARE(career.count(), 1);

        // The rankings show only the view they are handed.
        RankingsWindow rankings;
        RankingsView view;
        view.CareerName = "Ann";
        view.Year = 2004;
        view.Rows = {{1, 8, 1032, 3}, {2, 6, 1001, -1}};
        view.Chart.assign(20, {});
        view.Chart[8] = {{2002, 1010}, {2003, 1020}, {2004, 1032}};
        rankings.Show(view);
        auto* table = rankings.findChild<QTableWidget*>(QStringLiteral("RankTable"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Kenya"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("+3"));
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("-1"));
        rankings.findChild<QComboBox*>(QStringLiteral("RankSide"))->setCurrentIndex(8);
        QCOMPARE(rankings.findChild<RatingChart*>(QStringLiteral("RankChart"))->Points(),
                 view.Chart[8]);

        CreditsWindow teamCredits;
        QCOMPARE(teamCredits.objectName(), QStringLiteral("TeamCredits"));

        GuideWindow guideWindow;
        QCOMPARE(guideWindow.objectName(), QStringLiteral("Guide"));

        StatisticsWindow statistics;
        QSignalSpy side(&statistics, &StatisticsWindow::sideRequested);
        Click(statistics, "Kenya");
        QCOMPARE(side.count(), 1);
        QCOMPARE(side.at(0).at(0).toInt(), 8);  // Kenya's place in the list of sides
    }

    void VenueScreenKnowsOnlyItsVenue()
    {
        VenueWindow screen(VenueScreenOrder[3]);
        QCOMPARE(screen.VenueListIndex(), VenueScreenOrder[3]);
        QSignalSpy match(&screen, &VenueWindow::matchRequested);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::keyClick(&screen, Qt::Key_Space);
        QCOMPARE(match.count(), 1);
    }

    void OptionsMoveTheGivenOptions()
    {
        Options options;
        SoundSettings sound;
        OptionsWindow window(options, sound);
        auto* difficulty = Control<QScrollBar>(window, "DLScrollBar");
        QVERIFY(difficulty != nullptr);
        difficulty->setValue(16);
        QCOMPARE(options.DifficultyLevel, 16.0);
    }

    void RecordsScreenShowsTheGivenRecords()
    {
        GameRecords records;
        records.HighTotal = {201, 2, "Kenya", "Namibia"};
        RecordsWindow window(records);
        window.show();
        auto* runs = Control<QLineEdit>(window, "HTotVal");
        QVERIFY(runs != nullptr);
        QCOMPARE(runs->text(), QStringLiteral("201"));
    }

    void SidePageReadsTheGivenFolder()
    {
        QTemporaryDir folder;
        QFile history(QDir(folder.path()).filePath(QStringLiteral("history.txt")));
        QVERIFY(history.open(QIODevice::WriteOnly));
        history.write("not a match\n");
        history.close();
        const std::filesystem::path path = folder.path().toStdString();
        SideStatsWindow window(path);
        window.ShowSide(4);
        QCOMPARE(window.windowTitle(), QStringLiteral("Tidewick 2002 - England Statistics"));
        bool warned = false;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            warned = warned || label->text().contains(QLatin1String("left out (line 1)"));
        }
        QVERIFY(warned);
    }

    void WormsNameTheGivenMatchsSides()
    {
        Match match;
        match.Header.FriendlyHomeTeamDisplayed = "Nepal";
        match.Header.FriendlyAwayTeamDisplayed = "Canada";
        WormWindow window(match);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_COMPARE(Control(window, "HomeTeam")->text(), QStringLiteral("Nepal"));
        QCOMPARE(Control(window, "AwayTeam")->text(), QStringLiteral("Canada"));
    }

    void TickerPlaysTheGivenMatchsBall()
    {
        Match match;
        TickerColours colours;
        Options options;
        options.CommentarySpeed = 30;
        TickerWindow ticker(match, colours, options);
        QSignalSpy lock(&ticker, &TickerWindow::lockRequested);
        match.Ticker.Headline = "Archer to Bentley";
        match.Ticker.Line = "Bentley pushes it away for one";
        match.Ticker.BattingTextColour = "clWhite";
        match.Ticker.BattingBackColour = "clNavy";
        match.Ticker.FieldingTextColour = "65535";
        match.Ticker.FieldingBackColour = "$008000";
        ticker.ShowBall();
        QCOMPARE(Control<QLabel>(ticker, "Label2")->text(), QStringLiteral("Archer to Bentley"));
        QCOMPARE(lock.count(), 1);
        // The ball's colours are kept in the given colours, for the wicket phase.
        QCOMPARE(colours.TickerBackColour, ColourFromText("clNavy"));
        QCOMPARE(colours.WicketBackColour, ColourFromText("$008000"));
    }

    void TossWritesTheGivenToss()
    {
        ScriptedClock clock(36000012);
        Random rng(clock);
        Match match;
        match.PlayerCount = 1;
        TossState toss;
        TossWindow window(match, rng, toss);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Click(window, "ChoseHeads");
        Click(window, "TossCoin");
        QCOMPARE(Control<QLabel>(window, "DisplayCoin")->text(),
                 toss.TossResult == 0 ? QStringLiteral("Heads") : QStringLiteral("Tails"));
    }

    void ConfigurationChangesTheGivenSelections()
    {
        ScriptedClock clock(36000012);
        Random rng(clock);
        FriendlyConfiguration friendly;
        Match match;
        TossState toss;
        ConfigurationWindow window(friendly, match, rng, toss);
        QCOMPARE(friendly.Selections().PlayerCount, 1);
        Click(window, "NoPlayer");
        QCOMPARE(friendly.Selections().PlayerCount, 0);
    }

    // The match window bowls on the match it was given, and hands it to the given records when
    // it closes; a record it set is saved over the window at once.
    void MatchWindowPlaysTheGivenMatch()
    {
        ScriptedClock clock(36000012);
        Random rng(clock);
        Match match;
        MatchHeader& header = match.Header;
        header.FriendlyHomeTeamDisplayed = "England";
        header.FriendlyAwayTeamDisplayed = "Australia";
        header.MatchTeams = "England vs Australia";
        header.WeatherDisplayed = "Sunny";
        header.VenueDisplayed = "Gt Yarmouth";
        header.DateDisplayed = "14 March";
        header.TempDisplayed = "15C (59F)";
        header.Batbowl = "bat";
        header.TemperatureC = 15;
        header.TemperatureF = 59;
        match.PlayerCount = 0;
        Options options;
        QTemporaryDir folder;
        for (const char* squad : {"England.txt", "Australia.txt"}) {
            QVERIFY(QFile::copy(QDir(QStringLiteral(TIDEWICK_SQUAD_DIR)).filePath(squad),
                                QDir(folder.path()).filePath(squad)));
        }
        const std::filesystem::path squads = folder.path().toStdString();
        TickerColours ticker;
        RecordsSeen records;
        {
            MatchWindow window(match, rng, options, squads, records, ticker);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            Click(window, "NextBall");
            QCOMPARE(match.Side(kHome).Balls, 1);
            QSignalSpy back(&window, &MatchWindow::configurationRequested);
            window.close();
            QCOMPARE(back.count(), 1);
        }
        QCOMPARE(records.closed.size(), std::size_t{1});
        QCOMPARE(records.closed.front(), &match);
        QCOMPARE(records.savedOver.size(), std::size_t{1});
    }

    // A competition's match is started from the context handed over with it, and closed it
    // goes into the competition it was given and back to the competition, not the set-up.
    void MatchWindowPlaysTheGivenFixture()
    {
        QTemporaryDir folder;
        const std::filesystem::path path = folder.path().toStdString();
        for (const char* squad : {"England.txt", "Australia.txt"}) {
            QVERIFY(QFile::copy(QDir(QStringLiteral(TIDEWICK_SQUAD_DIR)).filePath(squad),
                                QDir(folder.path()).filePath(squad)));
        }
        CompetitionKeeper competitions(path);
        competitions.Load();
        // England (4) v Australia (0), a series of three.
        competitions.StartNew({&SeriesFormat(), {4, 0}, 1, 3, {}}, 36000000);
        const Fixture& first = competitions.Current()->Fixtures().front();
        ScriptedClock clock(36000012);
        Random rng(clock);
        Match match;
        FriendlyConfiguration configuration;
        configuration.SetSelections(
            {first.Teams[0], first.Teams[1], first.Venue, first.Weather, first.Season, 0});
        TossState toss;
        configuration.HandOverToMatch(match, rng, toss);
        Options options;
        TickerColours ticker;
        RecordsSeen records;
        MatchWindow window(match, rng, options, path, records, ticker);
        window.PrepareMatch(FixtureContext(*competitions.Current(), 0, kHome, true), &competitions);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.PlaysFixture());
        QCOMPARE(match.HomeDifficultyFactor, 1.0);
        bool headed = false;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            headed |= label->text() == QStringLiteral("Series - Match 1 - ");
        }
        QVERIFY(headed);
        for (int ball = 0; ball < 200 && match.NextBallEnabled; ++ball) {
            Click(window, "NextBall");
            clock.Advance(3600);
        }
        QVERIFY(!match.NextBallEnabled);
        QSignalSpy back(&window, &MatchWindow::competitionRequested);
        QSignalSpy setUp(&window, &MatchWindow::configurationRequested);
        window.close();
        QCOMPARE(back.count(), 1);
        QCOMPARE(back.front().front().value<FixtureClose>(), FixtureClose::Counted);
        QCOMPARE(setUp.count(), 0);
        QCOMPARE(competitions.Current()->Fixtures().front().Status, Fixture::Played);
        const HistoryContents history = ReadHistory(HistoryFileIn(path));
        QCOMPARE(history.Records.size(), std::size_t{1});
        QCOMPARE(history.Records.front().Kind.Competition, std::string("Series"));
        QCOMPARE(history.Records.front().Origin.Fixture, std::string("series 2 36000000 #0"));
        QCOMPARE(records.closed.size(), std::size_t{1});
    }

    void CompetitionStartsInTheGivenFolder()
    {
        QTemporaryDir folder;
        const std::filesystem::path path = folder.path().toStdString();
        ScriptedClock clock(36000012);
        Random rng(clock);
        FriendlyConfiguration friendly;
        Match match;
        TossState toss;
        CompetitionKeeper competitions(path);
        CompetitionWindow window(competitions, clock, match, rng, toss);
        Click(window, "CompStart");
        QVERIFY(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("competition.cfg"))));
    }

    // A career is kept in the given folder, and its player's fixture goes to the given match.
    void CareerStartsInTheGivenFolderAndWatchesTheGivenMatch()
    {
        QTemporaryDir folder;
        for (const QString& name :
             QDir(QStringLiteral(TIDEWICK_SQUAD_DIR)).entryList({QStringLiteral("*.txt")})) {
            QFile::copy(QDir(QStringLiteral(TIDEWICK_SQUAD_DIR)).filePath(name),
                        QDir(folder.path()).filePath(name));
        }
        const std::filesystem::path path = folder.path().toStdString();
        ScriptedClock clock(36000012);
        Random rng(clock);
        Match match;
        TossState toss;
        CareerWindow window(path, clock, match, rng, toss);
        window.findChild<QLineEdit*>(QStringLiteral("CareerName"))->setText(QStringLiteral("Ann"));
        window.findChild<QComboBox*>(QStringLiteral("CareerSide1"))->setCurrentIndex(0);
        Click(window, "CareerStart");
        QVERIFY(
            QFile::exists(QDir(folder.path()).filePath(QStringLiteral("careers/Ann/career.txt"))));
        QSignalSpy venue(&window, &CareerWindow::venueRequested);
        QSignalSpy requested(&window, &CareerWindow::matchRequested);
        Click(window, "CareerWatch");
        QCOMPARE(venue.count(), 1);
        QCOMPARE(requested.count(), 1);
        // Australia host Zimbabwe in the career's first series, its first match.
        const auto context = requested.at(0).at(0).value<MatchContext>();
        QCOMPARE(context.Heading, std::string("Series 2002: Australia v Zimbabwe - Match 1"));
        QVERIFY(context.NeutralDifficulty);
        QCOMPARE(context.Career.Career, std::string("Ann"));
        QCOMPARE(context.Career.Season, 1);
        QVERIFY(context.Fixture.has_value());
        QCOMPARE(match.Header.FriendlyHomeTeamDisplayed, std::string(TeamList[0]));
        QCOMPARE(match.Header.FriendlyAwayTeamDisplayed, std::string(TeamList[19]));
        QCOMPARE(match.PlayerCount, 0);
        QVERIFY(window.MatchOut());
    }
};

QTEST_MAIN(TestWindowInputs)
#include "test_windowinputs.moc"
