#include <gtest/gtest.h>

#include "core/setup/Options.h"

namespace tidewick {
namespace {

// A run in which the bars never move plays exactly as one in which they were moved to where they
// start, so the window can show the defaults while the values stay 0.
TEST(Options, TheBarsStartWhereUntouchedOptionsAlreadyPlay)
{
    const Options untouched;
    EXPECT_EQ(untouched.TickerPhaseMs(), 1800);

    Options moved;
    moved.SetDifficulty(kDifficultyRange.Default);
    moved.SetCommentarySpeed(kSpeedRange.Default);
    EXPECT_NEAR(moved.HomeLevelFactor, 1.0, 1e-12);
    EXPECT_NEAR(moved.AwayLevelFactor, 1.0, 1e-12);
    EXPECT_EQ(moved.TickerPhaseMs(), untouched.TickerPhaseMs());
}

TEST(Options, EachEndOfTheBars)
{
    struct Case {
        int level;
        double home, away;
        int speed, phaseMs;
    };
    for (const Case& c : {Case{kDifficultyRange.Minimum, 1.18, 0.82, kSpeedRange.Minimum, 500},
                          Case{kDifficultyRange.Maximum, 0.8, 1.2, kSpeedRange.Maximum, 3000}}) {
        Options o;
        o.SetDifficulty(c.level);
        o.SetCommentarySpeed(c.speed);
        EXPECT_EQ(o.DifficultyLevel, c.level);
        EXPECT_NEAR(o.HomeLevelFactor, c.home, 1e-12) << c.level;
        EXPECT_NEAR(o.AwayLevelFactor, c.away, 1e-12) << c.level;
        EXPECT_EQ(o.TickerPhaseMs(), c.phaseMs) << c.speed;
    }
}

}  // namespace
}  // namespace tidewick
