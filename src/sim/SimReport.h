#pragma once

#include <cstdio>
#include <string>

#include "core/common/Error.h"
#include "core/report/LeagueTable.h"
#include "sim/Simulator.h"

namespace tidewick::sim {

// The summary after the last match: first the fixed line
// "matches N balls B home-wins H away-wins A ties T", then the innings means and, for every side
// that played, in the order of the list, its share of wins from `sides` (the name, which may hold
// a blank, ends at a tab).
std::string SummaryText(const SimTotals& totals, const LeagueTable& sides);

// An error as the simulator reports it, in the error box's words on a line of its own; the game
// would show the same text in its box.
void ReportError(std::FILE* to, const Error& error);

}  // namespace tidewick::sim
