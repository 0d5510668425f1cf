/*
 * Finds the fixture's event in the career and passes the career's full player list to the
 * competition's toss.
 */
#include "core/career/CareerToss.h"

#include "core/competition/CompetitionToss.h"

namespace tidewick {

TossPlayers CareerToss(const CareerSeasons& career, SeasonFixtureRef ref, int matchHome)
{
    return CompetitionToss(career.Events().at(static_cast<std::size_t>(ref.Event)), ref.Fixture,
                           matchHome, career.Setup().PlayerSides);
}

}  // namespace tidewick
