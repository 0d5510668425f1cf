#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/common/TextFile.h"
#include "core/records/GameRecords.h"

namespace tidewick {

// The records file lives in the directory the game started in.
inline constexpr std::string_view kRecordsFileName = "records.cfg";
inline constexpr int kRecordsLines = 26;
// What a backup keeps of a damaged file at most: far more than 26 lines can hold.
inline constexpr std::size_t kMaxKeptBytes = 1 << 20;

// Reads the 26 lines of a records file into `records`, in file order, and nothing after them. A
// missing file, a number line that is no whole number or a line longer than kMaxLineBytes raises
// an Error at that line (its Line()): everything read before it stays, everything after it is
// left as it was.
void LoadRecords(GameRecords& records, const std::filesystem::path& file);

// The 26 lines of the file, each ending in CR LF, numbers in shortest decimal form.
std::string RecordsFileText(const GameRecords& records);

// Rewrites the whole file from memory. A failed write raises an Error and leaves the file that
// was there untouched.
void SaveRecords(const GameRecords& records, const std::filesystem::path& file,
                 ByteSink* sink = nullptr);

// A records file that exists but cannot be read is rewritten whole at exit, which would throw away
// whatever the player's damaged copy still held (a file saved with LF line ends loses every
// record). Before that happens its bytes are kept beside it as "records.cfg.bak" (its first
// kMaxKeptBytes, of a huge one). Returns the backup's path, or an empty path when there was no
// file to keep. Raises an Error if the copy cannot be written.
std::filesystem::path KeepUnreadableRecords(const std::filesystem::path& file,
                                            ByteSink* sink = nullptr);

// "records.cfg.bak" beside "records.cfg".
std::filesystem::path BackupOf(const std::filesystem::path& file);

}  // namespace tidewick
