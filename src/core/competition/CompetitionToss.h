#pragma once

#include <vector>

#include "core/competition/Competition.h"
#include "core/setup/TossState.h"

namespace tidewick {

// The toss of a competition's fixture, played with its side `matchHome` (0 or 1, as the fixture
// lists them) as the match's home side: each player named by the side he holds and by his number
// in the competition.
TossPlayers CompetitionToss(const Competition& competition, int fixture, int matchHome);

// The same with the players numbered by `playerSides`, the sides they hold in their order: a
// competition that is one event of a career lists only the players it holds, and a second
// player alone in it is still Player Two.
TossPlayers CompetitionToss(const Competition& competition, int fixture, int matchHome,
                            const std::vector<int>& playerSides);

}  // namespace tidewick
