#pragma once

#include <filesystem>

namespace tidewick {

// An exclusive lock on a separate lock file, held for the object's lifetime, so that several
// games and simulator runs on one folder take turns at a shared file. Raises an Error naming the
// lock file when it cannot be opened or locked.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace tidewick
