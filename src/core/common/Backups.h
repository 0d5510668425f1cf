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

// A file too damaged to read goes to its newest backup (the older ones moved a place on), so
// that the game can start afresh beside it, and the Error raised says so in the game's words,
// naming both: "The <kind> <file> is damaged (<why>); it is kept as <backup>", then `afterwards`.
// When the backup cannot be made the file is left where it is, and the Error says that instead.
[[noreturn]] void MoveDamagedAside(const std::filesystem::path& file, std::string_view kind,
                                   const std::string& why, std::string_view afterwards = {});

}  // namespace tidewick
