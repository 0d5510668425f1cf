#include "core/setup/KeptFiles.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "core/common/Backups.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

bool SameLettersIgnoringCase(const std::string& a, const std::string& b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// The folder as its own path: "data/sub/.." is "data", with no separator left at the end.
std::filesystem::path Tidy(const std::filesystem::path& folder, std::error_code& error)
{
    std::filesystem::path tidy = std::filesystem::weakly_canonical(folder, error);
    if (!tidy.has_filename() && tidy.has_relative_path()) {
        tidy = tidy.parent_path();
    }
    return tidy;
}

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error)) {
        return true;
    }
    // A folder not made yet is the same only by its name.
    std::error_code errorB;
    const auto tidyA = Tidy(a, error);
    const auto tidyB = Tidy(b, errorB);
    return !error && !errorB && tidyA == tidyB;
}

}  // namespace

const std::vector<std::string>& KeptFileNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> kept;
        for (const std::string_view team : TeamList) {
            kept.push_back(SquadFileName(team));
            kept.push_back(SquadFileName(team) + ".lock");  // the workshop saves under it
        }
        for (const char* fixed : {"records.cfg", "records.cfg.lock", "README.TXT",
                                  "competition.cfg", "competition.cfg.lock", "history.txt",
                                  "history.txt.lock", "sound.cfg", "sound.cfg.lock"}) {
            kept.emplace_back(fixed);
        }
        // A damaged file's backups: the newest, then four older ones.
        for (const char* damaged : {"records.cfg", "competition.cfg"}) {
            kept.push_back(std::string(damaged) + ".bak");
            for (int age = 1; age <= kOlderBackups; ++age) {
                kept.push_back(std::string(damaged) + ".bak." + std::to_string(age));
            }
        }
        return kept;
    }();
    return names;
}

bool IsKeptFile(const std::filesystem::path& path, const std::filesystem::path& dataFolder)
{
    const std::string name = path.filename().string();
    const auto& kept = KeptFileNames();
    const bool keptName = std::any_of(kept.begin(), kept.end(), [&](const std::string& k) {
        return SameLettersIgnoringCase(k, name);
    });
    if (keptName && SameFolder(path.parent_path().empty() ? "." : path.parent_path(), dataFolder)) {
        return true;
    }
    std::error_code error;
    return std::any_of(kept.begin(), kept.end(), [&](const std::string& k) {
        return std::filesystem::equivalent(path, dataFolder / k, error);
    });
}

}  // namespace tidewick
