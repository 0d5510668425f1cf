#pragma once

#include <vector>

#include "core/people/Almanack.h"
#include "core/people/Pools.h"

namespace tidewick {

// Adds a season's lines to the careers' running totals, a player known by his name: matches and
// figures add up, the highest innings and the best bowling are the better of the two. A player
// new to the totals joins them at the end.
void AddSeason(std::vector<PlayerLine>& careers, const std::vector<PlayerLine>& season);

// The totals a career keeps: those of the players still in its pools and of the Hall of Fame's,
// so that what the file holds stays near the pools' size however long the career runs.
void KeepLivingAndFamous(std::vector<PlayerLine>& careers, const NationPools& pools);

}  // namespace tidewick
