// The match window's win chance, its chart and the captain's advice, on the test squads whose
// every ball is fixed: England (batting first, the player's side) make 8 off the first over and
// lose a wicket to every ball of Australia's player 4, all out for 8 off 13; Australia then score
// a run a ball off England's bowlers and win at the 9th ball. Australia are certain winners from
// the start, so every chance is known by hand.

#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

#include "app/match/WinChanceChart.h"
#include "app/match/WinChancePanel.h"
#include "core/winchance/ChanceHistory.h"
#include "gui/Text.h"
#include "match_window_support.h"

namespace {

// How long a test waits at most for the look ahead: a bound for a machine whose every core is
// busy, never a pause; each wait ends the moment its condition holds.
constexpr int kLookAheadBound = 120000;

const QString kCertainLine = QStringLiteral("Win chance: England 0%, Australia 100%, tie 0%");

class WinChanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<matchtest::Game> game_;

    void Open(int players)
    {
        game_ = std::make_unique<matchtest::Game>();
        game_->state.CurrentMatch.PlayerCount = players;
        game_->watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
    }
    QLabel* Label(const char* name) const { return game_->Find<QLabel>(name); }
    tidewick::WinChanceChart* Chart() const
    {
        return game_->Find<tidewick::WinChanceChart>("WinChanceChart");
    }
    tidewick::WinChancePanel* Panel() const
    {
        return game_->Find<tidewick::WinChancePanel>("WinChancePanel");
    }
    QString Announced() const
    {
        const QWidget* region = game_->watch->findChild<QWidget*>(QStringLiteral("Announcement"));
        return region != nullptr ? region->accessibleName() : QString();
    }
    // Presses "&Next Ball" and plays the strip's two phases out.
    void PlayBall()
    {
        QTest::mouseClick(game_->Button("NextBall"), Qt::LeftButton);
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
    }
    // Whether the chart has a chance at exactly the positions from `first` to `last`, all of
    // them 0, among those it was given.
    bool ChartHoldsZerosAt(const std::vector<std::pair<int, int>>& runs) const
    {
        const auto& points = Chart()->Points();
        if (points.size() != 161) {
            return false;
        }
        for (int position = 0; position <= 160; ++position) {
            bool expected = false;
            for (const auto& [first, last] : runs) {
                expected = expected || (position >= first && position <= last);
            }
            const auto& point = points[static_cast<std::size_t>(position)];
            if (point.has_value() != expected || (expected && *point != 0.0)) {
                qWarning("chart position %d", position);
                return false;
            }
        }
        return true;
    }

private slots:
    void cleanup() { game_.reset(); }

    void theLineGivesTheChanceBeforeTheFirstBall()
    {
        Open(1);
        QTRY_COMPARE_WITH_TIMEOUT(Label("WinChanceLine")->text(), kCertainLine, kLookAheadBound);
        QVERIFY(ChartHoldsZerosAt({{0, 0}}));
    }

    void theChartWaitsForTheStripToGo()
    {
        Open(1);
        QTRY_COMPARE_WITH_TIMEOUT(Label("WinChanceLine")->text(), kCertainLine, kLookAheadBound);
        QSignalSpy reports(Panel(), &tidewick::WinChancePanel::reportArrived);
        QTest::mouseClick(game_->Button("NextBall"), Qt::LeftButton);
        QVERIFY(game_->ticker->isVisible());
        // The first ball's chance and advice come while the strip shows, and stay out of sight.
        // The strip holds its phase while the look ahead is awaited, as it does under a box: on
        // a busy machine the wait can outlast a phase, and the strip would go on its own.
        game_->ticker->SetPaused(true);
        QTRY_VERIFY_WITH_TIMEOUT(reports.count() >= 2, kLookAheadBound);
        QVERIFY(game_->ticker->isVisible());
        QVERIFY(ChartHoldsZerosAt({{0, 0}}));
        game_->ticker->SetPaused(false);
        matchtest::Tick(game_->Timer("Timer1"));
        QVERIFY(ChartHoldsZerosAt({{0, 0}}));
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(!game_->ticker->isVisible());
        QVERIFY(ChartHoldsZerosAt({{0, 1}}));
        QCOMPARE(Label("WinChanceLine")->text(), kCertainLine);
    }

    void theChartRunsAcrossBothInnings()
    {
        Open(1);
        while (game_->Button("NextBall")->isEnabled()) {
            PlayBall();
        }
        QCOMPARE(game_->Text("CommentaryB"), QStringLiteral("Australia win by 5 wickets"));
        // Thirteen balls of England's, then nine of the chase from position 81; each chance
        // comes in its own time after its strip, so the last may still be on its way.
        QTRY_VERIFY_WITH_TIMEOUT(ChartHoldsZerosAt({{0, 13}, {81, 89}}), kLookAheadBound);
        QCOMPARE(Label("WinChanceLine")->text(), kCertainLine);
        // Nothing ever moved: no ball swung it, and no one is named for the swing.
        QCOMPARE(Label("AdviceLine")->text(), QString());
        QVERIFY(!game_->Button("Advice")->isEnabled());
    }

