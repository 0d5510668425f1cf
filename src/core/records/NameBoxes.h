#pragma once

#include <cstddef>
#include <string>

#include "core/engine/Match.h"

namespace tidewick {

// The text of a player's name box (and, for players 3 to 5, of his bowler box): match start
// fills both from the squad, and nothing writes them afterwards.
inline const std::string& NameBox(const Match& match, int side, int player)
{
    return match.NameBoxes[static_cast<std::size_t>(side)][static_cast<std::size_t>(player - 1)];
}

}  // namespace tidewick
