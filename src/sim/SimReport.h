#pragma once

#include <string>

#include "core/report/LeagueTable.h"
#include "sim/Simulator.h"

namespace tidewick::sim {

// The summary after the last match: first the fixed line
// "matches N balls B home-wins H away-wins A ties T", then the innings means and, for every side
// that played, in the order of the list, its share of wins from `sides` (the name, which may hold
// a blank, ends at a tab).
std::string SummaryText(const SimTotals& totals, const LeagueTable& sides);

}  // namespace tidewick::sim
