#pragma once

#include <filesystem>

#include "core/setup/SquadFile.h"

namespace tidewick::testing {

// The squads the game ships, read once for all the tests of a binary.
inline const SquadSnapshot& ShippedSquads()
{
    static const SquadSnapshot squads(std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets" /
                                      "squads");
    return squads;
}

}  // namespace tidewick::testing
