// The win chance's chart in the worm window, on the test squads whose every ball is fixed (see
// test_winchance.cpp): Australia are certain winners from the first ball, so the home side's
// chance is 0 at every position the chart has been given. The worm window is handed the chart
// by the match window as the match window shows it, and never looks at the match window.

#include <QSignalSpy>
#include <QtTest>

#include <QLabel>

#include <utility>
#include <vector>

#include "app/match/WinChanceChart.h"
#include "app/match/WinChancePanel.h"
#include "gui/access/Accessibility.h"
#include "match_window_support.h"

namespace {

// How long a test waits at most for the look ahead: a bound for a machine whose every core is
// busy, never a pause; each wait ends the moment its condition holds.
constexpr int kLookAheadBound = 120000;

// The chance 0 at exactly the positions of `runs` (first to last, both included), nothing
// elsewhere.
tidewick::ChancePoints ZerosAt(const std::vector<std::pair<int, int>>& runs)
{
    tidewick::ChancePoints points(tidewick::WinChanceChart::kBallsAcross + 1);
    for (const auto& [first, last] : runs) {
        for (int position = first; position <= last; ++position) {
            points[static_cast<std::size_t>(position)] = 0.0;
        }
    }
    return points;
}

class WormChanceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<matchtest::Game> game_;

    void Open()
    {
        game_ = std::make_unique<matchtest::Game>();
        game_->watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
    }
    void OpenWorms()
    {
        QTest::mouseClick(game_->Button("Worm"), Qt::LeftButton);
        QTRY_VERIFY(game_->worm->isVisible());
    }
    tidewick::WinChanceChart* WormChart() const
    {
        return game_->worm->findChild<tidewick::WinChanceChart*>(QStringLiteral("WinChanceChart"));
    }
    tidewick::WinChanceChart* MatchChart() const
    {
        return game_->watch->findChild<tidewick::WinChanceChart*>(QStringLiteral("WinChanceChart"));
    }
    QString Caption() const
    {
        return game_->worm->findChild<QLabel*>(QStringLiteral("WinChanceCaption"))->text();
    }
    // Presses "&Next Ball" and plays the strip's two phases out.
    void PlayBall()
    {
        QTest::mouseClick(game_->Button("NextBall"), Qt::LeftButton);
        matchtest::Tick(game_->Timer("Timer1"));
        matchtest::Tick(game_->Timer("Timer2"));
    }

private slots:
    void cleanup() { game_.reset(); }

    // Under the worms' axis and beside "&Clear Graph", inside the window's own size, where no
    // worm and no wicket mark is ever drawn and where "&Clear Graph" does not wipe.
    void theChartStandsUnderTheWormsInTheWindowsOwnSize()
    {
        Open();
        tidewick::WormWindow& worm = *game_->worm;
        QCOMPARE(worm.size(), QSize(492, 371));
        tidewick::WinChanceChart* chart = WormChart();
        QVERIFY(chart != nullptr);
        QVERIFY(chart->isVisibleTo(&worm));
        QVERIFY(MatchChart() != chart);
        const QRect place = chart->geometry();
        QVERIFY(worm.rect().contains(place));
        // The horizontal axis is 3 pixels wide along y = 300.
        QVERIFY(place.top() > 301);
        QVERIFY(!place.intersects(game_->Button("Reset")->geometry()));
        QVERIFY(place.width() >= 2 * tidewick::WinChanceChart::kBallsAcross);
        QLabel* caption = worm.findChild<QLabel*>(QStringLiteral("WinChanceCaption"));
        QVERIFY(caption->isVisibleTo(&worm));
        QVERIFY(caption->geometry().top() > 301);
        QVERIFY(caption->geometry().bottom() < place.top());
        // The look ahead runs on threads of its own, so the opening estimate may be in already.
        const QString said = Caption();
        QVERIFY2(said == QStringLiteral("Win chance: England") ||
                     said == QStringLiteral("Win chance: England 0%"),
                 qPrintable(said));
    }

    void aScreenReaderNamesAndDescribesTheChart()
    {
        Open();
        tidewick::DescribeWindow(game_->worm.get(),
                                 {QStringLiteral("England"), QStringLiteral("Australia")});
        QCOMPARE(WormChart()->accessibleName(), QStringLiteral("Win chance chart"));
        QCOMPARE(WormChart()->accessibleDescription(),
                 QStringLiteral("The home side's chance after every ball of both innings, as "
                                "the match window shows it"));
    }

