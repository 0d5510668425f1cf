#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/TextFile.h"
#include "error_text.h"
#include "failing_sink.h"
#include "records/RecordsFile.h"
#include "records/RecordsKeeper.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(TIDEWICK_SOURCE_DIR) / "tests/core/fixtures/records";

class RecordsKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("tidewick-keeper-") + test->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void Put(const fs::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path dir_;
    GameRecords records_;
    fs::path startupDir_;
    RecordsKeeper keeper_{records_, startupDir_};
};

// A run of the game: the records come from the folder it started in and go back there, with the
// closed match's record among them.
TEST_F(RecordsKeeperTest, ARunLoadsUpdatesAndSavesInTheStartupFolder)
{
    Put(dir_ / "records.cfg", ReadFileBytes(kFixtures / "full.cfg"));
    keeper_.LoadAtStart(dir_);
    EXPECT_EQ(startupDir_, dir_);
    EXPECT_EQ(records_.HighTotal.Runs, 187);

    // 200 for 1 by the home side beats the fixture's 187 for 3.
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "Kenya";
    match.Header.FriendlyAwayTeamDisplayed = "Nepal";
    match.Side(kHome).Total = 200;
    match.Side(kHome).Wickets = 1;
    keeper_.MatchClosed(match);
    keeper_.SaveAtEnd();

    GameRecords saved;
    LoadRecords(saved, dir_ / "records.cfg");
    EXPECT_EQ(saved.HighTotal.Runs, 200);
    EXPECT_EQ(saved.HighTotal.Wickets, 1);
    EXPECT_EQ(saved.HighTotal.Team, "Kenya");
    EXPECT_EQ(saved.HighTotal.Opponent, "Nepal");
    EXPECT_EQ(saved.HighStrikeRate.Rate, 650);
}

// The end of the run rewrites the file, so a damaged one is kept aside before the error is told;
// a missing one is only reported.
TEST_F(RecordsKeeperTest, AnUnreadableFileIsKeptAsideAndStillReported)
{
    const std::string damaged = ReadFileBytes(kFixtures / "lf-only.cfg");
    Put(dir_ / "records.cfg", damaged);
    EXPECT_NE(ErrorOf([&] { keeper_.LoadAtStart(dir_); }), "(no error)");
    EXPECT_EQ(startupDir_, dir_);
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg.bak"), damaged);

    fs::remove(dir_ / "records.cfg");
    fs::remove(dir_ / "records.cfg.bak");
    EXPECT_EQ(ErrorOf([&] { keeper_.LoadAtStart(dir_); }), "File not found");
    EXPECT_FALSE(fs::exists(dir_ / "records.cfg.bak"));
}

TEST_F(RecordsKeeperTest, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    const std::string old = ReadFileBytes(kFixtures / "full.cfg");
    Put(dir_ / "records.cfg", old);
    keeper_.LoadAtStart(dir_);
    records_.HighTotal.Runs = 300;
    FailingSink sink(10, ENOSPC);
    EXPECT_EQ(ErrorOf([&] { keeper_.SaveAtEnd(&sink); }), "Disk full");
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), old);
}

}  // namespace
}  // namespace tidewick
