#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tidewick::testing {

// What a hostile folder can put in place of a game file.
enum class Node { Pipe, ZeroDevice, Folder };

inline const char* NodeName(Node node)
{
    switch (node) {
        case Node::Pipe:
            return "a named pipe";
        case Node::ZeroDevice:
            return "a device";
        case Node::Folder:
            return "a folder";
    }
    return "";
}

// Makes `node` at `path`, in the test's own scratch folder: a device node is made there with
// mknod (the same numbers as the system's zero device), never linked to from /dev. False when the
// system refuses to make it (mknod needs rights a test may lack).
inline bool MakeNode(const std::filesystem::path& path, Node node)
{
    switch (node) {
        case Node::Pipe:
            return ::mkfifo(path.c_str(), 0666) == 0;
        case Node::ZeroDevice:
            return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
        case Node::Folder:
            return ::mkdir(path.c_str(), 0755) == 0;
    }
    return false;
}

// Points XDG_STATE_HOME at a folder of the test's own for as long as it lives, so the journal of
// a save goes there and nowhere else.
class ScopedStateHome {
public:
    explicit ScopedStateHome(const std::filesystem::path& folder)
    {
        if (const char* old = std::getenv("XDG_STATE_HOME")) {
            old_ = old;
        }
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    ~ScopedStateHome()
    {
        if (old_) {
            ::setenv("XDG_STATE_HOME", old_->c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
    }
    ScopedStateHome(const ScopedStateHome&) = delete;
    ScopedStateHome& operator=(const ScopedStateHome&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace tidewick::testing
