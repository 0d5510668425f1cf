#pragma once

#include "core/career/CareerSeasons.h"
#include "core/setup/TossState.h"

namespace tidewick {

// The toss of a career's fixture, played with its side `matchHome` (kHome or kAway, as the
// fixture lists them) as the match's home side: each player named by the side he holds and by
// his number in the career, whichever of the players' sides the event holds.
TossPlayers CareerToss(const CareerSeasons& career, SeasonFixtureRef ref, int matchHome);

}  // namespace tidewick
