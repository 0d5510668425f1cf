#include <gtest/gtest.h>

#include <vector>

#include "core/competition/Competition.h"
#include "core/competition/NextFixture.h"

namespace tidewick {
namespace {

// A League of Australia, Bangladesh and Canada, once each: three rounds of one match and a side
// resting. With a player, only his matches are offered; without one, every round's match is, to
// watch.
TEST(OfferedFixture, APlayersMatchOrAnyMatchToWatch)
{
    struct Case {
        const char* what;
        std::vector<int> players;
        bool offeredEveryRound;
    };
    for (const Case& c : {Case{"no player", {}, true}, Case{"Canada's player", {2}, false}}) {
        SCOPED_TRACE(c.what);
        Competition league({&LeagueFormat(), {0, 1, 2}, 1, 3, c.players}, 43200000);
        int offeredRounds = 0;
        while (!league.Finished()) {
            const std::vector<int> round = league.CurrentRound();
            ASSERT_EQ(round.size(), 1u);
            const int only = round.front();
            const std::optional<int> offered = OfferedFixture(league);
            const bool canadas = league.IsPlayerFixture(only);
            if (offered) {
                ++offeredRounds;
                EXPECT_EQ(*offered, only);
                EXPECT_EQ(PlayableFixture(league, *offered), !c.players.empty());
            } else {
                EXPECT_FALSE(canadas);
            }
            FixtureResult result;
            result.Sides[0].Runs = 100;
            result.Sides[1].Runs = 50;
            result.Winner = 0;
            league.RecordResult(only, result);
        }
        // Canada plays two of the three matches.
        EXPECT_EQ(offeredRounds, c.offeredEveryRound ? 3 : 2);
        EXPECT_FALSE(OfferedFixture(league));
    }
}

}  // namespace
}  // namespace tidewick
