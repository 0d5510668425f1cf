#include <gtest/gtest.h>

#include "core/competition/Bracket.h"
#include "core/competition/Competition.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

struct Expected {
    std::string Stage;
    int Column;
    double Row;
};

void ExpectBoxes(const Bracket& bracket, const std::vector<Expected>& expected)
{
    ASSERT_EQ(bracket.Boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bracket.Boxes[i].Stage, expected[i].Stage);
        EXPECT_EQ(bracket.Boxes[i].Column, expected[i].Column);
        EXPECT_DOUBLE_EQ(bracket.Boxes[i].Row, expected[i].Row);
    }
}

TEST(CompetitionBracket, ACupOfFiveHasThreeByesAndOneFirstRoundTie)
{
    // Eight places for five sides: the first three drawn go straight to the semi-finals, the
    // other two meet in the one quarter-final. Each later tie stands midway between the two boxes
    // that feed it.
    const Competition cup({&CupFormat(), {0, 4, 7, 9, 13}, 1, 3, {}}, 43200000);
    const Bracket bracket = BracketOf(cup);
    EXPECT_EQ(bracket.Columns, 3);
    EXPECT_EQ(bracket.Rows, 4);
    ExpectBoxes(bracket, {{"Bye", 0, 0},
                          {"Bye", 0, 1},
                          {"Bye", 0, 2},
                          {"Quarter-final", 0, 3},
                          {"Semi-final 1", 1, 0.5},
                          {"Semi-final 2", 1, 2.5},
                          {"Final", 2, 1.5}});
    // The byes carry the sides the semi-finals name, and feed them.
    const Fixture& second = cup.Fixtures()[2];
    EXPECT_EQ(bracket.Boxes[4].Feeders, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(bracket.Boxes[5].Feeders, (std::array<int, 2>{2, 3}));
    EXPECT_EQ(bracket.Boxes[6].Feeders, (std::array<int, 2>{4, 5}));
    EXPECT_EQ(bracket.Boxes[2].Sides[0], TeamList[static_cast<std::size_t>(second.From[0].A)]);
    EXPECT_EQ(bracket.Boxes[5].Sides[1], "Winner of Quarter-final");
    EXPECT_EQ(bracket.Boxes[6].Text, "Final: Winner of Semi-final 1 v Winner of Semi-final 2");
}

TEST(CompetitionBracket, TheWorldCupRunsFromTheQuarterFinalsByGroupPlaces)
{
    const Competition cup({&WorldCupFormat(),
                           [] {
                               std::vector<int> all;
                               for (int i = 0; i < kTeamCount; ++i) {
                                   all.push_back(i);
                               }
                               return all;
                           }(),
                           1,
                           3,
                           {}},
                          43200000);
    const Bracket bracket = BracketOf(cup);
    EXPECT_EQ(bracket.Columns, 3);
    EXPECT_EQ(bracket.Rows, 4);
    ExpectBoxes(bracket, {{"Quarter-final 1", 0, 0},
                          {"Quarter-final 2", 0, 1},
                          {"Quarter-final 3", 0, 2},
                          {"Quarter-final 4", 0, 3},
                          {"Semi-final 1", 1, 0.5},
                          {"Semi-final 2", 1, 2.5},
                          {"Final", 2, 1.5}});
    EXPECT_EQ(bracket.Boxes[0].Text, "Quarter-final 1: A1 v B2");
    EXPECT_EQ(bracket.Boxes[3].Text, "Quarter-final 4: D1 v C2");
    EXPECT_EQ(bracket.Boxes[0].Winner, -1);
    // A league has no bracket.
    EXPECT_TRUE(BracketOf(Competition({&LeagueFormat(), {1, 2, 3}, 1, 3, {}}, 0)).Boxes.empty());
}

}  // namespace
}  // namespace tidewick
