// One whole game as a player plays it, keyboard and mouse, from the splash screen to the end of
// the program, and the records it leaves for the next run.

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

#include <array>
#include <string>

#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/records/RecordsWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::GameRecords;
using tidewick::Windows;

namespace {

constexpr int kIndia = 6;
constexpr int kKenya = 8;
constexpr int kGreatYarmouth = 3;

// One side's part of the scoreboard as the match window shows it at the end.
struct ShownSide {
    std::string team;
    int total = 0;
    int wickets = 0;
    QString balls;
    QString wicketsText;
    int rate = 0;
    std::array<std::string, 5> names;
    std::array<int, 5> runs{};
    std::array<QString, 5> howOut;
    std::array<int, 3> bowlerWickets{};  // players 3, 4, 5
    std::array<int, 3> bowlerRuns{};
};

QString Field(QWidget* watch, const QString& name)
{
    auto* field = watch->findChild<QLineEdit*>(name);
    return field != nullptr ? field->text() : QStringLiteral("<no %1>").arg(name);
}

ShownSide ReadSide(QWidget* watch, const char* side)
{
    const QString prefix = QString::fromLatin1(side);
    ShownSide shown;
    shown.team = Find<QLabel>(watch, QByteArray("Friendly" + QByteArray(side) + "TeamDisplayed"))
                     ->text()
                     .toStdString();
    shown.total = Field(watch, prefix + "TotalBox").toInt();
    shown.wicketsText = Field(watch, prefix + "WicketsBox");
    shown.wickets = shown.wicketsText.toInt();
    shown.balls = Field(watch, prefix + "BallsBox");
    shown.rate = Field(watch, prefix + "RunRateBox").toInt();
    for (int i = 0; i < 5; ++i) {
        const QString player = QString::number(i + 1);
        shown.names[i] = Field(watch, prefix + "NameBox" + player).toStdString();
        shown.runs[i] = Field(watch, prefix + "RunsBox" + player).toInt();
        shown.howOut[i] = Field(watch, prefix + "OutBox" + player);
    }
    for (int i = 0; i < 3; ++i) {
        const QString player = QString::number(i + 3);
        shown.bowlerWickets[i] = Field(watch, prefix + "BowlerWicketsBox" + player).toInt();
        shown.bowlerRuns[i] = Field(watch, prefix + "BowlerRunsBox" + player).toInt();
    }
    return shown;
}

// The records after a match, worked out from its scoreboard by the game's rules for beating a
// record: candidates in a fixed order, each against the record as it stands at that moment.
GameRecords Beaten(GameRecords r, const ShownSide& home, const ShownSide& away)
{
    const std::array<std::pair<const ShownSide*, const ShownSide*>, 2> innings{
        {{&home, &away}, {&away, &home}}};
    for (const auto& [bat, field] : innings) {
        if (bat->total > r.HighTotal.Runs ||
            (bat->total == r.HighTotal.Runs && bat->wickets < r.HighTotal.Wickets)) {
            r.HighTotal = {bat->total, bat->wickets, bat->team, field->team};
        }
    }
    for (const auto& [bat, field] : innings) {
        const bool completed = bat->balls == QLatin1String("80") || bat->wicketsText == "5";
        if (completed && (bat->total < r.LowTotal.Runs ||
                          (bat->total == r.LowTotal.Runs && bat->wickets > r.LowTotal.Wickets))) {
            r.LowTotal = {bat->total, bat->wickets, bat->team, field->team};
        }
    }
    for (const auto& [bat, field] : innings) {
        if (bat->rate > r.HighStrikeRate.Rate) {
            r.HighStrikeRate = {bat->rate, bat->team, field->team};
        }
    }
    for (const auto& [bat, field] : innings) {
        for (int i = 0; i < 5; ++i) {
            const int notOut = bat->howOut[i] == QLatin1String("not out") ? 1 : 0;
            const int runs = bat->runs[i];
            if ((runs == r.HighScore.Runs && notOut > r.HighScore.NotOut) ||
                runs > r.HighScore.Runs) {
                r.HighScore = {runs, notOut, bat->names[i], bat->team, field->team};
            }
        }
    }
    // Bowlers: the away side's 5, 4, 3, then the home side's; a bowler's figures are against the
    // other side, under his own side's name.
    for (const auto& [bowling, batting] : {std::pair{&away, &home}, std::pair{&home, &away}}) {
        for (int i = 2; i >= 0; --i) {
            const int w = bowling->bowlerWickets[i];
            const int runs = bowling->bowlerRuns[i];
            const tidewick::BowlingRecord candidate{w, runs, bowling->names[i + 2], bowling->team,
                                                    batting->team};
            if (w > r.BestBowling.Wickets ||
                (w == r.BestBowling.Wickets && runs < r.BestBowling.Runs)) {
                r.BestBowling = candidate;
            }
            if (w < r.WorstBowling.Wickets ||
                (w == r.WorstBowling.Wickets && runs > r.WorstBowling.Runs)) {
                r.WorstBowling = candidate;
            }
        }
    }
    return r;
}

// The records file: 26 lines in their order, each ending CR LF.
QByteArray FileOf(const GameRecords& r)
{
    QByteArrayList lines;
    const auto number = [&lines](int value) { lines << QByteArray::number(value); };
    const auto text = [&lines](const std::string& value) {
        lines << QByteArray::fromStdString(value);
    };
    for (const tidewick::TeamTotalRecord* total : {&r.HighTotal, &r.LowTotal}) {
        number(total->Runs);
        number(total->Wickets);
        text(total->Team);
        text(total->Opponent);
    }
    number(r.HighStrikeRate.Rate);
    text(r.HighStrikeRate.Team);
    text(r.HighStrikeRate.Opponent);
    number(r.HighScore.Runs);
    number(r.HighScore.NotOut);
    text(r.HighScore.Player);
    text(r.HighScore.Team);
    text(r.HighScore.Opponent);
    for (const tidewick::BowlingRecord* bowling : {&r.BestBowling, &r.WorstBowling}) {
        number(bowling->Wickets);
        number(bowling->Runs);
        text(bowling->Player);
        text(bowling->Team);
        text(bowling->Opponent);
    }
    return lines.join("\r\n") + "\r\n";
}

// The records a fresh game starts with: high ones easy to beat, a lowest total hard to beat.
const QByteArray kStartingRecords =
    "20\r\n0\r\nIndia\r\nUSA\r\n40\r\n5\r\nUSA\r\nEngland\r\n50\r\nIndia\r\nUSA\r\n"
    "5\r\n0\r\nRavi Menon\r\nIndia\r\nKenya\r\n1\r\n40\r\nJoe Bloggs\r\nEngland\r\nUSA\r\n"
    "3\r\n2\r\nTom Smith\r\nKenya\r\nNepal\r\n";

}  // namespace

