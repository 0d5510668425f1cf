#include <gtest/gtest.h>

#include "core/winchance/ChanceHistory.h"
#include "engine_support.h"

namespace tidewick {
namespace {

using testing::PreparedMatch;

ChanceBall Ball(int batting, int ball, int batsman, int bowler, std::optional<double> home)
{
    return {batting, ball, batsman, bowler, home};
}

// From 50%: England's first ball to 60%, the second to 30%; Australia's first to 35%, the second
// to 10%. In points of each side's chance: Abbott +10 - 30 = -20; Jones, who bowled both,
// -10 + 30 = +20; Fox -5; Evans, who bowled to Australia, +5 - 25 = -20; Gray +25.
ChanceHistory WorkedMatch()
{
    ChanceHistory history;
    history.SetOpening(0.5);
    history.AddBall(Ball(kHome, 1, 1, 5, 0.6));
    history.AddBall(Ball(kHome, 2, 1, 5, 0.3));
    history.AddBall(Ball(kAway, 1, 1, 5, 0.35));
    history.AddBall(Ball(kAway, 2, 2, 5, 0.1));
    return history;
}

TEST(ChanceHistory, SharesOfTheSwingByBatsmanAndBowler)
{
    const ChanceHistory history = WorkedMatch();
    struct Expected {
        int Side;
        int Player;
        double Points;
    };
    const Expected expected[] = {{kHome, 1, -20}, {kAway, 5, 20}, {kAway, 1, -5},
                                 {kHome, 5, -20}, {kAway, 2, 25}, {kHome, 3, 0}};
    const std::vector<SwingShare> shares = history.Shares();
    ASSERT_EQ(shares.size(), 10u);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.Side * 10 + e.Player);
        const SwingShare& share = shares[static_cast<std::size_t>(e.Side * 5 + e.Player - 1)];
        EXPECT_EQ(share.Side, e.Side);
        EXPECT_EQ(share.Player, e.Player);
        EXPECT_NEAR(share.Points, e.Points, 1e-9);
    }
    ASSERT_TRUE(history.PlayerOfTheMatch());
    EXPECT_EQ(history.PlayerOfTheMatch()->Side, kAway);
    EXPECT_EQ(history.PlayerOfTheMatch()->Player, 2);
}

TEST(ChanceHistory, TheBiggestSwingAndItsTexts)
{
    const ChanceHistory history = WorkedMatch();
    ASSERT_TRUE(history.BiggestSwing());
    EXPECT_EQ(*history.BiggestSwing(), 1u);
    const Match match = PreparedMatch();
    EXPECT_EQ(BiggestSwingText(match, history),
              "The ball that swung it most: ball 2 of England's innings, Jones to Abbott, "
              "England's chance from 60% to 30%");
    EXPECT_EQ(PlayerOfTheMatchText(match, history),
              "Player of the match: Greg Gray (Australia), 25 points of swing");
}

TEST(ChanceHistory, BallsWithoutAChanceCountForNothing)
{
    ChanceHistory history;
    EXPECT_FALSE(history.BiggestSwing());
    EXPECT_FALSE(history.PlayerOfTheMatch());
    EXPECT_EQ(PlayerOfTheMatchText(PreparedMatch(), history), "");
    // The opening is unknown and the second ball's estimate never came: only the third ball
    // has a chance on either side of it.
    history.AddBall(Ball(kHome, 1, 1, 5, 0.9));
    const std::size_t second = history.AddBall(Ball(kHome, 2, 1, 5, std::nullopt));
    history.AddBall(Ball(kHome, 3, 1, 5, 0.2));
    history.AddBall(Ball(kHome, 4, 1, 5, 0.3));
    EXPECT_EQ(*history.BiggestSwing(), 3u);
    EXPECT_NEAR(history.Shares()[0].Points, 10, 1e-9);
    // Once it comes, the third ball swings 70 points.
    history.SetChance(second, 0.9);
    EXPECT_EQ(*history.BiggestSwing(), 2u);
    EXPECT_NEAR(history.Shares()[0].Points, -60, 1e-9);
    history.Clear();
    EXPECT_TRUE(history.Balls().empty());
    // A match settled before its first ball never swings.
    history.SetOpening(1.0);
    history.AddBall(Ball(kAway, 1, 1, 5, 1.0));
    EXPECT_FALSE(history.BiggestSwing());
    EXPECT_FALSE(history.PlayerOfTheMatch());
    history.Clear();
    EXPECT_FALSE(history.Opening());
}

TEST(ChanceHistory, TheBallBowledIsReadFromThePress)
{
    struct Case {
        const char* Name;
        int BallsBefore;
        int Ball;
        int Bowler;
        int BattingAfter;
    };
    // Player 5 opens; the 80th ball is player 3's and closes the innings, when the away side
    // goes in, yet the ball was still England's.
    const Case cases[] = {{"first ball", 0, 1, 5, kHome}, {"last ball", 79, 80, 3, kAway}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Match before = PreparedMatch();
        testing::SetInnings(before, kHome, c.BallsBefore, 0, 0);
        testing::SetBowlersForRuns(before, kAway, 1);
        Match after = before;
        testing::PressAt(after, 1000);
        const ChanceBall ball = BallBowled(before, after);
        EXPECT_EQ(ball.BattingSide, kHome);
        EXPECT_EQ(ball.Ball, c.Ball);
        EXPECT_EQ(ball.Batsman, 1);
        EXPECT_EQ(ball.Bowler, c.Bowler);
        EXPECT_EQ(after.BattingSide, c.BattingAfter);
        EXPECT_FALSE(ball.Home);
    }
}

}  // namespace
}  // namespace tidewick
