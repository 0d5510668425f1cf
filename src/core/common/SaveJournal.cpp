#include "core/common/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/RegularFile.h"
#include "core/common/TextFile.h"

namespace tidewick {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalHeading = "Tidewick 2002 journal\n";

// No file the game keeps comes near this; a larger one is not rewritten in place, where its old
// bytes must be held to be put back.
constexpr std::size_t kMostInPlaceBytes = std::size_t{32} << 20;

// The journal holds the new text with a heading and the file's own name.
constexpr std::size_t kMostJournalBytes = kMostInPlaceBytes + 8192;

std::string JournalText(const fs::path& file, std::string_view bytes)
{
    std::string text(kJournalHeading);
    text += file.string();
    text += '\n';
    text += bytes;
    return text;
}

struct JournalEntry {
    fs::path File;
    std::string Bytes;
};

bool ParseJournal(const std::string& text, JournalEntry& entry)
{
    if (text.compare(0, kJournalHeading.size(), kJournalHeading) != 0) {
        return false;
    }
    const std::size_t end = text.find('\n', kJournalHeading.size());
    if (end == std::string::npos) {
        return false;
    }
    entry.File = text.substr(kJournalHeading.size(), end - kJournalHeading.size());
    entry.Bytes = text.substr(end + 1);
    return entry.File.is_absolute();
}

// Writes all of `bytes` at the start of `fd`, through `sink`: 0 or an errno value.
int WriteFromStart(int fd, std::string_view bytes, ByteSink& sink)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return errno;
    }
    int error = sink.Write(fd, bytes);
    // Only now that the new text is whole in the file may what is left of the old one go.
    if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    return error;
}

class DirectSink final : public ByteSink {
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

// The old bytes of an open file, refused when it is larger than any file the game keeps.
std::string ReadOld(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        throw Error(std::string(SystemErrorText(errno)));
    }
    if (static_cast<std::uint64_t>(info.st_size) > kMostInPlaceBytes) {
        throw Error("The file is larger than any file the game keeps");
    }
    std::string old(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < old.size()) {
        const ssize_t n = ::pread(fd, old.data() + got, old.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw Error(std::string(SystemErrorText(n < 0 ? errno : EIO)));
        }
        got += static_cast<std::size_t>(n);
    }
    return old;
}

// The journal is written whole beside itself and renamed into place, so a kill leaves either no
// journal or a whole one.
void WriteJournal(const fs::path& journal, const std::string& text)
{
    std::error_code made;
    fs::create_directories(journal.parent_path(), made);
    static std::mt19937 generator{std::random_device{}()};
    fs::path temporary = journal;
    // The writer's process id in the name tells a later start whether it is still at work.
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(generator() % 1000000u);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        DirectSink direct;
        error = direct.Write(fd, text);
        if (error == 0 && ::fsync(fd) != 0) {
            error = errno;
        }
        if (::close(fd) != 0 && error == 0) {
            error = errno;
        }
        if (error == 0 && std::rename(temporary.c_str(), journal.c_str()) != 0) {
            error = errno;
        }
        if (error != 0) {
            ::unlink(temporary.c_str());
        }
    }
    if (error != 0) {
        throw Error("Cannot keep the journal copy \"" + journal.string() +
                    "\": " + std::string(SystemErrorText(error)));
    }
}

// Whether the process named at the start of a temporary journal's suffix ("<pid>-<n>") runs.
bool WriterRuns(const std::string& suffix)
{
    int pid = 0;
    const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), pid);
    if (error != std::errc() || end == suffix.data() || pid <= 0) {
        return false;
    }
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

fs::path Absolute(const fs::path& file)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    return error ? file : absolute.lexically_normal();
}

