#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/career/CareerSeasons.h"
#include "sim/SimSettings.h"

namespace tidewick::sim {

// A whole career played watched, season after season, every match on the career's one clock
// started at `startMs`: the same start gives the same career. Each season's champions and the
// rankings after it are written to `out` as the season closes.
void RunCareer(const SimSettings& settings, std::uint32_t startMs, std::FILE* log, std::FILE* out);

// One season's lines: every series' result, the World Cup's champion, then the rankings.
std::string SeasonReport(const SeasonSummary& season);

}  // namespace tidewick::sim
