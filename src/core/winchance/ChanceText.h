#pragma once

#include <optional>
#include <string>

#include "core/engine/Match.h"
#include "core/winchance/WinChance.h"

namespace tidewick {

// A share of 1 as a whole percentage, halves rounded up: 0.645 is 65.
int WholePercent(double share);

// A share of 1 as a percentage with one decimal: 0.6425 is "64.3".
std::string PercentWithTenth(double share);

// "Win chance: England 64%, Australia 35%, tie 1%".
std::string WinChanceLine(const Match& match, const WinChances& chances);

// Whose chance a chart of the home side's chance shows, and the latest: "Win chance: England
// 64%", or "Win chance: England" before the first figure.
std::string HomeChanceCaption(const Match& match, std::optional<double> home);

}  // namespace tidewick
