#pragma once

#include <vector>

#include "core/competition/CompetitionFormat.h"

namespace tidewick {

// The game's own formats. The career plays series and World Cups and names them here; nothing
// else needs to know a format by name.
const CompetitionFormat& WorldCupFormat();
const CompetitionFormat& LeagueFormat();
const CompetitionFormat& CupFormat();
const CompetitionFormat& SeriesFormat();

// In the order the window lists them. A new format is its own file and its line here.
std::vector<const CompetitionFormat*> BuiltInFormats();

}  // namespace tidewick
