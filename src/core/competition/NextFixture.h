#pragma once

#include <optional>

#include "core/competition/Competition.h"

namespace tidewick {

// The match a competition offers next in its current round: a player's, to play, watch or
// simulate; in a competition without players, the round's next match, to watch or simulate.
// None while the round holds only computer matches for a player to pass on, or when it is over.
std::optional<int> OfferedFixture(const Competition& competition);

// Whether the offered fixture is one a person plays (Play), or one only to watch.
bool PlayableFixture(const Competition& competition, int fixture);

}  // namespace tidewick
