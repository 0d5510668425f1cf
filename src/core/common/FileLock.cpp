#include "core/common/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/common/Error.h"
#include "core/common/RegularFile.h"
#include "core/common/TextFile.h"

namespace tidewick {

namespace {

bool FolderRefusedNewFile(int errnoValue)
{
    return errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS;
}

// O_NONBLOCK: a pipe in place of the lock file must not hold the open up for good.
// A folder the player made read-only cannot take a new lock file; an existing one locks as well
// read-only, and without one every program falls back to the folder itself, so two programs on
// the same read-only folder still meet on the same lock.
int OpenLockFile(const std::filesystem::path& lockFile)
{
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0 || !FolderRefusedNewFile(errno)) {
        return fd;
    }
    fd = ::open(lockFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) {
        return fd;
    }
    const std::filesystem::path folder =
        lockFile.has_parent_path() ? lockFile.parent_path() : std::filesystem::path(".");
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

[[noreturn]] void ThrowLockError(const std::filesystem::path& lockFile, int errnoValue)
{
    throw Error("Cannot lock \"" + lockFile.string() +
                "\": " + std::string(SystemErrorText(errnoValue)));
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile)
{
    fd_ = OpenLockFile(lockFile);
    if (fd_ < 0) {
        ThrowLockError(lockFile, errno);
    }
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fd_);
            ThrowLockError(lockFile, error);
        }
    }
}

std::filesystem::path LockFileOf(const std::filesystem::path& file)
{
    std::filesystem::path lock = WhereItLives(file);
    lock += ".lock";
    return lock;
}

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock.
    ::close(fd_);
}

}  // namespace tidewick
