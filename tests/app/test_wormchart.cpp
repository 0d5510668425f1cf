// The worm window: captions on activation, the axes, each side's worm and wicket marks at the
// pixels the chart's geometry puts them, and the clearing of the plotting area.

#include <QtTest>

#include <QPushButton>

#include <initializer_list>

#include "core/engine/Match.h"
#include "match_window_support.h"

namespace {

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kLime(0, 255, 0);

void SetWorm(tidewick::Match& match, int side, std::initializer_list<int> runs)
{
    auto& worm = match.Worm[static_cast<std::size_t>(side)];
    int ball = 0;
    for (int r : runs) {
        worm[static_cast<std::size_t>(++ball)] = r;
    }
    match.Side(side).Balls = ball;
}

}  // namespace

class WormChartTest : public QObject {
    Q_OBJECT

private:
    // What the window shows, as painted.
    QColor Shown(int x, int y) const { return game_->worm->grab().toImage().pixelColor(x, y); }
    QColor Background() const { return game_->worm->palette().color(QPalette::Window); }
    void Open()
    {
        game_->worm->show();
        game_->worm->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_->worm.get()));
    }
    void Press(const char* button) { QTest::mouseClick(game_->Button(button), Qt::LeftButton); }

    std::unique_ptr<matchtest::Game> game_;

private slots:
    void init() { game_ = std::make_unique<matchtest::Game>(); }
    void cleanup() { game_.reset(); }

    void windowFrame()
    {
        tidewick::WormWindow& worm = *game_->worm;
        QCOMPARE(worm.windowTitle(), QStringLiteral("Worm Charts - Team Scoring Rates"));
        QCOMPARE(worm.size(), QSize(492, 371));
        QCOMPARE(worm.minimumSize(), worm.maximumSize());
        QVERIFY(worm.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(Background(), QApplication::palette().color(QPalette::Button));
        QCOMPARE(game_->Button("HomeTeam")->text(), QStringLiteral("&Home Team"));
        QCOMPARE(game_->Button("AwayTeam")->text(), QStringLiteral("&Away Team"));
        QCOMPARE(game_->Button("Reset")->text(), QStringLiteral("&Clear Graph"));
    }

    void activationNamesTheSidesAndDrawsTheAxes()
    {
        Open();
        QTRY_COMPARE(game_->Button("HomeTeam")->text(), QStringLiteral("England"));
        QCOMPARE(game_->Button("AwayTeam")->text(), QStringLiteral("Australia"));
        QCOMPARE(Shown(90, 200), kBlack);   // vertical axis
        QCOMPARE(Shown(90, 101), kBlack);   // its top end
        QCOMPARE(Shown(300, 300), kBlack);  // horizontal axis
        QCOMPARE(Shown(409, 300), kBlack);  // its far end, ball 80
        QCOMPARE(Shown(250, 200), Background());
        QCOMPARE(Shown(90, 90), Background());
        QCOMPARE(Shown(420, 300), Background());
    }

    void homeWormFollowsTheRunsWithAMarkAtTheWicket()
    {
        // 4, 6, a wicket, 1: points (94,296), (98,290), (102,290) marked, (106,289). The 50 lies
        // beyond the balls box and must not be drawn.
        SetWorm(game_->state.CurrentMatch, tidewick::kHome, {4, 6, 0, 1, 50});
        game_->state.CurrentMatch.Side(tidewick::kHome).Balls = 4;
        Open();
        Press("HomeTeam");
        QCOMPARE(Shown(92, 298), kBlue);  // the first segment, off the axis
        QCOMPARE(Shown(96, 293), kBlue);
        QCOMPARE(Shown(100, 290), kBlue);  // the flat wicket ball
        QCOMPARE(Shown(104, 290), kBlue);
        QCOMPARE(Shown(102, 280), kRed);  // mark from 287 up to 270
        QCOMPARE(Shown(102, 272), kRed);
        QCOMPARE(Shown(102, 264), Background());
        QCOMPARE(Shown(108, 264), Background());  // no fifth segment
        QCOMPARE(Shown(91, 299), kBlack);         // the axes are drawn over the worm's start
        QCOMPARE(Shown(90, 200), kBlack);

        const QImage once = game_->worm->Chart();
        Press("HomeTeam");
        QCOMPARE(game_->worm->Chart(), once);
    }

    void awayWormOverTheHomeWorm()
    {
        SetWorm(game_->state.CurrentMatch, tidewick::kHome, {4, 6, 0, 1});
        SetWorm(game_->state.CurrentMatch, tidewick::kAway, {4, 0});
        Open();
        Press("HomeTeam");
        Press("AwayTeam");
        QCOMPARE(Shown(92, 298), kYellow);  // same first segment, drawn over in yellow
        QCOMPARE(Shown(96, 296), kYellow);  // the away wicket ball, flat at 296
        QCOMPARE(Shown(98, 285), kLime);    // its mark, 293 up to 276
        QCOMPARE(Shown(102, 280), kRed);    // the home mark stays
        QCOMPARE(Shown(104, 290), kBlue);   // and the home worm beyond the away one
        QCOMPARE(Shown(90, 200), kBlack);
    }

    void sideThatHasNotBattedDrawsOnlyTheAxes()
    {
        SetWorm(game_->state.CurrentMatch, tidewick::kAway, {6, 6, 6});
        game_->state.CurrentMatch.Side(tidewick::kAway).Balls = 0;
        Open();
        const QImage before = game_->worm->Chart();
        Press("AwayTeam");
        QCOMPARE(game_->worm->Chart(), before);
    }

    void clearGraphWipesThePlottingAreaAndKeepsWhatRoseAboveIt()
    {
        // Six a ball: the worm passes y = 95 after ball 34 and ends at (250, 60).
        tidewick::Match& match = game_->state.CurrentMatch;
        auto& worm = match.Worm[tidewick::kHome];
        for (int ball = 1; ball <= 40; ++ball) {
            worm[static_cast<std::size_t>(ball)] = 6;
        }
        match.Side(tidewick::kHome).Balls = 40;
        Open();
        Press("HomeTeam");
        QCOMPARE(Shown(128, 243), kBlue);
        QCOMPARE(Shown(248, 63), kBlue);
        Press("Reset");
        QCOMPARE(Shown(128, 243), Background());
        QCOMPARE(Shown(248, 63), kBlue);
        QCOMPARE(Shown(90, 200), kBlack);
        QCOMPARE(Shown(300, 300), kBlack);
        // The drawing is kept, so covering and repainting the window does not lose it.
        game_->worm->repaint();
        QCOMPARE(Shown(248, 63), kBlue);
    }
};

QTEST_MAIN(WormChartTest)
#include "test_wormchart.moc"
