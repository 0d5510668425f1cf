#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tidewick::workshop {

// The folder the player's squad files live in, found exactly as the launcher `tidewick` finds it:
// the one given with --data, else $XDG_DATA_HOME/tidewick2002 when that is an absolute path (a
// relative one is ignored, as the XDG rules say), else $HOME/.local/share/tidewick2002. With
// neither, raises an Error in the launcher's words.
std::filesystem::path PlayerDataFolder(const std::optional<std::filesystem::path>& given,
                                       const char* xdgDataHome, const char* home);

// Raises an Error in the launcher's words when `data` is the folder the shipped files are
// installed in: edits there would be lost to the next install, and the game never plays there.
void RefuseShippedFolder(const std::filesystem::path& data, const std::filesystem::path& shipped);

// The folder of the squad files that came with the game: `installed` taken from the program's
// folder when the squads are there, as in an install; otherwise, for a program run from the
// build tree, `sourceSquads`.
std::filesystem::path ShippedSquadFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installed,
                                         const std::filesystem::path& sourceSquads);

}  // namespace tidewick::workshop
