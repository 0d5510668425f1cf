/*
 * Works out who stands at the toss of one competition fixture: the names of its two sides and
 * which player, if any, holds each. The shorter overload hands the set-up's own player sides to
 * the longer one, which does the work.
 */
#include "core/competition/CompetitionToss.h"

#include <algorithm>
#include <string>

#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

// 1 or 2 for the players' sides in the order they were chosen, 0 for the computer's.
int PlayerOf(const std::vector<int>& playerSides, int team)
{
    // The position in the list is the player's number: with sides {7, 3}, side 3 is found at index
    // 1 and gives 2, and a side not listed gives 0.
    const auto found = std::find(playerSides.begin(), playerSides.end(), team);
    return found == playerSides.end() ? 0 : static_cast<int>(found - playerSides.begin()) + 1;
}

}  // namespace

TossPlayers CompetitionToss(const Competition& competition, int fixture, int matchHome)
{
    return CompetitionToss(competition, fixture, matchHome, competition.Setup().PlayerSides);
}

TossPlayers CompetitionToss(const Competition& competition, int fixture, int matchHome,
                            const std::vector<int>& playerSides)
{
    const Fixture& f = competition.Fixtures().at(static_cast<std::size_t>(fixture));
    const int home = f.Teams.at(static_cast<std::size_t>(matchHome));
    // `matchHome` is 0 or 1, so 1 - matchHome is the other side.
    const int away = f.Teams.at(static_cast<std::size_t>(1 - matchHome));
    const auto name = [](int team) {
        return std::string(TeamList.at(static_cast<std::size_t>(team)));
    };
    return CompetitionTossPlayers(std::string(competition.Rules().Name), name(home),
                                  PlayerOf(playerSides, home), name(away),
                                  PlayerOf(playerSides, away));
}

}  // namespace tidewick
