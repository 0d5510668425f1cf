/*
 * Picks the fixture to offer from the competition's current round. The first player's fixture in
 * round order wins; the round's first fixture stands in only when the competition has no players.
 */
#include "core/competition/NextFixture.h"

#include <vector>

namespace tidewick {

std::optional<int> OfferedFixture(const Competition& competition)
{
    const std::vector<int> round = competition.CurrentRound();
    for (const int fixture : round) {
        if (competition.IsPlayerFixture(fixture)) {
            return fixture;
        }
    }
    // With players but none of their matches in this round, nothing is offered.
    if (competition.Setup().PlayerSides.empty() && !round.empty()) {
        return round.front();
    }
    return std::nullopt;
}

bool PlayableFixture(const Competition& competition, int fixture)
{
    return competition.IsPlayerFixture(fixture);
}

}  // namespace tidewick
