#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tidewick::workshop {

// The folder the player's squad files live in: the one given with --data, else
// $XDG_DATA_HOME/tidewick2002, else ~/.local/share/tidewick2002.
std::filesystem::path PlayerDataFolder(const std::optional<std::filesystem::path>& given,
                                       const char* xdgDataHome, const char* home);

// The folder of the squad files that came with the game: `installed` taken from the program's
// folder when the squads are there, as in an install; otherwise, for a program run from the
// build tree, `sourceSquads`.
std::filesystem::path ShippedSquadFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installed,
                                         const std::filesystem::path& sourceSquads);

}  // namespace tidewick::workshop
