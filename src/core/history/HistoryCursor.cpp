#include "core/history/HistoryCursor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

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

// Reads up to `size` bytes at `offset`.
std::size_t ReadSome(const std::filesystem::path& file, int fd, char* buffer, std::size_t size,
                     std::uint64_t offset)
{
    while (true) {
        const ssize_t got = ::pread(fd, buffer, size, static_cast<off_t>(offset));
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            ThrowHistoryFileError(file, errno);
        }
    }
}

// The bytes every piece of one read has taken, told to its watch one piece at a time.
class ReadProgress {
public:
    ReadProgress(const ReadWatch& watch, std::uint64_t total) : watch_(watch), total_(total) {}

    bool Cancelled() const
    {
        return watch_.Cancel != nullptr && watch_.Cancel->load(std::memory_order_relaxed);
    }

    void Took(std::size_t bytes)
    {
        if (!watch_.Progress) {
            return;
        }
        const std::lock_guard<std::mutex> one(mutex_);
        done_ += bytes;
        watch_.Progress(done_, total_);
    }

private:
    const ReadWatch& watch_;
    const std::uint64_t total_;
    std::mutex mutex_;
    std::uint64_t done_ = 0;
};

// One run of whole lines, read on its own: its lines are counted from its start.
struct Piece {
    std::uint64_t From = 0;
    std::uint64_t To = 0;
    std::uint64_t LinesEnd = 0;  // through its last line end
    int Lines = 0;
    bool Unterminated = false;
    std::vector<SkippedRecord> Skipped;
};

class PieceReader {
public:
    PieceReader(const std::filesystem::path& file, int fd, Piece& piece, ReadProgress& progress,
                std::function<void(const MatchRecord&)> take)
        : file_(file), fd_(fd), piece_(piece), progress_(progress), take_(std::move(take))
    {
    }

    void Read()
    {
        const auto buffer = std::make_unique<char[]>(kPieceBytes);
        std::uint64_t at = piece_.From;
        piece_.LinesEnd = at;
        while (at < piece_.To && !progress_.Cancelled()) {
            const auto want =
                static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, piece_.To - at));
            const std::size_t got = ReadSome(file_, fd_, buffer.get(), want, at);
            if (got == 0) {
                break;
            }
            if (at + got > kMaxHistoryBytes) {
                ThrowHistoryTooLarge(file_);
            }
            TakeLines(std::string_view(buffer.get(), got), at);
            at += got;
            progress_.Took(got);
        }
        piece_.Unterminated = at > piece_.LinesEnd;
    }

private:
    void TakeLines(std::string_view bytes, std::uint64_t at)
    {
        for (std::size_t end = bytes.find('\n'); end != std::string_view::npos;
             end = bytes.find('\n')) {
            if (partial_.empty() && !partialTooLong_) {
                TakeLine(bytes.substr(0, end));
            } else {
                Carry(bytes.substr(0, end));
                TakeLine(partial_);
            }
            partial_.clear();
            partialTooLong_ = false;
            at += end + 1;
            piece_.LinesEnd = at;
            bytes.remove_prefix(end + 1);
        }
        Carry(bytes);
    }

    void Carry(std::string_view bytes)
    {
        if (partialTooLong_ || partial_.size() + bytes.size() > kLongestCarried) {
            partialTooLong_ = true;
            partial_.clear();
        } else {
            partial_.append(bytes);
        }
    }

    void TakeLine(std::string_view line)
    {
        const int number = ++piece_.Lines;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (partialTooLong_) {
            piece_.Skipped.push_back({number, "too long"});
            return;
        }
        if (line.empty()) {
            return;
        }
        if (auto reason = ParseRecordLine(line, record_)) {
            piece_.Skipped.push_back({number, std::move(*reason)});
        } else {
            take_(record_);
        }
    }

    const std::filesystem::path& file_;
    int fd_;
    Piece& piece_;
    ReadProgress& progress_;
    std::function<void(const MatchRecord&)> take_;
    MatchRecord record_;   // the one each line is parsed into, its strings reused
    std::string partial_;  // a line begun in one buffer and ended in the next
    bool partialTooLong_ = false;
};

