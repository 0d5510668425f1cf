#include "core/common/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "core/common/Error.h"
#include "core/common/RegularFile.h"
#include "core/common/SaveJournal.h"

namespace tidewick {

namespace {

constexpr char kCtrlZ = 26;

class PosixSink final : public ByteSink {
public:
    int Write(int fd, std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return 0;
    }
};

[[noreturn]] void ThrowSystemError(int errnoValue)
{
    throw Error(std::string(SystemErrorText(errnoValue)));
}

std::string TemporaryName(const std::filesystem::path& target)
{
    static std::mt19937 generator{std::random_device{}()};
    return "." + target.filename().string() + ".tmp" + std::to_string(generator() % 1000000u);
}

// A replaced file keeps the permissions the player gave it.
void KeepPermissionsOf(const std::filesystem::path& target, int fd)
{
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    }
}

// The rename is only durable once the directory entry itself reaches the disk.
void SyncDirectory(const std::filesystem::path& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Flushes and closes a file written with `error` as the write's outcome; the first failure wins.
int FlushAndClose(int fd, int error)
{
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// A folder the player made read-only refuses the temporary file (or the rename) of a safe write,
// though the file in it may still be writable.
bool FolderRefusedNewFile(int errnoValue)
{
    return errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS;
}

}  // namespace

LineReader::LineReader(std::string bytes) : bytes_(std::move(bytes))
{
    const auto stop = bytes_.find(kCtrlZ);
    end_ = stop == std::string::npos ? bytes_.size() : stop;
}

std::string LineReader::ReadLine()
{
    if (pos_ >= end_) {
        ++linesRead_;
        return {};
    }
    const auto cr = bytes_.find('\r', pos_);
    const std::size_t lineEnd = (cr == std::string::npos || cr > end_) ? end_ : cr;
    std::string line = bytes_.substr(pos_, lineEnd - pos_);
    pos_ = lineEnd;
    ++linesRead_;
    if (pos_ < end_ && bytes_[pos_] == '\r') {
        ++pos_;
        if (pos_ < end_ && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }
    return line;
}

void LineWriter::WriteLine(std::string_view line)
{
    bytes_ += line;
    bytes_ += "\r\n";
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos <= line.size()) {
        const std::size_t space = std::min(line.find(' ', pos), line.size());
        words.push_back(line.substr(pos, space - pos));
        pos = space + 1;
    }
    return words;
}

std::string ReadBoundedLine(LineReader& reader)
{
    std::string line = reader.ReadLine();
    if (line.size() > kMaxLineBytes) {
        throw Error("The line is longer than " + std::to_string(kMaxLineBytes) + " characters");
    }
    return line;
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    return ReadFileBytes(path, std::string::npos);
}

std::string ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes)
{
    const int fd = OpenRegularFile(path, O_RDONLY);
    if (fd < 0) {
        ThrowSystemError(errno);
    }
    std::string bytes;
    char buffer[8192];
    while (bytes.size() < maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes - bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            ThrowSystemError(error);
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& requested, std::string_view bytes,
                         ByteSink* sink)
{
    PosixSink posix;
    ByteSink& out = sink ? *sink : posix;
    if (requested.filename().empty()) {
        throw Error(std::string(messages::InvalidFilename));
    }
    const std::filesystem::path path = WhereItLives(requested);
    // Nothing but a regular file is ever written to, emptied or renamed over.
    RequireRegularOrAbsent(path);
    const std::filesystem::path directory =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::filesystem::path temporary = directory / TemporaryName(path);

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        if (FolderRefusedNewFile(error) && SaveInPlace(path, bytes, out)) {
            return;
        }
        ThrowSystemError(error);
    }
    KeepPermissionsOf(path, fd);
    int error = FlushAndClose(fd, out.Write(fd, bytes));
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
        ::unlink(temporary.c_str());
        if (FolderRefusedNewFile(error) && SaveInPlace(path, bytes, out)) {
            return;
        }
        ThrowSystemError(error);
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        ThrowSystemError(error);
    }
    SyncDirectory(directory);
    DiscardJournalOf(path);
}

void RemoveStrayTemporaries(const std::filesystem::path& requested)
{
    // A save writes its temporary file beside the file where it lives.
    const std::filesystem::path path = WhereItLives(requested);
    const std::filesystem::path directory =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = "." + path.filename().string() + ".tmp";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const bool numbered =
            name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
        std::error_code ignored;
        if (numbered && entry->is_regular_file(ignored) && !entry->is_symlink(ignored)) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

std::string_view SystemErrorText(int errnoValue)
{
    switch (errnoValue) {
        case ENOENT:
        case ENOTDIR:
            return messages::FileNotFound;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return messages::DiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EISDIR:
        case EILSEQ:
            return messages::InvalidFilename;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
        default:
            return messages::FileAccessDenied;
    }
}

}  // namespace tidewick
