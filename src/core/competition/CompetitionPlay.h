#pragma once

#include <cstdio>

#include "core/competition/Competition.h"
#include "core/engine/Match.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// Plays a ready fixture as a watched friendly would be played, without a window: the
// configuration handed on with the fixture's sides and conditions, match start at the neutral
// difficulty factors, and "&Next Ball" pressed until the match is decided, every press on the
// competition's clock. Records the result and returns the match as its window would stand.
// `log`, when given, receives CommentaryA, a tab and CommentaryB after every press.
Match SimulateFixture(Competition& competition, int fixture, const SquadFiles& squads,
                      std::FILE* log = nullptr);

}  // namespace tidewick
