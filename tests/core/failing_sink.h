#pragma once

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string_view>

#include "core/common/TextFile.h"

namespace tidewick {

// Lets the first `good` bytes reach the file, then fails as the disk would: tests run as root,
// where permissions never stop a write, so a failed save is shown this way.
class FailingSink final : public ByteSink {
public:
    FailingSink(std::size_t good, int error) : good_(good), error_(error) {}

    int Write(int fd, std::string_view bytes) override
    {
        const std::string_view head = bytes.substr(0, good_);
        if (::write(fd, head.data(), head.size()) != static_cast<ssize_t>(head.size())) {
            return errno;
        }
        return head.size() < bytes.size() ? error_ : 0;
    }

private:
    std::size_t good_;
    int error_;
};

// Lets `budget` bytes of all the writes through, then ends the process there and then, as a kill
// would: nothing after it runs.
class KillingSink final : public ByteSink {
public:
    explicit KillingSink(std::size_t budget) : budget_(budget) {}
    int Write(int fd, std::string_view bytes) override
    {
        const std::size_t now = std::min(budget_, bytes.size());
        if (now > 0 && ::write(fd, bytes.data(), now) != static_cast<ssize_t>(now)) {
            ::_exit(3);
        }
        budget_ -= now;
        if (now < bytes.size()) {
            ::_exit(0);
        }
        return 0;
    }

private:
    std::size_t budget_;
};

}  // namespace tidewick