class WholeGameTest : public QObject {
    Q_OBJECT

private slots:
    void AWatchedMatchFromSplashToExitAndTheRecordsItLeaves();
};

void WholeGameTest::AWatchedMatchFromSplashToExitAndTheRecordsItLeaves()
{
    QString folder;
    // The folder outlives the first run; it goes once the second has ended too.
    const auto removeFolder = qScopeGuard([&folder] {
        if (!folder.isEmpty()) {
            QDir(folder).removeRecursively();
        }
    });
    GameRecords expected;
    QByteArray expectedFile;
    {
        Game game(&kStartingRecords);
        QVERIFY(game.startupError.isEmpty());
        // Kept past this run, for the next one.
        game.scratch->setAutoRemove(false);
        folder = game.folder;
        const GameRecords before = game.state.Records;
        Windows& w = game.W();

        // The splash screen, then "&Friendly" from the main menu.
        QVERIFY(QTest::qWaitForWindowActive(w.SplashScreen));
        Key(w.SplashScreen, Qt::Key_G);
        QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
        Key(w.WelcomeMenu, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(w.ConFriendly->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w.ConFriendly));

        // India against Kenya at Great Yarmouth, watched.
        Pick(Find<QComboBox>(w.ConFriendly, "FriendlyHomeTeam"), kIndia);
        Pick(Find<QComboBox>(w.ConFriendly, "FriendlyAwayTeam"), kKenya);
        Pick(Find<QComboBox>(w.ConFriendly, "FriendlyVenue"), kGreatYarmouth);
        Click(w.ConFriendly, "NoPlayer");
        Key(w.ConFriendly, Qt::Key_P, Qt::AltModifier);
        tidewick::VenueWindow* venue = w.Venues[3];
        QTRY_VERIFY(venue->isVisible());
        QCOMPARE(venue->windowTitle(), QStringLiteral("Live from Great Yarmouth, Norfolk"));

        // A key on the venue screen starts the match.
        QVERIFY(QTest::qWaitForWindowActive(venue));
        Key(venue, Qt::Key_Space);
        QWidget* watch = w.FriendlyWatch;
        QVERIFY(watch->isVisible());
        QVERIFY(watch->windowTitle().startsWith(
            QStringLiteral("India vs Kenya from Gt Yarmouth - Attendance: ")));

        // "&Next Ball" until the result, each ball played out on the ticker to its end.
        auto* timer1 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer1"));
        auto* timer2 = w.CommDispForm->findChild<QTimer*>(QStringLiteral("Timer2"));
        QVERIFY(timer1 != nullptr && timer2 != nullptr);
        QAbstractButton* nextBall = Button(watch, "NextBall");
        QCOMPARE(nextBall->text(), QStringLiteral("&Next Ball"));
        int presses = 0;
        while (nextBall->isEnabled() && presses < 200) {
            game.clock.Advance(1237);
            Click(watch, "NextBall");
            ++presses;
            QVERIFY(w.CommDispForm->isVisible());
            QVERIFY(w.FriendlyWatch->Locked());
            matchtest::Tick(timer1);
            matchtest::Tick(timer2);
            QVERIFY(!w.CommDispForm->isVisible());
            QVERIFY(!w.FriendlyWatch->Locked());
        }
        QVERIFY(!nextBall->isEnabled());
        // Two innings of at most 80 balls each.
        QVERIFY(presses > 10 && presses <= 160);
        const QString result = Field(watch, QStringLiteral("CommentaryB"));
        QVERIFY2(result.contains(QLatin1String(" win by ")) || result == "Match Tied",
                 qPrintable(result));

        const ShownSide home = ReadSide(watch, "Home");
        const ShownSide away = ReadSide(watch, "Away");
        QCOMPARE(home.team, std::string("India"));
        QCOMPARE(away.team, std::string("Kenya"));
        expected = Beaten(before, home, away);
        expectedFile = FileOf(expected);
        // The match beat something, or the check below would prove nothing.
        QVERIFY(expected.HighTotal != before.HighTotal);

        // "&Close" is back at the configuration, its "&Main Menu" at the menu, and "E&xit" ends.
        Click(watch, "Abandon");
        QVERIFY(!watch->isVisible());
        QVERIFY(w.ConFriendly->isVisible());
        QCOMPARE(game.state.Records, expected);
        Click(w.ConFriendly, "MainMenu");
        QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
        Key(w.WelcomeMenu, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(w.SplashScreen->ProgramEnded());
        QCOMPARE(ReadAll(game.RecordsPath()), expectedFile);
    }

    // The next run in the same folder loads the records and shows them.
    Game next(folder, 48000000);
    QVERIFY(next.startupError.isEmpty());
    QCOMPARE(next.state.Records, expected);
    Windows& w = next.W();
    QVERIFY(QTest::qWaitForWindowActive(w.SplashScreen));
    Key(w.SplashScreen, Qt::Key_Return);
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    Key(w.WelcomeMenu, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(w.RecForm->isVisible());
    const auto box = [&w](const char* name) { return Find<QLineEdit>(w.RecForm, name)->text(); };
    const auto label = [&w](const char* name) { return Find<QLabel>(w.RecForm, name)->text(); };
    QCOMPARE(box("HTotVal"), QString::number(expected.HighTotal.Runs));
    QCOMPARE(box("HTotWkt"), QString::number(expected.HighTotal.Wickets));
    QCOMPARE(label("HTotTeam"),
             QString::fromStdString(expected.HighTotal.Team + " v " + expected.HighTotal.Opponent));
    QCOMPARE(box("HSRVal"), QString::number(expected.HighStrikeRate.Rate));
    QCOMPARE(box("IndVal"), QString::number(expected.HighScore.Runs) +
                                (expected.HighScore.NotOut == 1 ? "*" : ""));
    QCOMPARE(label("IndName"), QString::fromStdString(expected.HighScore.Player));
    QCOMPARE(box("HBowlWkt"), QString::number(expected.BestBowling.Wickets));
    QCOMPARE(box("HBowlRun"), QString::number(expected.BestBowling.Runs));
    QCOMPARE(label("HBowlName"), QString::fromStdString(expected.BestBowling.Player));
    QCOMPARE(box("LBowlWkt"), QString::number(expected.WorstBowling.Wickets));
    QCOMPARE(label("LBowlTeam"), QString::fromStdString(expected.WorstBowling.Team + " v " +
                                                        expected.WorstBowling.Opponent));
    QCOMPARE(box("LTotVal"), QString::number(expected.LowTotal.Runs));
}

QTEST_MAIN(WholeGameTest)
#include "test_wholegame.moc"
