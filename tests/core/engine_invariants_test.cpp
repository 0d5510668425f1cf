#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine_support.h"

namespace tidewick {
namespace {

// A match with ratings, conditions, difficulty, player count and batting order drawn from `rng`.
Match RandomMatch(std::mt19937& rng)
{
    Match match = testing::PreparedMatch();
    std::uniform_real_distribution<double> bat(5, 40), bowl(20, 80), factor(0.6, 1.3);
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < 5; ++i) {
            match.Squads[side].BatRating[i] = bat(rng);
            match.Squads[side].BowlRating[i] = bowl(rng);
        }
        match.Board[side].BatAgg = 10;
        match.Board[side].BowlAgg = 10;
    }
    match.ConditionsFactor = factor(rng);
    match.HomeDifficultyFactor = factor(rng);
    match.AwayDifficultyFactor = factor(rng);
    match.PlayerCount = static_cast<int>(rng() % 3);
    match.FirstBatSide = static_cast<int>(rng() % 2);
    match.BattingSide = match.FirstBatSide;
    return match;
}

void ExpectInningsAddsUp(const Match& match, int side)
{
    SCOPED_TRACE(side == kHome ? "home innings" : "away innings");
    const SideScoreboard& board = match.Side(side);
    const SideScoreboard& bowlers = match.Side(Other(side));
    EXPECT_LE(board.Wickets, 5);
    EXPECT_LE(board.Balls, 80);
    int runs = 0, faced = 0, conceded = 0, bowled = 0, credited = 0;
    for (int player = 1; player <= 5; ++player) {
        const BattingFigures& batsman = board.Batsman(player);
        runs += batsman.Runs;
        faced += batsman.Faced;
        const bool out = player <= board.Wickets;
        EXPECT_EQ(batsman.HowOut.empty(), batsman.Faced == 0) << player;
        if (out) {
            EXPECT_NE(batsman.HowOut, "not out") << player;
        } else if (batsman.Faced > 0) {
            EXPECT_EQ(batsman.HowOut, "not out") << player;
        }
        EXPECT_TRUE(out || player == board.Wickets + 1 || batsman.Faced == 0) << player;
    }
    for (int player = 3; player <= 5; ++player) {
        conceded += bowlers.Bowler(player).Runs;
        bowled += bowlers.Bowler(player).Balls;
        credited += bowlers.Bowler(player).Wickets;
    }
    EXPECT_EQ(runs, board.Total);
    EXPECT_EQ(conceded, board.Total);
    EXPECT_EQ(faced, board.Balls);
    EXPECT_EQ(bowled, board.Balls);
    EXPECT_LE(credited, board.Wickets);
    double worm = 0;
    for (int ball = 1; ball <= board.Balls; ++ball) {
        const double r = match.Worm[static_cast<std::size_t>(side)][static_cast<std::size_t>(ball)];
        EXPECT_NE(r, 5.0);
        worm += r;
    }
    EXPECT_EQ(worm, board.Total);
    if (board.Balls > 0) {
        EXPECT_EQ(board.RunRate, board.Total * 100 / board.Balls);
    }
}

std::string ExpectedResult(const Match& match)
{
    const int first = match.FirstBatSide;
    const int second = Other(first);
    const int set = match.Side(first).Total;
    const int made = match.Side(second).Total;
    if (made > set) {
        return match.TeamName(second) + " win by " +
               std::to_string(5 - match.Side(second).Wickets) + " wickets";
    }
    if (made == set) {
        return "Match Tied";
    }
    return match.TeamName(first) + " win by " + std::to_string(set - made) + " runs";
}

TEST(EngineInvariants, WholeMatchesAddUp)
{
    std::mt19937 rng(20020);
    for (int game = 0; game < 300; ++game) {
        SCOPED_TRACE("match " + std::to_string(game));
        Match match = RandomMatch(rng);
        std::uint32_t ms = static_cast<std::uint32_t>(rng() % ScriptedClock::kMillisecondsPerDay);
        int presses = 0;
        while (match.NextBallEnabled && presses < 170) {
            ms += 1500 + static_cast<std::uint32_t>(rng() % 4000);
            testing::PressAt(match, ms);
            ++presses;
            EXPECT_EQ(match.Ticker.WicketFell, match.BallRuns == 0);
            for (const SideScoreboard& board : match.Board) {
                EXPECT_GE(board.BatAgg, 1);
                EXPECT_LE(board.BatAgg, 20);
                EXPECT_GE(board.BowlAgg, 1);
                EXPECT_LE(board.BowlAgg, 20);
            }
        }
        ASSERT_FALSE(match.NextBallEnabled);
        const SideScoreboard& first = match.Side(match.FirstBatSide);
        const SideScoreboard& second = match.Side(Other(match.FirstBatSide));
        EXPECT_EQ(presses, first.Balls + second.Balls);
        EXPECT_TRUE(first.Balls == 80 || first.Wickets == 5);
        EXPECT_TRUE(second.Balls == 80 || second.Wickets == 5 || second.Total > first.Total);
        EXPECT_EQ(match.ChaseWon, second.Total > first.Total);
        EXPECT_EQ(match.CommentaryB, ExpectedResult(match));
        ExpectInningsAddsUp(match, kHome);
        ExpectInningsAddsUp(match, kAway);
    }
}

}  // namespace
}  // namespace tidewick