// Applies one journal under the lock of its file: what to report, or nothing.
std::string Restore(const fs::path& journal, std::vector<fs::path>& restored)
{
    JournalEntry entry;
    std::string text;
    try {
        text = ReadFileBytes(journal, kMostJournalBytes + 1);
    } catch (const Error& e) {
        return FileErrorText("Cannot read the journal", journal, e);
    }
    if (!ParseJournal(text, entry) || JournalOf(entry.File) != journal) {
        return "The journal \"" + journal.string() + "\" is not one this game wrote";
    }
    try {
        const FileLock lock(LockFileOf(entry.File));
        // Another program may have applied it, or saved the file whole, while this one waited.
        if (!fs::exists(journal)) {
            return {};
        }
        const int fd = OpenRegularFile(entry.File, O_RDWR);
        if (fd < 0) {
            if (errno == ENOENT) {
                fs::remove(journal);
                return {};
            }
            throw Error(std::string(SystemErrorText(errno)));
        }
        DirectSink direct;
        std::string now;
        try {
            now = ReadOld(fd);
        } catch (const Error&) {
        }
        const int error = now == entry.Bytes ? 0 : WriteFromStart(fd, entry.Bytes, direct);
        const bool written = now != entry.Bytes;
        ::close(fd);
        if (error != 0) {
            throw Error(std::string(SystemErrorText(error)));
        }
        if (written) {
            restored.push_back(entry.File);
        }
        fs::remove(journal);
        return {};
    } catch (const Error& e) {
        return FileErrorText("Cannot finish the interrupted save of", entry.File, e) +
               "; its journal \"" + journal.string() + "\" is kept for the next start";
    }
}

}  // namespace

fs::path StateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && fs::path(state).is_absolute()) {
        return fs::path(state) / "tidewick2002";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "state" / "tidewick2002";
    }
    return {};
}

fs::path JournalOf(const fs::path& file)
{
    const fs::path folder = StateFolder();
    if (folder.empty()) {
        return {};
    }
    // The whole path is hashed so that two folders' "records.cfg" keep journals of their own.
    std::uint64_t hash = 1469598103934665603u;
    for (const char c : Absolute(file).string()) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    return folder / "journal" / (std::string(name) + "-" + file.filename().string());
}

bool SaveInPlace(const fs::path& file, std::string_view bytes, ByteSink& sink)
{
    const fs::path absolute = Absolute(file);
    const int fd = OpenRegularFile(absolute, O_RDWR);
    if (fd < 0) {
        return false;
    }
    std::string old;
    const fs::path journal = JournalOf(absolute);
    try {
        old = ReadOld(fd);
        if (journal.empty() || absolute.string().find('\n') != std::string::npos) {
            throw Error("No folder to keep a journal copy in (HOME is not set)");
        }
        WriteJournal(journal, JournalText(absolute, bytes));
    } catch (const Error&) {
        ::close(fd);
        throw;
    }
    const int error = WriteFromStart(fd, bytes, sink);
    if (error != 0) {
        DirectSink direct;
        if (WriteFromStart(fd, old, direct) == 0) {
            ::unlink(journal.c_str());
        }
        ::close(fd);
        throw Error(std::string(SystemErrorText(error)));
    }
    ::close(fd);
    ::unlink(journal.c_str());
    return true;
}

void DiscardJournalOf(const fs::path& file)
{
    const fs::path journal = JournalOf(file);
    if (!journal.empty()) {
        ::unlink(journal.c_str());
    }
}

JournalRestore RestoreJournalledFiles()
{
    JournalRestore outcome;
    const fs::path folder = StateFolder() / "journal";
    std::error_code error;
    if (StateFolder().empty() || !fs::is_directory(folder, error)) {
        return outcome;
    }
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code ignored;
        if (const std::size_t tmp = name.rfind(".tmp"); tmp != std::string::npos) {
            // A journal killed before its rename: the file it was for was never touched. One
            // whose writer still runs is another program's save under way.
            if (!WriterRuns(name.substr(tmp + 4))) {
                fs::remove(entry->path(), ignored);
            }
            continue;
        }
        std::string failure = Restore(entry->path(), outcome.Restored);
        if (!failure.empty()) {
            outcome.Failures.push_back(std::move(failure));
        }
    }
    return outcome;
}

void FinishInterruptedSaves(std::FILE* report, std::string_view program)
{
    for (const std::string& failure : RestoreJournalledFiles().Failures) {
        std::fprintf(report, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                     failure.c_str());
    }
}

}  // namespace tidewick
