#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/report/PlayerStats.h"
#include "sim/MatchKeeper.h"
#include "sim/SimSettings.h"

namespace tidewick::sim {

// A whole competition played watched, every match through the same core call as the game's
// "Simulate", from a clock started at `startMs`: the same start gives the same competition.
// Returns what is printed: the tables, every knock-out result and the champion.
std::string RunCompetition(const SimSettings& settings, std::uint32_t startMs, std::FILE* log,
                           MatchKeeper& keeper, PlayerStats& players);

}  // namespace tidewick::sim
