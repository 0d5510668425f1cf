/*
 * Checks the arithmetic behind a ball without a Match: who bowls it, how ratings and a random
 * number U become runs, how aggression spreads the factors, and how rates are cut to whole
 * numbers. U is passed in as an argument, so the formulas can be tested with exact values. Only
 * the step from value to runs takes a generator, and the tests watch its seed to see whether a
 * draw was made.
 */
#include <gtest/gtest.h>

#include "core/common/Error.h"
#include "core/common/Random.h"
#include "core/engine/BallRules.h"

namespace tidewick {
namespace {

TEST(EngineRules, EveryOverHasItsBowler)
{
    struct Case {
        int ball;
        int bowler;
    };
    // The cases take overs at their first and last balls, where an error of one in the division by
    // eight would show.
    const Case cases[] = {{1, 5},  {8, 5},  {9, 4},  {16, 4}, {17, 5}, {24, 5},
                          {25, 4}, {33, 5}, {41, 4}, {48, 4}, {49, 5}, {56, 5},
                          {57, 3}, {64, 3}, {65, 4}, {72, 4}, {73, 3}, {80, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(BowlerOfBall(c.ball), c.bowler) << "ball " << c.ball;
    }
    // Six entries let the slot number serve as the index. The three totals checked add up to 80,
    // so no ball goes to slot 1 or 2.
    int balls[6] = {};
    for (int ball = 1; ball <= 80; ++ball) {
        ++balls[BowlerOfBall(ball)];
    }
    EXPECT_EQ(balls[3], 16);
    EXPECT_EQ(balls[4], 32);
    EXPECT_EQ(balls[5], 32);
}

// Batsman 15, bowler 40, every factor 1: x = 0.6 + 3 * 1.5 * U.
TEST(EngineRules, RunsFormulaWorkedExamples)
{
    const RunsTerms terms{.BowlerRating = 40, .BatsmanRating = 15};
    struct Case {
        double u;
        double x;
        int runs;
    };
    const Case cases[] = {{0.5, 2.85, 2}, {0.1, 1.05, 1}, {0.05, 0.825, 0}};
    // The generator starts at seed 0 and a draw would move it to 1, so an unchanged seed proves
    // that none was made.
    ScriptedClock clock;
    Random random(clock);
    for (const Case& c : cases) {
        const double x = RunsValue(terms, c.u);
        EXPECT_NEAR(x, c.x, 1e-12) << "U " << c.u;
        EXPECT_EQ(RunsOffBall(x, random), c.runs) << "U " << c.u;
    }
    EXPECT_EQ(random.Seed(), 0u) << "no draw unless the value is a raw 5";
}

TEST(EngineRules, EveryTermStretchesTheRandomPartOnly)
{
    // 0.6 + 1.1 * 0.9 * 1.2 * 0.5 * 3 * 2 * 0.25 = 0.6 + 0.891
    const RunsTerms terms{.BowlerRating = 40,
                          .FactorA = 1.1,
                          .FactorB = 0.9,
                          .Difficulty = 1.2,
                          .Conditions = 0.5,
                          .BatsmanRating = 20};
    EXPECT_NEAR(RunsValue(terms, 0.25), 1.491, 1e-12);
    EXPECT_DOUBLE_EQ(RunsValue(terms, 0.0), 0.6);
    // A bowler rated 100 cancels the fixed part, 1 - 100 * 0.01 = 0, and U = 0 removes the rest
    // whatever the batsman's rating.
    EXPECT_DOUBLE_EQ(RunsValue({.BowlerRating = 100, .BatsmanRating = 50}, 0.0), 0.0);
}

TEST(EngineRules, RawFiveBecomesFourSixOrWicket)
{
    // The draw is RandomInt(3) from the generator as it stands: seed 0 advances to 1 (draw 0),
    // 1000 to 1631826825 (1631826825 * 3 / 2^32 = 1.14, draw 1), 2000 to 3263653649 (2.28, 2).
    struct Case {
        std::uint32_t seed;
        int runs;
    };
    const Case cases[] = {{0, 4}, {1000, 0}, {2000, 6}};
    ScriptedClock clock;
    Random random(clock);
    for (const Case& c : cases) {
        random.SetSeed(c.seed);
        EXPECT_EQ(RunsOffBall(5.99, random), c.runs) << "seed " << c.seed;
    }
    // Values outside 5 to just below 6 must leave the seed alone. Truncation goes toward zero, so
    // -0.9 becomes 0 and -1.5 becomes -1, not -2.
    random.SetSeed(0);
    EXPECT_EQ(RunsOffBall(4.99, random), 4);
    EXPECT_EQ(RunsOffBall(6.0, random), 6);
    EXPECT_EQ(RunsOffBall(7.5, random), 7);
    EXPECT_EQ(RunsOffBall(-0.9, random), 0);
    EXPECT_EQ(RunsOffBall(-1.5, random), -1);
    EXPECT_EQ(random.Seed(), 0u);
}

TEST(EngineRules, HugeRunsValueRaisesInsteadOfWrapping)
{
    ScriptedClock clock;
    Random random(clock);
    // 3e9 exceeds the largest 32-bit int, 2147483647, and a plain cast of such a double is
    // undefined in C++.
    EXPECT_THROW(RunsOffBall(3e9, random), Error);
}

TEST(EngineRules, AggressionFactorsSpreadAroundOne)
{
    struct Case {
        double aggression;
        double u;
        double bat;
        double bowl;
    };
    // The batting factor is 1 + aggression * (2U - 1) / 100, and the bowling factor has twice that
    // spread. Aggression 10 with U = 0.75 gives 1 + 10 * 0.5 / 100 = 1.05 and 1.1.
    const Case cases[] = {{1, 0.0, 0.99, 0.98},   {20, 0.0, 0.8, 0.6},
                          {10, 0.5, 1.0, 1.0},    {10, 0.75, 1.05, 1.1},
                          {5, 0.25, 0.975, 0.95}, {20, 0.9999999, 1.19999996, 1.39999992}};
    for (const Case& c : cases) {
        EXPECT_NEAR(BatFactor(c.aggression, c.u), c.bat, 1e-12) << c.aggression << " " << c.u;
        EXPECT_NEAR(BowlFactor(c.aggression, c.u), c.bowl, 1e-12) << c.aggression << " " << c.u;
    }
}

TEST(EngineRules, RatesTruncateTowardZero)
{
    EXPECT_EQ(StrikeRateOf(7, 3), 233);
    EXPECT_EQ(StrikeRateOf(0, 5), 0);
    // 29 needed off the 50 balls left after ball 30: 0.58 * 100 is just below 58 in doubles.
    EXPECT_EQ(RequiredStrikeRateOf(29, 30), 57);
    EXPECT_EQ(RequiredStrikeRateOf(1, 79), 100);
    // The second argument is the balls already bowled: 80 - 77 = 3 are left, and 10 / 3 * 100 =
    // 333.3. With -5 needed the result is -166, where rounding down would give -167.
    EXPECT_EQ(RequiredStrikeRateOf(10, 77), 333);
    EXPECT_EQ(RequiredStrikeRateOf(-5, 77), -166);
}

}  // namespace
}  // namespace tidewick
