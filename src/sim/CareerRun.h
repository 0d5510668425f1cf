#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/career/CareerSeasons.h"
#include "sim/SimSettings.h"

namespace tidewick::sim {

// A whole career played watched, season after season, every match on the career's one clock
// started at `startMs`: the same start gives the same career. Each season's champions and the
// rankings after it are written to `out` as the season closes.
void RunCareer(const SimSettings& settings, std::uint32_t startMs, std::FILE* log, std::FILE* out);

// The season's leading run scorer and wicket taker and the winter's debuts and retirements,
// after the season has closed; nothing for a career whose players do not live.
std::string PeopleReport(const CareerPeople& people);

// The season's almanack page, written as the almanack window exports it, as
// "almanack-2002.txt" in `folder` (made when missing).
void WriteAlmanack(const std::filesystem::path& folder, const SeasonSummary& season);

// One season's lines: every series' result, the World Cup's champion, then the rankings.
std::string SeasonReport(const SeasonSummary& season);

}  // namespace tidewick::sim
