#pragma once

#include <filesystem>

namespace tidewick {

// Holds an exclusive lock on `lockFile` for as long as the object lives, waiting while another
// program holds it. The lock sits on a file of its own, never on the file it guards, so that file
// can still be replaced by a rename while it is held. Games and simulator runs on one folder take
// it around every save of a shared file, so no save reads or writes half of another's work.
// Raises an Error naming the lock file when the lock cannot be taken.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_ = -1;
};

// The lock that guards `file`: its name with ".lock" added, beside the file where it really
// lives, so two folders whose file is a link to one shared file meet on one lock.
std::filesystem::path LockFileOf(const std::filesystem::path& file);

}  // namespace tidewick
