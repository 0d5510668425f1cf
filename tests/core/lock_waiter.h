#pragma once

// Proof that a lock keeps someone out, with no clock deciding: the kernel lists, in /proc/locks,
// every flock() that is blocked waiting, with the inode of its file. A test holds the lock, starts
// the one that must wait, and waits until either the kernel shows it blocked on that file (the
// lock held) or it has finished (it never waited: the lock is broken).

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace tidewick::lockwatch {

// Someone is blocked in flock() on `file`, as /proc/locks says.
inline bool SomeoneWaitsOn(const std::filesystem::path& file)
{
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return false;
    }
    // A waiter's line reads "1: -> FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF".
    const std::string inode = ":" + std::to_string(status.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        if (line.find("-> FLOCK") != std::string::npos && line.find(inode) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Waits until someone is blocked on `file` (true) or `finished` holds (false): whichever comes
// first decides, not how long it took. Gives up (false) only after a minute, far beyond any run.
inline bool BlocksOnTheLock(const std::filesystem::path& file,
                            const std::function<bool()>& finished)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!finished()) {
        if (SomeoneWaitsOn(file)) {
            return true;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // between looks only
    }
    return false;
}

}  // namespace tidewick::lockwatch
