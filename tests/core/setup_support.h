#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/common/Error.h"
#include "error_text.h"

namespace tidewick::testing {

using tidewick::ErrorOf;

// A scratch directory for squad files, removed again after the test.
class ScratchDir {
public:
    ScratchDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("tidewick-setup-" + std::string(info->test_suite_name()) + "-" + info->name() +
                 "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() { std::filesystem::remove_all(path_); }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

inline std::string CrLfLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// A complete squad whose names carry `tag` and whose twenty ratings are given in file order.
inline std::vector<std::string> SquadLines(const std::string& tag,
                                           const std::vector<std::string>& ratings)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 5; ++i) {
        lines.push_back(tag + " Player " + std::to_string(i));
    }
    for (int i = 1; i <= 5; ++i) {
        lines.push_back(tag + std::to_string(i));
    }
    lines.insert(lines.end(), ratings.begin(), ratings.end());
    lines.push_back("clWhite");
    lines.push_back("$00336699");
    return lines;
}

}  // namespace tidewick::testing
