#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "Error.h"
#include "TextFile.h"

namespace tidewick {

namespace {

[[noreturn]] void ThrowLockError(const std::filesystem::path& lockFile, int errnoValue)
{
    throw Error(std::string(SystemErrorText(errnoValue)) + ": " + lockFile.string());
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& lockFile)
{
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock.
    ::close(fd_);
}

}  // namespace tidewick