// Reads every piece, the first on this thread and the others each on one of its own.
void ReadPieces(const std::filesystem::path& file, int fd, std::vector<Piece>& pieces,
                ReadProgress& progress, const HistoryCursor::Take& take)
{
    std::vector<std::exception_ptr> failures(pieces.size());
    const auto read = [&](std::size_t i) {
        try {
            PieceReader(file, fd, pieces[i], progress, [&take, i](const MatchRecord& record) {
                take(i, record);
            }).Read();
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    // A piece no thread could be had for is read here, after the first.
    std::vector<std::size_t> here{0};
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        try {
            threads.emplace_back(read, i);
        } catch (const std::system_error&) {
            here.push_back(i);
        }
    }
    for (std::size_t i : here) {
        read(i);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace

std::size_t HistoryCursor::Read(const std::filesystem::path& file, const Restart& restart,
                                std::size_t pieces, const Take& take, const ReadWatch& watch)
{
    const bool continuing = started_ && file == file_;
    file_ = file;
    // Whatever goes wrong from here, the next read starts afresh.
    started_ = false;
    // A folder the game may not write in has no lock file to take, and no one appending.
    std::optional<FileLock> lock;
    try {
        lock.emplace(LockFileOf(file));
    } catch (const Error&) {
    }
    const int fd = OpenHistoryFile(file, O_RDONLY);
    if (fd < 0) {
        if (errno != ENOENT) {
            ThrowHistoryFileError(file, errno);
        }
        StartAfresh(restart);
        device_ = 0;
        inode_ = 0;
        started_ = true;
        return 1;
    }
    const Descriptor open(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ThrowHistoryFileError(file, errno);
    }
    if (!continuing || !SameFileGrown(fd, info)) {
        StartAfresh(restart);
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > kMaxHistoryBytes) {
        ThrowHistoryTooLarge(file);
    }
    std::vector<Piece> read;
    const std::vector<std::uint64_t> starts = Boundaries(fd, size, pieces);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        Piece& piece = read.emplace_back();
        piece.From = starts[i];
        piece.To = i + 1 < starts.size() ? starts[i + 1] : size;
    }
    ReadProgress progress(watch, size - consumed_);
    ReadPieces(file, fd, read, progress, take);
    // What was taken is left half done: started_ stays false, so the next read starts afresh.
    if (progress.Cancelled()) {
        throw ReadCancelled();
    }
    for (Piece& piece : read) {
        for (SkippedRecord& skipped : piece.Skipped) {
            skipped_.push_back({lines_ + skipped.Line, std::move(skipped.Reason)});
        }
        lines_ += piece.Lines;
    }
    consumed_ = read.back().LinesEnd;
    cutShort_ = read.back().Unterminated;
    NoteTail(fd);
    device_ = info.st_dev;
    inode_ = info.st_ino;
    started_ = true;
    return read.size();
}

// Where each piece starts: the first just where the last read stopped, each other just after the
// first line end past its share of the bytes.
std::vector<std::uint64_t> HistoryCursor::Boundaries(int fd, std::uint64_t end,
                                                     std::size_t pieces) const
{
    std::vector<std::uint64_t> starts{consumed_};
    const std::uint64_t bytes = end > consumed_ ? end - consumed_ : 0;
    const std::uint64_t count = std::clamp<std::uint64_t>(
        bytes / std::max<std::size_t>(leastPiece_, 1), 1, std::max<std::size_t>(pieces, 1));
    std::string window(count > 1 ? kLongestCarried : 0, '\0');
    for (std::uint64_t i = 1; i < count; ++i) {
        const std::uint64_t from = consumed_ + bytes * i / count;
        if (from <= starts.back()) {
            continue;
        }
        const std::size_t got = ReadSome(file_, fd, window.data(), window.size(), from - 1);
        const std::size_t lineEnd = std::string_view(window.data(), got).find('\n');
        // A line too long to find the end of within the window stays in the piece before.
        if (lineEnd != std::string_view::npos && from + lineEnd < end) {
            starts.push_back(from + lineEnd);
        }
    }
    return starts;
}

std::uint64_t HistoryCursor::Unread(const std::filesystem::path& file) const
{
    const int fd = OpenHistoryFile(file, O_RDONLY);
    if (fd < 0) {
        return 0;
    }
    const Descriptor open(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return 0;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    try {
        if (started_ && file == file_ && SameFileGrown(fd, info)) {
            return size - consumed_;
        }
    } catch (const Error&) {
        return 0;
    }
    return size;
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
    if (info.st_dev != device_ || info.st_ino != inode_ ||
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
