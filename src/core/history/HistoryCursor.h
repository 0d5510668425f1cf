#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/history/MatchHistory.h"

namespace tidewick {

// What a long read tells as it goes, and how it is called off.
struct ReadWatch {
    // Called after each buffer with the bytes this read has taken so far and the bytes it will
    // take in all; from any of the reading threads, but never two at once, and never with fewer
    // bytes than the call before.
    std::function<void(std::uint64_t done, std::uint64_t total)> Progress;
    // Once set, from any thread, the read stops at the end of the buffer each thread is on and
    // raises ReadCancelled.
    const std::atomic<bool>* Cancel = nullptr;
};

// A read given up because its ReadWatch said so: the reader's next read starts afresh.
class ReadCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "history read cancelled"; }
};

// How far a reader has gone through the history file, so that its next read takes only the lines
// appended since. The game only ever appends whole lines at the end, so the file is read afresh
// only when that is not what happened: another file put in its place, a shorter one, or one whose
// last bytes already read are no longer the same.
class HistoryCursor {
public:
    // Called before the first record of a read from the start of the file: whatever was worked
    // out from the records so far no longer stands.
    using Restart = std::function<void()>;
    // Takes the records of one piece of the file, in the order they were played, on one thread.
    using Take = std::function<void(std::size_t piece, const MatchRecord&)>;

    // A stretch to read of at least twice `leastPiece` bytes is read in pieces of whole lines at
    // once, each of them on a thread of its own.
    explicit HistoryCursor(std::size_t leastPiece = std::size_t{1} << 20) : leastPiece_(leastPiece)
    {
    }

    // Reads what the file gained since the last call (all of it the first time, or afresh), in
    // up to `pieces` pieces, and returns how many it took: the records of piece 0 follow those
    // of earlier reads, those of each piece those of the piece before. A missing file is an
    // empty history. Waits for an append under way, holds only a bounded part of the file in
    // memory, and raises an Error naming the file when it cannot be read or is beyond
    // kMaxHistoryBytes; after an error the next read starts afresh.
    std::size_t Read(const std::filesystem::path& file, const Restart& restart, std::size_t pieces,
                     const Take& take, const ReadWatch& watch = {});

    // The bytes the next Read of `file` would take: all of it when it would be read afresh, what
    // was appended since otherwise. A file that cannot be looked at counts as nothing to read
    // (the Read itself reports it).
    std::uint64_t Unread(const std::filesystem::path& file) const;

    // The lines left unread so far, as ReadHistory reports them for the same file: a damaged
    // line stays reported, and a last line not yet terminated is "cut short" until the rest of
    // it comes.
    std::vector<SkippedRecord> Skipped() const;

private:
    bool SameFileGrown(int fd, const struct stat& info) const;
    void StartAfresh(const Restart& restart);
    std::vector<std::uint64_t> Boundaries(int fd, std::uint64_t end, std::size_t pieces) const;
    void NoteTail(int fd);

    std::size_t leastPiece_;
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
};

}  // namespace tidewick