    void theStateOfPlayKeyReadsTheChance()
    {
        Open(1);
        QTRY_COMPARE_WITH_TIMEOUT(Label("WinChanceLine")->text(), kCertainLine, kLookAheadBound);
        QTest::keyClick(game_->watch.get(), Qt::Key_F2);
        QCOMPARE(Announced(),
                 QStringLiteral("England batting: 0 for 0 off 0 balls. ") + kCertainLine);
    }

    void theAdviceKeyAndButtonSpeakTheAdvice_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("advice");
        const QString england = QStringLiteral(
            "No batting aggression makes a real difference: your chance stays about 0%");
        QTest::newRow("one player, F3") << 1 << true << england;
        QTest::newRow("one player, the button") << 1 << false << england;
        QTest::newRow("two players, F3")
            << 2 << true
            << QStringLiteral("England: ") + england +
                   QStringLiteral(
                       "; Australia: No bowling aggression makes a real difference: "
                       "your chance stays about 100%");
    }

    void theAdviceKeyAndButtonSpeakTheAdvice()
    {
        QFETCH(int, players);
        QFETCH(bool, byKey);
        QFETCH(QString, advice);
        Open(players);
        const int before = game_->state.CurrentMatch.Side(tidewick::kHome).BatAgg;
        if (byKey) {
            QTest::keyClick(game_->watch.get(), Qt::Key_F3);
        } else {
            QTest::mouseClick(game_->Button("Advice"), Qt::LeftButton);
        }
        QTRY_COMPARE_WITH_TIMEOUT(Label("AdviceLine")->text(), advice, kLookAheadBound);
        QCOMPARE(Announced(), advice);
        // Advice never moves a box by itself.
        QCOMPARE(game_->state.CurrentMatch.Side(tidewick::kHome).BatAgg, before);
    }

    void afterTheMatchTheSwingAndThePlayerOfTheMatchAreNamed()
    {
        // Batsmen who can score make a match whose chance moves from ball to ball.
        game_ = std::make_unique<matchtest::Game>();
        for (const auto& [file, squad] : {std::pair{"England.txt", matchtest::England()},
                                          {"Australia.txt", matchtest::Australia()}}) {
            matchtest::SquadLines rated = squad;
            rated.batting = QStringList(5, QStringLiteral("35"));
            rated.bowling = QStringList(5, QStringLiteral("20"));
            matchtest::WriteSquad(game_->folder.filePath(QString::fromLatin1(file)), rated);
        }
        game_->watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
        while (game_->Button("NextBall")->isEnabled()) {
            game_->clock.Advance(1733);
            PlayBall();
        }
        const auto allIn = [this] {
            const auto& balls = Panel()->History().Balls();
            return Panel()->History().Opening().has_value() &&
                   std::all_of(balls.begin(), balls.end(), [](const auto& b) { return b.Home; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allIn(), kLookAheadBound);
        const tidewick::Match& match = game_->state.CurrentMatch;
        QVERIFY(Panel()->History().BiggestSwing().has_value());
        // The texts the core makes of the window's own history, shown once the last ball's
        // chance is in.
        QTRY_COMPARE_WITH_TIMEOUT(
            Label("AdviceLine")->text(),
            tidewick::ToQt(tidewick::BiggestSwingText(match, Panel()->History()) + ". " +
                           tidewick::PlayerOfTheMatchText(match, Panel()->History())),
            kLookAheadBound);
        QVERIFY(Label("AdviceLine")
                    ->text()
                    .startsWith(QStringLiteral("The ball that swung it most: ball ")));
        QVERIFY(Label("AdviceLine")->text().contains(QStringLiteral(". Player of the match: ")));
        // And read out to a screen reader as it comes.
        QCOMPARE(Announced(), Label("AdviceLine")->text());
        // The chart ends on the result: 100% or 0% for the home side.
        const double last = *Panel()->History().Balls().back().Home;
        QVERIFY(last == 0.0 || last == 1.0);
    }

    void aWatchedMatchHasNoAdviceToGive()
    {
        Open(0);
        QTRY_VERIFY_WITH_TIMEOUT(!Label("WinChanceLine")->text().isEmpty(), kLookAheadBound);
        // Nobody plays either side: the button is off, and its key with it.
        QVERIFY(!game_->Button("Advice")->isEnabled());
        QTest::keyClick(game_->watch.get(), Qt::Key_F3);
        QCOMPARE(Label("AdviceLine")->text(), QString());
    }
};

}  // namespace

QTEST_MAIN(WinChanceTest)
#include "test_winchance.moc"
