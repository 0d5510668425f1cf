#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/history/MatchHistory.h"

namespace tidewick {

// How far a reader has gone through the history file, so that its next read takes only the lines
// appended since. The game only ever appends whole lines at the end, so the file is read afresh
// only when that is not what happened: another file put in its place, a shorter one, or one whose
// last bytes already read are no longer the same.
class HistoryCursor {
public:
    // Called before the first record of a read from the start of the file: whatever was worked
    // out from the records so far no longer stands.
    using Restart = std::function<void()>;
    using Take = std::function<void(const MatchRecord&)>;

    // Reads what the file gained since the last call (all of it the first time, or afresh), and
    // hands each record to `take` in the order they were played. A missing file is an empty
    // history. Waits for an append under way, reads in pieces of a bounded size, and raises an
    // Error naming the file when it cannot be read or is beyond kMaxHistoryBytes; after an
    // error the next read starts afresh.
    void Read(const std::filesystem::path& file, const Restart& restart, const Take& take);

    // The lines left unread so far, as ReadHistory reports them for the same file: a damaged
    // line stays reported, and a last line not yet terminated is "cut short" until the rest of
    // it comes.
    std::vector<SkippedRecord> Skipped() const;

private:
    bool SameFileGrown(int fd, const struct stat& info) const;
    void StartAfresh(const Restart& restart);
    void ReadFrom(const std::filesystem::path& file, int fd, const Take& take);
    void Carry(std::string_view bytes);
    void TakeLine(std::string_view line, const Take& take);
    void NoteTail(int fd);

    std::filesystem::path file_;
    bool started_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::uint64_t consumed_ = 0;  // through the end of the last whole line
    int lines_ = 0;               // the whole lines in those bytes
    std::uint64_t tailSum_ = 0;   // of the bytes just before consumed_
    std::size_t tailBytes_ = 0;
    bool cutShort_ = false;  // bytes after consumed_ with no line end yet
    std::vector<SkippedRecord> skipped_;
    MatchRecord record_;   // the one each line is parsed into, its strings reused
    std::string partial_;  // a line begun in one piece of the file and ended in the next
    bool partialTooLong_ = false;
};

}  // namespace tidewick
