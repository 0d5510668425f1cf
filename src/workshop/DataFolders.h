#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tidewick::workshop {

// The folder the player's squad files live in: the one given with --data, else
// $XDG_DATA_HOME/tidewick2002, else ~/.local/share/tidewick2002.
std::filesystem::path PlayerDataFolder(const std::optional<std::filesystem::path>& given,
                                       const char* xdgDataHome, const char* home);

// The folder of the squad files that came with the game: share/tidewick2002/squads (or
// share/tidewick2002 itself) beside the installed program's bin folder, or, for a program run
// from the build tree, `sourceSquads`.
std::filesystem::path ShippedSquadFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& sourceSquads);

}  // namespace tidewick::workshop
