/*
 * Checks how a season's figures are added to the career lines and which careers are kept after
 * players retire. Line builds the input and the expected lines alike, AddSeason changes the
 * careers in place, and KeepLivingAndFamous then drops lines by looking at the pools and the
 * career totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/people/CareerFigures.h"

namespace tidewick {
namespace {

// The figures are listed as innings, runs, outs, a fourth count, balls bowled, runs conceded and
// wickets. Best wickets and runs of 0 and 0 stand for no bowling yet when the balls bowled are 0
// too.
PlayerLine Line(const char* name, int matches, PlayerFigures figures, int highest, bool notOut,
                int bestWickets, int bestRuns)
{
    PlayerLine line;
    line.Name = name;
    line.Team = "India";
    line.Matches = matches;
    line.Figures = figures;
    line.Highest = highest;
    line.HighestNotOut = notOut;
    line.BestWickets = bestWickets;
    line.BestRuns = bestRuns;
    return line;
}

TEST(CareerFigures, ASeasonAddsUpAndKeepsTheBetterBests)
{
    std::vector<PlayerLine> careers{
        Line("R Kumar", 10, {10, 400, 8, 500, 160, 150, 6}, 90, false, 3, 20),
        Line("A Shah", 4, {4, 50, 4, 60, 0, 0, 0}, 20, false, 0, 0)};
    const std::vector<PlayerLine> season{
        // 90 not out beats 90 out; 3/15 beats 3/20.
        Line("R Kumar", 5, {5, 250, 4, 300, 80, 70, 5}, 90, true, 3, 15),
        // A Shah's first bowling gives him a best, whatever it is.
        Line("A Shah", 2, {2, 10, 2, 20, 16, 30, 0}, 8, false, 0, 30),
        Line("V Rao", 1, {1, 5, 1, 9, 0, 0, 0}, 5, false, 0, 0)};
    // Lines are joined by name: R Kumar's 400 runs and 250 make 650, his 6 wickets and 5 make 11.
    // V Rao has no career line yet and gets one at the end.
    AddSeason(careers, season);
    const std::vector<PlayerLine> expected{
        Line("R Kumar", 15, {15, 650, 12, 800, 240, 220, 11}, 90, true, 3, 15),
        Line("A Shah", 6, {6, 60, 6, 80, 16, 30, 0}, 20, false, 0, 30),
        Line("V Rao", 1, {1, 5, 1, 9, 0, 0, 0}, 5, false, 0, 0)};
    // Stops here on a different count, since the loop indexes both lists together.
    ASSERT_EQ(careers.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(careers[i].Matches, expected[i].Matches);
        EXPECT_EQ(careers[i].Figures, expected[i].Figures);
        EXPECT_EQ(careers[i].Highest, expected[i].Highest);
        EXPECT_EQ(careers[i].HighestNotOut, expected[i].HighestNotOut);
        EXPECT_EQ(careers[i].BestWickets, expected[i].BestWickets);
        EXPECT_EQ(careers[i].BestRuns, expected[i].BestRuns);
    }
    // A worse season leaves the bests as they were.
    AddSeason(careers, {Line("R Kumar", 1, {1, 3, 1, 4, 8, 40, 0}, 3, false, 0, 40)});
    // Neither 3 runs nor 0 for 40 replaces 90 not out or 3/15.
    EXPECT_EQ(careers[0].Highest, 90);
    EXPECT_EQ(careers[0].BestWickets, 3);
    EXPECT_EQ(careers[0].BestRuns, 15);
}

TEST(CareerFigures, TheRetiredAreForgottenUnlessTheyMadeTheHallOfFame)
{
    NationPools pools;
    pools.Pools[6].push_back({"Living Man", "L Man", 25, 10.0, 10.0, PlayerRole::Opener});
    // Retired: 1,000 runs and 75 wickets make it, 1,999 runs and 74 wickets do not, 150 wickets
    // alone do.
    std::vector<PlayerLine> careers{
        Line("All Rounder", 60, {60, 1000, 50, 1200, 2000, 1500, 75}, 80, false, 5, 10),
        Line("Near Miss", 60, {60, 1999, 50, 2400, 2000, 1500, 74}, 80, false, 5, 10),
        Line("Living Man", 1, {1, 1, 1, 2, 0, 0, 0}, 1, false, 0, 0),
        Line("Strike Bowler", 60, {60, 100, 50, 200, 3000, 2000, 150}, 10, false, 6, 9)};
    // Living Man has a single run to his name and stays only because he is in a pool. Those kept
    // remain in their old order.
    KeepLivingAndFamous(careers, pools);
    std::vector<std::string> kept;
    for (const PlayerLine& line : careers) {
        kept.push_back(line.Name);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"All Rounder", "Living Man", "Strike Bowler"}));
}

}  // namespace
}  // namespace tidewick
