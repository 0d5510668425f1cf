#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/TextFile.h"
#include "records/GameRecords.h"

namespace tidewick {

// The records file lives in the directory the game started in.
inline constexpr std::string_view kRecordsFileName = "records.cfg";

// Reads the 26 lines of a records file into `records`, in file order. A missing file or a number
// line that is no whole number raises an Error at that line: everything read before it stays,
// everything after it is left as it was.
void LoadRecords(GameRecords& records, const std::filesystem::path& file);

// The 26 lines of the file, each ending in CR LF, numbers in shortest decimal form.
std::string RecordsFileText(const GameRecords& records);

// Rewrites the whole file from memory. A failed write raises an Error and leaves the file that
// was there untouched.
void SaveRecords(const GameRecords& records, const std::filesystem::path& file,
                 ByteSink* sink = nullptr);

// A records file that exists but cannot be read is rewritten whole at exit, which would throw away
// whatever the player's damaged copy still held (a file saved with LF line ends loses every
// record). Before that happens its bytes are kept beside it as "records.cfg.bak". Returns the
// backup's path, or an empty path when there was no file to keep. Raises an Error if the copy
// cannot be written.
std::filesystem::path KeepUnreadableRecords(const std::filesystem::path& file);

}  // namespace tidewick