    // A point per ball shown, the same as the match window's, and none for a ball whose strip
    // is still up: the chance would tell the ball's outcome before its phrase.
    void theChartChangesWhenTheStripGoesAndNotBefore()
    {
        Open();
        OpenWorms();
        QTRY_COMPARE_WITH_TIMEOUT(WormChart()->Points(), ZerosAt({{0, 0}}), kLookAheadBound);
        QCOMPARE(Caption(), QStringLiteral("Win chance: England 0%"));
        auto* panel = game_->watch->findChild<tidewick::WinChancePanel*>();
        QSignalSpy reports(panel, &tidewick::WinChancePanel::reportArrived);
        QTest::mouseClick(game_->Button("NextBall"), Qt::LeftButton);
        QVERIFY(game_->ticker->isVisible());
        // The strip holds its phase while the look ahead is awaited: on a busy machine the wait
        // could outlast a phase, and the strip would go on its own.
        game_->ticker->SetPaused(true);
        QTRY_VERIFY_WITH_TIMEOUT(reports.count() >= 2, kLookAheadBound);
        QCOMPARE(WormChart()->Points(), ZerosAt({{0, 0}}));
        game_->ticker->SetPaused(false);
        matchtest::Tick(game_->Timer("Timer1"));
        QCOMPARE(WormChart()->Points(), ZerosAt({{0, 0}}));
        matchtest::Tick(game_->Timer("Timer2"));
        QVERIFY(!game_->ticker->isVisible());
        QCOMPARE(WormChart()->Points(), ZerosAt({{0, 1}}));
        QCOMPARE(WormChart()->Points(), MatchChart()->Points());
    }

    // Hidden, the window still takes every chart the match window shows, and opens on the
    // chart so far: both innings, each at its own half.
    void aWindowOpenedMidMatchShowsTheBallsSoFar()
    {
        Open();
        QVERIFY(!game_->worm->isVisible());
        // England are all out off 13 balls; three of the chase follow from position 81.
        for (int ball = 0; ball < 16; ++ball) {
            PlayBall();
        }
        QTRY_COMPARE_WITH_TIMEOUT(MatchChart()->Points(), ZerosAt({{0, 13}, {81, 83}}),
                                  kLookAheadBound);
        QVERIFY(!game_->worm->isVisible());
        OpenWorms();
        QCOMPARE(WormChart()->Points(), ZerosAt({{0, 13}, {81, 83}}));
        QCOMPARE(Caption(), QStringLiteral("Win chance: England 0%"));
        // "&Clear Graph" is for the worms: the chance is the match's, and stays.
        QTest::mouseClick(game_->Button("Reset"), Qt::LeftButton);
        QCOMPARE(WormChart()->Points(), ZerosAt({{0, 13}, {81, 83}}));
    }

    // Read beside the match, the worm charts keep the state-of-play key: it reads the score and
    // the chance where the keyboard is, as it does in the match window.
    void theStateOfPlayKeyReadsTheChanceFromTheWorms()
    {
        Open();
        game_->watch->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->watch.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!WormChart()->Points().empty(), kLookAheadBound);
        QTest::keyClick(game_->watch.get(), Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(game_->worm->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(game_->worm.get()));
        QTest::keyClick(game_->worm.get(), Qt::Key_F2);
        const QWidget* region = game_->worm->findChild<QWidget*>(QStringLiteral("Announcement"));
        QVERIFY(region != nullptr);
        QCOMPARE(region->accessibleName(),
                 QStringLiteral("England batting: 0 for 0 off 0 balls. Win chance: England 0%, "
                                "Australia 100%, tie 0%"));
    }

    // The chart is the match's: closing the match and starting the next one starts it again.
    void theNextMatchStartsTheChartAgain()
    {
        Open();
        PlayBall();
        QTRY_COMPARE_WITH_TIMEOUT(WormChart()->Points(), ZerosAt({{0, 1}}), kLookAheadBound);
        QVERIFY(game_->watch->close());
        game_->watch->show();
        QVERIFY(QTest::qWaitForWindowExposed(game_->watch.get()));
        QTRY_COMPARE_WITH_TIMEOUT(WormChart()->Points(), ZerosAt({{0, 0}}), kLookAheadBound);
    }
};

}  // namespace

QTEST_MAIN(WormChanceTest)
#include "test_wormchance.moc"
