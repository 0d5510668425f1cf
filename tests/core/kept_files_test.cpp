#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/setup/KeptFiles.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

class KeptFiles : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(root_);
        fs::create_directories(data_);
        fs::create_directories(desktop_);
        std::ofstream(data_ / "England.txt") << "a squad";
        std::ofstream(data_ / "records.cfg") << "records";
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_ = fs::temp_directory_path() / ("kept-files-" + std::to_string(::getpid()));
    fs::path data_ = root_ / "data";
    fs::path desktop_ = root_ / "Desktop";
};

TEST_F(KeptFiles, NamesEverySquadAndEveryFileOfTheGame)
{
    const auto& names = KeptFileNames();
    // Twenty squads and the lock of each, nine files of the game, and for the records and the
    // competition a backup and four older ones.
    ASSERT_EQ(names.size(), 20u + 20u + 9u + 2u * 5u);
    for (const char* name :
         {"Australia.txt", "NZ.txt", "SA.txt", "SL.txt", "WI.txt", "Zimbabwe.txt",
          "Zimbabwe.txt.lock", "records.cfg", "records.cfg.bak", "records.cfg.bak.1",
          "records.cfg.bak.4", "records.cfg.lock", "README.TXT", "competition.cfg",
          "competition.cfg.bak", "competition.cfg.bak.4", "competition.cfg.lock", "history.txt",
          "history.txt.lock", "sound.cfg", "sound.cfg.lock"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
    }
    // The full names of the four sides with short file names are no files of the game.
    EXPECT_EQ(std::count(names.begin(), names.end(), "New Zealand.txt"), 0);
    // Only four older backups are ever kept.
    EXPECT_EQ(std::count(names.begin(), names.end(), "records.cfg.bak.5"), 0);
}

TEST_F(KeptFiles, AScorecardMayNotTakeTheirPlace)
{
    fs::create_symlink(data_, root_ / "data-link");
    fs::create_symlink(data_ / "records.cfg", desktop_ / "scores.txt");
    struct Case {
        fs::path path;
        bool kept;
    };
    const std::vector<Case> cases{
        {data_ / "England.txt", true},
        {data_ / "england.TXT", true},  // the same file on a disk that ignores case
        {data_ / "Kenya.txt", true},    // kept although missing: the next start puts it back
        {data_ / "history.txt", true},  // not written yet
        {data_ / "records.cfg.bak", true},
        {data_ / "sub" / ".." / "WI.txt", true},
        {root_ / "data-link" / "SA.txt", true},
        {desktop_ / "scores.txt", true},  // a link to the records
        {data_ / "England v India.txt", false},
        {data_ / "New Zealand.txt", false},
        {data_ / "England.txt.txt", false},
        {desktop_ / "England.txt", false},
        {root_ / "England.txt", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsKeptFile(c.path, data_), c.kept) << c.path;
    }
}

}  // namespace
}  // namespace tidewick
