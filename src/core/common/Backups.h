#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tidewick {

class ByteSink;

// A damaged file is kept beside itself before anything replaces it, and a backup never
// overwrites another: the newest is "<file>.bak", the older ones "<file>.bak.1" to ".bak.4",
// and the oldest beyond those is dropped.
inline constexpr int kOlderBackups = 4;

std::filesystem::path BackupPath(const std::filesystem::path& file, int age = 0);

// Moves every backup of `file` one place older, dropping the oldest, so "<file>.bak" is free.
// An Error naming the backup that could not be moved.
void MakeRoomForBackup(const std::filesystem::path& file);

// Keeps `bytes` (the damaged file's) as the newest backup of `file` and returns its path. When the
// newest backup holds these very bytes already (kept by this run's start, or by another game), it
// is left as it is.
std::filesystem::path KeepBackup(const std::filesystem::path& file, std::string_view bytes,
                                 ByteSink* sink = nullptr);

}  // namespace tidewick
