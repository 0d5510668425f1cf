#include "core/common/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/common/Error.h"

namespace tidewick {

std::filesystem::path WhereItLives(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) {
        return path;
    }
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? path : target;
}

void ThrowNotRegular(unsigned mode)
{
    std::string what = "something other than a file";
    if (S_ISDIR(mode)) {
        what = "a folder";
    } else if (S_ISFIFO(mode)) {
        what = "a named pipe";
    } else if (S_ISCHR(mode) || S_ISBLK(mode)) {
        what = "a device";
    } else if (S_ISSOCK(mode)) {
        what = "a socket";
    }
    throw Error("Not a file but " + what);
}

int OpenRegularFile(const std::filesystem::path& path, int flags, int mode)
{
    // Without O_NONBLOCK the open of a pipe would wait for good for its other end.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        struct stat info {};
        // A pipe opened for writing with no reader, and a folder opened for writing, fail in the
        // open itself; they are named for what they are, not for the system's code.
        if ((error == ENXIO || error == EISDIR) && ::stat(path.c_str(), &info) == 0 &&
            !S_ISREG(info.st_mode)) {
            ThrowNotRegular(info.st_mode);
        }
        errno = error;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const unsigned kind = info.st_mode;
        ::close(fd);
        ThrowNotRegular(kind);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

void RequireRegularOrAbsent(const std::filesystem::path& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        ThrowNotRegular(info.st_mode);
    }
}

}  // namespace tidewick
