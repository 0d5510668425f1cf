#pragma once

#include <cstdio>

#include "core/competition/Competition.h"
#include "core/engine/Match.h"
#include "core/session/MatchSession.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// Plays a ready fixture as a watched friendly would be played, without a window: the
// configuration handed on with the fixture's sides and conditions, match start at the neutral
// difficulty factors, and "&Next Ball" pressed until the match is decided, every press on the
// competition's clock. The completed match goes to `outlets` (its result into the competition
// is always recorded; `outlets.Held` is set to it) and is returned as its window would stand.
// `log`, when given, receives CommentaryA, a tab and CommentaryB after every press.
Match SimulateFixture(Competition& competition, int fixture, const SquadFiles& squads,
                      MatchOutlets outlets, std::FILE* log = nullptr);

// The same with nothing kept beyond the competition's result.
Match SimulateFixture(Competition& competition, int fixture, const SquadFiles& squads,
                      std::FILE* log = nullptr);

}  // namespace tidewick
