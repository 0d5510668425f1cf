#pragma once

#include <cstdint>

#include "core/engine/Match.h"

namespace tidewick {

enum class MatchOutcome { HomeWin, AwayWin, Tie };

// How a match stands once nothing more can be bowled.
MatchOutcome OutcomeOf(const Match& finished);

// Plays `match` to its end with the game's own presses (the autopilot steering the computer's
// sides, every human box left as it stands) on press times drawn from `seed`, and says who won.
// `match` is the look ahead's own copy and is left at the end of the match.
MatchOutcome PlayOut(Match& match, std::uint64_t seed);

}  // namespace tidewick
