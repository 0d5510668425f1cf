#include "core/history/HistoryCursor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "core/common/Error.h"
#include "core/common/FileLock.h"

namespace tidewick {

namespace {

// The file is read in pieces of this size, so that a long history never stands in memory whole.
constexpr std::size_t kPieceBytes = 256u << 10;
// A line begun in one piece is carried into the next up to this many bytes; a longer one is far
// beyond any record and is only counted until its end comes.
constexpr std::size_t kLongestCarried = 64u << 10;
// The bytes before the place a read stopped, compared on the next read: an editor's rewrite or a
// restored copy changes them, an append never does.
constexpr std::size_t kTailBytes = 4096;

std::uint64_t TailSum(std::string_view bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (unsigned char c : bytes) {
        hash = (hash ^ c) * 0x100000001B3u;
    }
    return hash;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

// Reads up to `size` bytes at `offset`, or at the descriptor's own place when `offset` is empty.
std::size_t ReadSome(const std::filesystem::path& file, int fd, char* buffer, std::size_t size,
                     std::optional<std::uint64_t> offset)
{
    while (true) {
        const ssize_t got = offset ? ::pread(fd, buffer, size, static_cast<off_t>(*offset))
                                   : ::read(fd, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            ThrowHistoryFileError(file, errno);
        }
    }
}

}  // namespace

void HistoryCursor::Read(const std::filesystem::path& file, const Restart& restart,
                         const Take& take)
{
    const bool continuing = started_ && file == file_;
    file_ = file;
    // Whatever goes wrong from here, the next read starts afresh.
    started_ = false;
    // A folder the game may not write in has no lock file to take, and no one appending.
    std::optional<FileLock> lock;
    try {
        lock.emplace(HistoryLockFileOf(file));
    } catch (const Error&) {
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            ThrowHistoryFileError(file, errno);
        }
        StartAfresh(restart);
        device_ = 0;
        inode_ = 0;
        started_ = true;
        return;
    }
    const Descriptor open(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ThrowHistoryFileError(file, errno);
    }
    if (!continuing || !SameFileGrown(fd, info)) {
        StartAfresh(restart);
    }
    const bool regular = S_ISREG(info.st_mode);
    if (regular && static_cast<std::uint64_t>(info.st_size) > kMaxHistoryBytes) {
        ThrowHistoryTooLarge(file);
    }
    ReadFrom(file, fd, take);
    // Only a regular file can be taken up again where it was left.
    if (regular) {
        NoteTail(fd);
        device_ = info.st_dev;
        inode_ = info.st_ino;
        started_ = true;
    }
}

std::vector<SkippedRecord> HistoryCursor::Skipped() const
{
    std::vector<SkippedRecord> skipped = skipped_;
    if (cutShort_) {
        skipped.push_back({lines_ + 1, "cut short"});
    }
    return skipped;
}

bool HistoryCursor::SameFileGrown(int fd, const struct stat& info) const
{
    if (!S_ISREG(info.st_mode) || info.st_dev != device_ || info.st_ino != inode_ ||
        static_cast<std::uint64_t>(info.st_size) < consumed_) {
        return false;
    }
    std::string tail(tailBytes_, '\0');
    std::size_t have = 0;
    while (have < tail.size()) {
        const std::size_t got = ReadSome(file_, fd, tail.data() + have, tail.size() - have,
                                         consumed_ - tailBytes_ + have);
        if (got == 0) {
            return false;
        }
        have += got;
    }
    return TailSum(tail) == tailSum_;
}

void HistoryCursor::StartAfresh(const Restart& restart)
{
    consumed_ = 0;
    lines_ = 0;
    tailSum_ = 0;
    tailBytes_ = 0;
    cutShort_ = false;
    skipped_.clear();
    restart();
}

void HistoryCursor::ReadFrom(const std::filesystem::path& file, int fd, const Take& take)
{
    const auto buffer = std::make_unique<char[]>(kPieceBytes);
    std::uint64_t at = consumed_;
    if (at > 0 && ::lseek(fd, static_cast<off_t>(at), SEEK_SET) < 0) {
        ThrowHistoryFileError(file, errno);
    }
    partial_.clear();
    partialTooLong_ = false;
    while (const std::size_t got = ReadSome(file, fd, buffer.get(), kPieceBytes, std::nullopt)) {
        if (at + got > kMaxHistoryBytes) {
            ThrowHistoryTooLarge(file);
        }
        std::string_view piece(buffer.get(), got);
        std::uint64_t pieceStart = at;
        for (std::size_t end = piece.find('\n'); end != std::string_view::npos;
             end = piece.find('\n')) {
            if (partial_.empty() && !partialTooLong_) {
                TakeLine(piece.substr(0, end), take);
            } else {
                Carry(piece.substr(0, end));
                TakeLine(partial_, take);
            }
            partial_.clear();
            partialTooLong_ = false;
            consumed_ = pieceStart + end + 1;
            pieceStart = consumed_;
            piece.remove_prefix(end + 1);
        }
        Carry(piece);
        at += got;
    }
    cutShort_ = at > consumed_;
    partial_.clear();
    partial_.shrink_to_fit();
}

void HistoryCursor::Carry(std::string_view bytes)
{
    if (partialTooLong_ || partial_.size() + bytes.size() > kLongestCarried) {
        partialTooLong_ = true;
        partial_.clear();
    } else {
        partial_.append(bytes);
    }
}

void HistoryCursor::TakeLine(std::string_view line, const Take& take)
{
    ++lines_;
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    if (partialTooLong_) {
        skipped_.push_back({lines_, "too long"});
        return;
    }
    if (line.empty()) {
        return;
    }
    if (auto reason = ParseRecordLine(line, record_)) {
        skipped_.push_back({lines_, std::move(*reason)});
    } else {
        take(record_);
    }
}

void HistoryCursor::NoteTail(int fd)
{
    tailBytes_ = static_cast<std::size_t>(std::min<std::uint64_t>(consumed_, kTailBytes));
    std::string tail(tailBytes_, '\0');
    std::size_t have = 0;
    while (have < tail.size()) {
        const std::size_t got = ReadSome(file_, fd, tail.data() + have, tail.size() - have,
                                         consumed_ - tailBytes_ + have);
        if (got == 0) {
            break;
        }
        have += got;
    }
    tailSum_ = TailSum(tail);
}

}  // namespace tidewick
