#pragma once

#include <vector>

#include "core/history/MatchHistory.h"
#include "core/people/Almanack.h"
#include "core/people/CareerPlayer.h"

namespace tidewick {

// Each pool player's figures over `matches`, in the pool's order: what the selection window shows
// as his form. A player who has not played has a line of his name and no figures. Players are
// known by their full names, which a career never gives twice.
std::vector<PlayerLine> SeasonLinesOfPool(const std::vector<CareerPlayer>& pool,
                                          const std::vector<MatchRecord>& matches);

// The same from lines already worked out, such as a career's running totals.
std::vector<PlayerLine> LinesOfPool(const std::vector<CareerPlayer>& pool,
                                    const std::vector<PlayerLine>& lines);

}  // namespace tidewick
