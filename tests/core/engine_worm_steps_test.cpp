/*
 * Checks how a side's ball-by-ball runs become the steps of its worm: the ball number, the running
 * total and the wicket mark. Each test fills a fresh Match by hand through SetWorm, without
 * bowling a ball, and compares what WormSteps returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/engine/Match.h"
#include "core/engine/WormSteps.h"

namespace tidewick {
namespace {

void SetWorm(Match& match, int side, const std::vector<double>& runs, int balls)
{
    auto& worm = match.Worm[static_cast<std::size_t>(side)];
    // Balls count from 1, so slot 0 stays as it was. `runs` may be longer than `balls`, which is
    // how a test leaves records beyond the box.
    for (std::size_t ball = 1; ball <= runs.size(); ++ball) {
        worm[ball] = runs[ball - 1];
    }
    match.Side(side).Balls = balls;
}

TEST(WormSteps, RunningTotalWithAWicketOnEveryBallOfNoRuns)
{
    Match match;
    SetWorm(match, kHome, {4, 0, 6, 1, 0}, 5);
    const std::vector<WormStep> expected{
        {1, 4, false}, {2, 4, true}, {3, 10, false}, {4, 11, false}, {5, 11, true}};
    EXPECT_EQ(WormSteps(match, kHome), expected);
    EXPECT_TRUE(WormSteps(match, kAway).empty()) << "a side that has not batted has no worm";
}

// Records beyond the balls box are left from an earlier match and are not part of this worm.
TEST(WormSteps, OnlyTheBallsTheBoxShowsCount)
{
    Match match;
    SetWorm(match, kAway, {2, 3, 6, 6, 6}, 2);
    const std::vector<WormStep> expected{{1, 2, false}, {2, 5, false}};
    EXPECT_EQ(WormSteps(match, kAway), expected);
}

TEST(WormSteps, AFullInningsEndsOnBallEighty)
{
    Match match;
    SetWorm(match, kHome, std::vector<double>(80, 2.0), 80);
    const std::vector<WormStep> steps = WormSteps(match, kHome);
    ASSERT_EQ(steps.size(), 80u);
    EXPECT_EQ(steps.back(), (WormStep{80, 160, false}));
}

}  // namespace
}  // namespace tidewick
