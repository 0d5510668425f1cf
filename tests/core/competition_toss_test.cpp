/*
 * Checks the names and wording CompetitionToss gives for a fixture, on competitions built in
 * memory. A two-team series is asked with the sides held in either order and with one side held by
 * nobody. A cup and a league then show that the wording of the match follows the format. Every
 * call asks about fixture 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/competition/Competition.h"
#include "core/competition/CompetitionToss.h"
#include "core/setup/TossRules.h"

namespace tidewick {
namespace {

constexpr int kAustralia = 0;
constexpr int kEngland = 4;

// A series between England (Player 1's side) and Australia: the match's home side calls, and
// each player is named by his side and by his number, whichever way round the match is played.
TEST(CompetitionToss, NamesEachPlayerByTheSideHeHolds)
{
    struct Case {
        const char* what;
        // Position gives the player's number: {kAustralia, kEngland} makes England's holder Player
        // Two. A side missing from the list is named by its team alone.
        std::vector<int> playerSides;
        const char* england;
        const char* australia;
    };
    for (const Case& c :
         {Case{"two players",
               {kEngland, kAustralia},
               "England (Player One)",
               "Australia (Player Two)"},
          Case{"two players the other way",
               {kAustralia, kEngland},
               "England (Player Two)",
               "Australia (Player One)"},
          Case{"England's player alone", {kEngland}, "England (Player One)", "Australia"}}) {
        SCOPED_TRACE(c.what);
        const Competition series({&SeriesFormat(), {kEngland, kAustralia}, 1, 3, c.playerSides},
                                 43200000);
        const Fixture& first = series.Fixtures().front();
        for (const int matchHome : {0, 1}) {
            // The home team is read from the fixture, so the test does not depend on the order
            // drawn. As matchHome runs over 0 and 1, each team is the caller once.
            const bool englandHome = first.Teams[static_cast<std::size_t>(matchHome)] == kEngland;
            const TossPlayers players = CompetitionToss(series, 0, matchHome);
            EXPECT_EQ(players.Caller, englandHome ? c.england : c.australia);
            EXPECT_EQ(players.Other, englandHome ? c.australia : c.england);
            EXPECT_EQ(players.Played, "the Series match");
            EXPECT_TRUE(players.WinnerChoosesForOwnSide);
        }
    }
}

TEST(CompetitionToss, SaysWhichCompetitionIsPlayed)
{
    std::vector<int> sides;
    for (int team = 0; team < 20; ++team) {
        sides.push_back(team);
    }
    const Competition cup({&CupFormat(), sides, 1, 3, {kEngland}}, 43200000);
    EXPECT_EQ(CompetitionToss(cup, 0, 0).Played, "the Knock-out Cup match");
    const Competition league({&LeagueFormat(), {0, 1, 2}, 1, 3, {1}}, 43200000);
    EXPECT_EQ(CompetitionToss(league, 0, 0).Played, "the League match");
}

}  // namespace
}  // namespace tidewick
