#pragma once

#include "core/competition/Competition.h"
#include "core/setup/TossState.h"

namespace tidewick {

// The toss of a competition's fixture, played with its side `matchHome` (0 or 1, as the fixture
// lists them) as the match's home side: each player named by the side he holds and by his number
// in the competition.
TossPlayers CompetitionToss(const Competition& competition, int fixture, int matchHome);

}  // namespace tidewick
