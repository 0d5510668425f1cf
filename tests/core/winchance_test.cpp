/*
 * Checks the win-chance estimate, the captain's advice built on it and the texts that show both.
 * Match states made by hand go to EstimateChances and Advise, which play them out on a
 * RolloutWorkers pool with a given count and seed. Chase and KnownCases make states with only one
 * possible end, so their figures can be checked exactly. OpenChase makes one whose end is open,
 * for tests that compare runs with each other. Beneath these, the seed of a state, the press times
 * and the pool are tested by themselves.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/winchance/Advice.h"
#include "core/winchance/ChanceText.h"
#include "core/winchance/PressTimes.h"
#include "core/winchance/Rollout.h"
#include "core/winchance/RolloutWorkers.h"
#include "core/winchance/WinChance.h"
#include "engine_support.h"

namespace tidewick {
namespace {

using testing::PreparedMatch;
using testing::SetBowlersForRuns;
using testing::SetInnings;

// Home batted first and made `made` off 80 balls, all out or not; the away side is at `balls`,
// `wickets` down for `total`, and every ball to it scores `runsPerBall` (0 is a wicket), as the
// batting rating of 0 fixes.
Match Chase(int made, int balls, int wickets, int total, int runsPerBall)
{
    Match match = PreparedMatch();
    SetInnings(match, kHome, 80, 2, made);
    SetInnings(match, kAway, balls, wickets, total);
    // One more than the other side made, so a chase that ends on `made` is level. With 40 made the
    // target is 41: ending on 40 is a tie and ending on 38 a defeat.
    match.TargetScore = made + 1;
    SetBowlersForRuns(match, kHome, runsPerBall);
    return match;
}

// One state with the end it must reach. Expected lists the home, away and tie shares in that
// order, so {0, 1, 0} is a certain away win.
struct KnownCase {
    const char* Name;
    Match State;
    WinChances Expected;
};

// States whose end follows from the rules alone: a decided match, or bowlers whose every ball
// is fixed.
std::vector<KnownCase> KnownCases()
{
    std::vector<KnownCase> cases;
    {
        // 41 needed, reached with 40 balls to spare: the chase is won and nothing is bowled.
        Match won = Chase(40, 40, 1, 41, 1);
        won.NextBallEnabled = false;
        won.ChaseWon = true;
        cases.push_back({"target already passed", won, {0, 1, 0}});
    }
    {
        // Out of balls 3 short.
        Match short3 = Chase(40, 80, 2, 38, 1);
        short3.NextBallEnabled = false;
        cases.push_back({"chase out of balls", short3, {1, 0, 0}});
    }
    // Every ball a wicket: the four left fall in four balls with 20 still wanted.
    cases.push_back({"wickets run out short of the target", Chase(40, 30, 1, 21, 0), {1, 0, 0}});
    // 4 a ball from 25 wanting 16 more: four balls reach 41.
    cases.push_back({"fours reach the target", Chase(40, 10, 0, 25, 4), {0, 1, 0}});
    // 1 a ball for the last 10 balls from 30 makes 40: level.
    cases.push_back({"singles finish level", Chase(40, 70, 0, 30, 1), {0, 0, 1}});
    {
        // Home at 75 balls for 50 with singles to come ends on 55; the away batsmen then lose a
        // wicket every ball and are all out for 0.
        Match first = PreparedMatch();
        // SetBowlersForRuns takes the side that bowls. Australia's bowlers give one a ball, so the
        // five balls left take England from 50 to 55. England's take a wicket a ball, so the chase
        // of 56 ends after five balls.
        SetInnings(first, kHome, 75, 0, 50);
        SetBowlersForRuns(first, kAway, 1);
        SetBowlersForRuns(first, kHome, 0);
        cases.push_back({"first innings to the end of the chase", first, {1, 0, 0}});
    }
    {
        // The same with the computer steering both sides: its aggression cannot move a ball
        // whose runs the bowler alone fixes.
        Match watched = PreparedMatch();
        watched.PlayerCount = 0;
        SetInnings(watched, kHome, 75, 0, 50);
        SetBowlersForRuns(watched, kAway, 1);
        SetBowlersForRuns(watched, kHome, 0);
        cases.push_back({"steered sides", watched, {1, 0, 0}});
    }
    return cases;
}

TEST(WinChanceEstimate, StatesWithAKnownEnd)
{
    // Neither the 500 play-outs nor the seed 7 can matter here: all play-outs of such a state end
    // alike, so the shares are exactly 0 or 1 and need no tolerance.
    RolloutWorkers workers(2);
    for (const KnownCase& known : KnownCases()) {
        SCOPED_TRACE(known.Name);
        const auto chances = EstimateChances(known.State, {500, 7}, workers);
        ASSERT_TRUE(chances.has_value());
        EXPECT_DOUBLE_EQ(chances->Home, known.Expected.Home);
        EXPECT_DOUBLE_EQ(chances->Away, known.Expected.Away);
        EXPECT_DOUBLE_EQ(chances->Tie, known.Expected.Tie);
    }
}

TEST(WinChanceEstimate, PlayOutEndsWhereTheRulesSay)
{
    // Singles from 70 balls for 30: the chase ends level on 40 at ball 80.
    Match match = Chase(40, 70, 0, 30, 1);
    EXPECT_EQ(PlayOut(match, 3), MatchOutcome::Tie);
    EXPECT_EQ(match.Side(kAway).Balls, 80);
    EXPECT_EQ(match.Side(kAway).Total, 40);
    EXPECT_FALSE(match.NextBallEnabled);
}

// A chase with real ratings, where the outcome is open.
Match OpenChase()
{
    // Batting ratings fall from 40 to 24 down the order and bowling ratings rise from 20 to 40.
    // The chase stands at 55 for 2 after 40 balls and wants 121: 66 more off 40 balls with three
    // wickets left.
    Match match = PreparedMatch();
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t player = 0; player < 5; ++player) {
            match.Squads[side].BatRating[player] = 40 - 4.0 * static_cast<double>(player);
            match.Squads[side].BowlRating[player] = 20 + 5.0 * static_cast<double>(player);
        }
    }
    match.PlayerCount = 1;
    SetInnings(match, kHome, 80, 3, 120);
    SetInnings(match, kAway, 40, 2, 55);
    match.TargetScore = 121;
    return match;
}

TEST(WinChanceEstimate, SameStateAndSeedGiveTheSameFigures)
{
    // The figures are compared for exact equality, since one seed must give one set of play-outs
    // whatever the thread count. If the threads drew random numbers from one shared stream, one
    // worker and three could disagree.
    RolloutWorkers one(1);
    RolloutWorkers three(3);
    const Match state = OpenChase();
    const auto first = EstimateChances(state, {3000, 99}, one);
    const auto again = EstimateChances(state, {3000, 99}, one);
    const auto threaded = EstimateChances(state, {3000, 99}, three);
    ASSERT_TRUE(first && again && threaded);
    EXPECT_EQ(first->Home, again->Home);
    EXPECT_EQ(first->Tie, again->Tie);
    // However the blocks fall to the threads.
    EXPECT_EQ(first->Home, threaded->Home);
    EXPECT_EQ(first->Away, threaded->Away);
    // An open state: neither side certain, and the three shares make the whole.
    EXPECT_GT(first->Home, 0.0);
    EXPECT_GT(first->Away, 0.0);
    EXPECT_DOUBLE_EQ(first->Home + first->Away + first->Tie, 1.0);
}

TEST(WinChanceEstimate, AnotherSeedIsAnotherSampleOfTheSameChance)
{
    RolloutWorkers workers(2);
    const Match state = OpenChase();
    const auto a = EstimateChances(state, {4000, 1}, workers);
    const auto b = EstimateChances(state, {4000, 2}, workers);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->Home, b->Home);
    // Two samples of 4,000 differ by more than 5 points far less than once in a million.
    EXPECT_NEAR(a->Home, b->Home, 0.05);
}

TEST(WinChanceEstimate, LeavesTheStateAsItWas)
{
    RolloutWorkers workers(2);
    const Match state = OpenChase();
    // PlayOut changes the match it is given, so the estimate has to work on copies. Had it played
    // on this one, the away side would have moved on from 40 balls and 55 runs.
    Match copy = state;
    ASSERT_TRUE(EstimateChances(copy, {400, 5}, workers));
    EXPECT_EQ(copy.Side(kAway).Balls, 40);
    EXPECT_EQ(copy.Side(kAway).Total, 55);
    EXPECT_EQ(copy.BattingSide, kAway);
    EXPECT_TRUE(copy.NextBallEnabled);
}

TEST(WinChanceEstimate, AStopAbandonsIt)
{
    RolloutWorkers workers(2);
    // Raised before the calls, so the test does not depend on timing. An abandoned estimate gives
    // no value at all, rather than the shares of the play-outs finished so far.
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(EstimateChances(OpenChase(), {1000, 5}, workers, &stop).has_value());
    EXPECT_FALSE(Advise(OpenChase(), kAway, {1000, 5}, workers, &stop).has_value());
}

TEST(WinChanceEstimate, SeedOfStateFollowsTheScoreboard)
{
    const Match a = OpenChase();
    EXPECT_EQ(SeedOfState(a), SeedOfState(OpenChase()));
    // Each entry changes a single figure of a fresh state, and each must move the seed: the
    // batting side's balls, total and wickets, the other side's total, and the aggression in use
    // on either side. Lambdas without captures convert to plain function pointers, which lets one
    // list hold them.
    for (const auto change : std::vector<void (*)(Match&)>{
             [](Match& m) { ++m.Side(kAway).Balls; }, [](Match& m) { ++m.Side(kAway).Total; },
             [](Match& m) { ++m.Side(kAway).Wickets; }, [](Match& m) { ++m.Side(kHome).Total; },
             [](Match& m) { ++m.Side(kHome).BowlAgg; }, [](Match& m) { ++m.Side(kAway).BatAgg; }}) {
        Match b = OpenChase();
        change(b);
        EXPECT_NE(SeedOfState(a), SeedOfState(b));
    }
}

TEST(PressTimes, GapsStayWithinTheirSpreadAndNeverRepeatAReading)
{
    PressTimes times(11);
    std::set<std::uint32_t> seen;
    for (int press = 0; press < 200; ++press) {
        const std::uint32_t before = times.Clock().MillisecondsOfDay();
        EXPECT_TRUE(seen.insert(before).second);
        times.NextPress();
        // The clock reads the time of day and starts over at midnight. Adding a day before
        // subtracting keeps the unsigned difference from wrapping: from 100 ms before midnight to
        // 200 ms after it the gap is 300.
        const std::uint32_t gap =
            (times.Clock().MillisecondsOfDay() + ScriptedClock::kMillisecondsPerDay - before) %
            ScriptedClock::kMillisecondsPerDay;
        EXPECT_GE(gap, PressTimes::kShortestGapMs);
        EXPECT_LT(gap, PressTimes::kShortestGapMs + PressTimes::kGapSpreadMs);
    }
}

TEST(RolloutWorkers, EveryJobRunsOnceInEveryRound)
{
    for (const unsigned threads : {1u, 2u, 5u}) {
        SCOPED_TRACE(threads);
        RolloutWorkers workers(threads);
        EXPECT_EQ(workers.Threads(), threads);
        // One pool serves all four rounds, so a worker that carries something over from the round
        // before shows up here. The counts take in no job at all, fewer jobs than threads, and
        // many more.
        for (const int count : {0, 1, 7, 64}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            workers.ForEach(count, [&](int i) { ++runs[static_cast<std::size_t>(i)]; });
            for (const auto& ran : runs) {
                EXPECT_EQ(ran.load(), 1);
            }
        }
    }
}

TEST(CaptainsAdvice, TheBoxInUseFollowsTheInnings)
{
    const Match chase = OpenChase();  // away batting
    EXPECT_EQ(KindInUse(chase, kAway), AggressionKind::Batting);
    EXPECT_EQ(KindInUse(chase, kHome), AggressionKind::Bowling);
}

TEST(CaptainsAdvice, ACertainResultLeavesNothingToAdvise)
{
    RolloutWorkers workers(2);
    Match lost = Chase(40, 30, 1, 21, 0);
    // A setting other than the prepared match's 1 shows that Current is read from the state. With
    // no setting better than another, Best must stay on the 7 in use and not move to the first one
    // tried.
    lost.Side(kAway).BatAgg = 7;
    const auto advice = Advise(lost, kAway, {300, 3}, workers);
    ASSERT_TRUE(advice);
    EXPECT_EQ(advice->Kind, AggressionKind::Batting);
    EXPECT_EQ(advice->Current, 7);
    EXPECT_EQ(advice->Best, 7);
    EXPECT_DOUBLE_EQ(advice->CurrentChance, 0.0);
    EXPECT_FALSE(advice->WorthChanging());
    EXPECT_EQ(AdviceText(*advice),
              "No batting aggression makes a real difference: your chance stays about 0%");
}

TEST(CaptainsAdvice, ItsCurrentFigureIsTheEstimate)
{
    RolloutWorkers workers(2);
    const Match state = OpenChase();
    const auto advice = Advise(state, kHome, {1000, 8}, workers);
    const auto chances = EstimateChances(state, {1000, 8}, workers);
    ASSERT_TRUE(advice && chances);
    EXPECT_EQ(advice->Kind, AggressionKind::Bowling);
    EXPECT_EQ(advice->Current, 1);
    EXPECT_EQ(advice->CurrentChance, chances->Home);
    EXPECT_GE(advice->BestChance, advice->CurrentChance);
}

TEST(CaptainsAdvice, TextsAndTheOnePointRule)
{
    struct Case {
        AggressionKind Kind;
        int Current;
        double CurrentChance;
        int Best;
        double BestChance;
        bool Worth;
        const char* Text;
    };
    // The gain must be at least one point: 0.20 to 0.21 counts, 0.20 to 0.2099 does not. In
    // doubles 0.21 - 0.2 falls just under 0.01, so a bare comparison with 0.01 would fail the
    // second row. Where the gain is too small, Setting() stays on Current: 3, not 19.
    const Case cases[] = {
        {AggressionKind::Bowling, 10, 0.41, 15, 0.47, true,
         "Bowling aggression 15 would raise your chance from 41% to 47%"},
        {AggressionKind::Batting, 3, 0.2, 19, 0.21, true,
         "Batting aggression 19 would raise your chance from 20% to 21%"},
        {AggressionKind::Batting, 3, 0.2, 19, 0.2099, false,
         "No batting aggression makes a real difference: your chance stays about 20%"},
        {AggressionKind::Bowling, 12, 0.645, 12, 0.645, false,
         "No bowling aggression makes a real difference: your chance stays about 65%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Advice advice;
        advice.Kind = c.Kind;
        advice.Current = c.Current;
        advice.CurrentChance = c.CurrentChance;
        advice.Best = c.Best;
        advice.BestChance = c.BestChance;
        EXPECT_EQ(advice.WorthChanging(), c.Worth);
        EXPECT_EQ(advice.Setting(), c.Worth ? c.Best : c.Current);
        EXPECT_EQ(AdviceText(advice), c.Text);
    }
}

TEST(CaptainsAdvice, FollowingItSetsOnlyTheBoxInUse)
{
    Match match = OpenChase();
    Advice advice;
    advice.Side = kAway;
    advice.Kind = AggressionKind::Batting;
    advice.Current = 1;
    advice.Best = 17;
    advice.BestChance = 0.5;
    FollowAdvice(match, advice);
    EXPECT_EQ(match.Side(kAway).BatAgg, 17);
    EXPECT_EQ(match.Side(kAway).BowlAgg, 1);
    EXPECT_EQ(match.Side(kHome).BatAgg, 1);
    EXPECT_EQ(match.Side(kHome).BowlAgg, 1);
}

TEST(ChanceText, PercentagesAndTheLine)
{
    struct Case {
        double Share;
        int Whole;
        const char* Tenth;
    };
    // Halves go up: 0.645 is 64.5% and shows as 65, and 0.6425 is 64.25% and shows as 64.3, where
    // rounding to even would give 64 and 64.2. In the last two rows the whole figure reads 0 or
    // 100 while the tenth still tells the chance from a certain one.
    const Case cases[] = {{0, 0, "0.0"},        {1, 100, "100.0"},  {0.645, 65, "64.5"},
                          {0.6425, 64, "64.3"}, {0.0049, 0, "0.5"}, {0.99949, 100, "99.9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Share);
        EXPECT_EQ(WholePercent(c.Share), c.Whole);
        EXPECT_EQ(PercentWithTenth(c.Share), c.Tenth);
    }
    EXPECT_EQ(WinChanceLine(PreparedMatch(), {0.64, 0.35, 0.01}),
              "Win chance: England 64%, Australia 35%, tie 1%");
    EXPECT_EQ(HomeChanceCaption(PreparedMatch(), 0.645), "Win chance: England 65%");
    EXPECT_EQ(HomeChanceCaption(PreparedMatch(), 0.0), "Win chance: England 0%");
    EXPECT_EQ(HomeChanceCaption(PreparedMatch(), std::nullopt), "Win chance: England");
}

}  // namespace
}  // namespace tidewick
