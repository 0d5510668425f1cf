#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tidewick {

// Every file the game keeps in its data folder: the twenty squads, the records with their backup
// and lock, README.TXT, the competition with its backup, the match history with its lock, the
// sound settings with their lock.
const std::vector<std::string>& KeptFileNames();

// Whether writing `path` would replace one of the files the game keeps in `dataFolder`: a file
// of one of those names in that folder (however the folder is reached, and in any letter case,
// since the folder may sit on a disk that ignores case), or a link to one of them from anywhere.
bool IsKeptFile(const std::filesystem::path& path, const std::filesystem::path& dataFolder);

}  // namespace tidewick
