/*
 * Checks loading and saving of the records file, whose lines end in CR LF and hold one number or
 * name each. Fixture files are only read, while saves go to a scratch folder made for each test.
 * Loading fills a GameRecords the caller already holds, so the tests choose its starting values
 * and compare the whole object afterwards. Saves are compared byte for byte, and failures by their
 * message text.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/common/Error.h"
#include "core/common/TextFile.h"
#include "core/records/RecordsFile.h"
#include "error_text.h"
#include "failing_sink.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(TIDEWICK_SOURCE_DIR) / "tests/core/fixtures/records";

// Binary mode keeps CR LF as given. The stream is a temporary that closes at the end of the
// statement, so the bytes are in the file before the next step reads it.
void PutBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// The values written into fixtures/records/full.cfg, line by line.
GameRecords FullFixtureRecords()
{
    GameRecords r;
    r.HighTotal = {187, 3, "West Indies", "Kenya"};
    r.LowTotal = {19, 5, "Canada", "New Zealand"};
    r.HighStrikeRate = {650, "Sri Lanka", "UAE"};
    r.HighScore = {61, 2, "Tobin O'Rourke-Vale", "Scotland", "Holland"};
    // The double and trailing spaces here, and the leading tab in the next record, show that names
    // are not trimmed. The -3 shows that a negative number is read as well.
    r.BestBowling = {5, -3, "Mika  Hollander ", "Denmark", "Namibia"};
    r.WorstBowling = {0, 104, "\tPadraig Wynne", "Ireland", "South Africa"};
    return r;
}

// Values no file line would produce, to show which members a failed load left alone.
GameRecords UntouchedRecords()
{
    GameRecords r;
    r.HighTotal = {-1, -1, "?", "?"};
    r.LowTotal = r.HighTotal;
    r.HighStrikeRate = {-1, "?", "?"};
    r.HighScore = {-1, -1, "?", "?", "?"};
    r.BestBowling = {-1, -1, "?", "?", "?"};
    r.WorstBowling = r.BestBowling;
    return r;
}

// The test name and process id keep tests and parallel runs out of each other's folder. Clearing
// it first matters because one test counts the files in it.
class RecordsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("tidewick-records-") + test->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(RecordsFileTest, FullFileLoadsEveryValueAndSavesBackByteForByte)
{
    GameRecords records;
    LoadRecords(records, kFixtures / "full.cfg");
    EXPECT_EQ(records, FullFixtureRecords());

    SaveRecords(records, dir_ / "records.cfg");
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), ReadFileBytes(kFixtures / "full.cfg"));
}

TEST_F(RecordsFileTest, NumbersAreSavedInShortestForm)
{
    GameRecords records;
    LoadRecords(records, kFixtures / "leading-zeros.cfg");
    EXPECT_EQ(records.HighTotal.Runs, 7);

    SaveRecords(records, dir_ / "records.cfg");
    std::string expected = ReadFileBytes(kFixtures / "leading-zeros.cfg");
    // The replacement below goes by position, so the fixture must really start with 007. Those
    // five bytes become three, and the rest of the file has to come back unchanged.
    ASSERT_EQ(expected.substr(0, 5), "007\r\n");
    expected.replace(0, 5, "7\r\n");
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), expected);
}

TEST_F(RecordsFileTest, FailedLoadsKeepWhatWasReadAndLeaveTheRest)
{
    GameRecords tenLines = UntouchedRecords();
    tenLines.HighTotal = {187, 3, "West Indies", "Kenya"};
    tenLines.LowTotal = {19, 5, "Canada", "New Zealand"};
    tenLines.HighStrikeRate = {650, "Sri Lanka", ""};  // line 11 reads past the end

    struct Case {
        const char* name;
        fs::path file;
        GameRecords before;
        std::string message;
        GameRecords after;
    };
    const Case cases[] = {
        // Without CR the whole file is its first line, so the first number fails; the message
        // quotes the first 40 bytes of it.
        {"lf-only", kFixtures / "lf-only.cfg", GameRecords{},
         "'187\n3\nWest Indies\nKenya\n19\n5\nCanada\nNew ...' is not a valid integer value",
         GameRecords{}},
        {"ten lines", kFixtures / "ten-lines.cfg", UntouchedRecords(),
         "'' is not a valid integer value", tenLines},
        {"missing", dir_ / "records.cfg", UntouchedRecords(), "File not found", UntouchedRecords()},
    };
    for (const Case& c : cases) {
        GameRecords records = c.before;
        // The message alone would not show a half-finished load, so the object is compared too,
        // including the values the load never reached.
        EXPECT_EQ(ErrorOf([&] { LoadRecords(records, c.file); }), c.message) << c.name;
        EXPECT_EQ(records, c.after) << c.name;
    }
}

TEST_F(RecordsFileTest, UnreadableFileIsKeptBesideTheOneRewrittenAtExit)
{
    const std::string damaged = ReadFileBytes(kFixtures / "lf-only.cfg");
    const fs::path file = dir_ / "records.cfg";
    std::ofstream(file, std::ios::binary) << damaged;
    GameRecords records;
    // "(no error)" stands for a load that went through, so this only asks that the load fails,
    // whatever the message.
    EXPECT_NE(ErrorOf([&] { LoadRecords(records, file); }), "(no error)");

    EXPECT_EQ(KeepUnreadableRecords(file), dir_ / "records.cfg.bak");
    SaveRecords(records, file);
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg.bak"), damaged);
    // The load failed at its first number, so the records still hold their start values, and those
    // are what the save writes. The damaged bytes survive only in the .bak file.
    EXPECT_EQ(ReadFileBytes(file), RecordsFileText(GameRecords{}));

    // With no file to keep, the result is an empty path and no .bak appears.
    EXPECT_EQ(KeepUnreadableRecords(dir_ / "absent.cfg"), fs::path());
    EXPECT_FALSE(fs::exists(dir_ / "absent.cfg.bak"));
}

TEST_F(RecordsFileTest, MissingFileIsReplacedByAFullFileOfStartValues)
{
    GameRecords records;
    EXPECT_EQ(ErrorOf([&] { LoadRecords(records, dir_ / "records.cfg"); }), "File not found");
    SaveRecords(records, dir_ / "records.cfg");

    // A number starts as 0 and a name as an empty line. A total takes 4 lines, the strike rate 3,
    // and the high score and both bowling records 5 each, so the file has 4 + 4 + 3 + 5 + 5 + 5 =
    // 26 lines.
    const std::string team = "0\r\n0\r\n\r\n\r\n";
    const std::string bowling = "0\r\n0\r\n\r\n\r\n\r\n";
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"),
              team + team + "0\r\n\r\n\r\n" + "0\r\n0\r\n\r\n\r\n\r\n" + bowling + bowling);
}

// The file the game ships with: well formed, and every record within reach of real play (a low
// total of 0 could only ever be equalled, never beaten).
TEST_F(RecordsFileTest, ShippedRecordsLoadCleanlyAndCanBeBeaten)
{
    const fs::path shipped = fs::path(TIDEWICK_SOURCE_DIR) / "assets/records.cfg";
    GameRecords records;
    LoadRecords(records, shipped);
    // Saving it back unchanged proves more than a clean load: the shipped file is already in the
    // exact form the game writes, with no leading zeros.
    SaveRecords(records, dir_ / "records.cfg");
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), ReadFileBytes(shipped));

    EXPECT_GT(records.LowTotal.Runs, 0);
    EXPECT_LT(records.LowTotal.Runs, records.HighTotal.Runs);
    EXPECT_LT(records.HighStrikeRate.Rate, 600);
    EXPECT_LT(records.HighScore.Runs, records.HighTotal.Runs);
    // Five wickets pass only with runs above 0: 5 for 12 passes, 5 for 0 does not.
    EXPECT_TRUE(records.BestBowling.Wickets < 5 || records.BestBowling.Runs > 0);
    // Without a wicket the runs must stay below 32 * 6 = 192, so 0 for 104 passes and 0 for 192
    // does not.
    EXPECT_TRUE(records.WorstBowling.Wickets > 0 || records.WorstBowling.Runs < 32 * 6);
    for (const std::string* name :
         {&records.HighTotal.Team, &records.LowTotal.Team, &records.HighStrikeRate.Team,
          &records.HighScore.Player, &records.BestBowling.Player, &records.WorstBowling.Player}) {
        EXPECT_FALSE(name->empty());
    }
}

TEST_F(RecordsFileTest, FailedSaveReportsTheSystemTextAndLeavesTheOldFileWhole)
{
    const std::string old = ReadFileBytes(kFixtures / "full.cfg");
    // The new records must differ from the old file, or a save that wrongly went through would
    // leave the same bytes and go unnoticed.
    GameRecords changed = FullFixtureRecords();
    changed.HighTotal.Runs = 200;

    struct Case {
        const char* name;
        fs::path target;
        int error;
        std::string message;
    };
    // In the last case the sink holds ENOSPC, yet "File not found" is expected: the missing folder
    // has to be reported before the sink's error can matter.
    const Case cases[] = {
        {"disk full", dir_ / "records.cfg", ENOSPC, "Disk full"},
        {"access denied", dir_ / "records.cfg", EACCES, "File access denied"},
        {"no such folder", dir_ / "gone" / "records.cfg", ENOSPC, "File not found"},
    };
    for (const Case& c : cases) {
        // The old file is laid down afresh for each case, so one case cannot spoil the next.
        PutBytes(dir_ / "records.cfg", old);
        FailingSink sink(40, c.error);
        EXPECT_EQ(ErrorOf([&] { SaveRecords(changed, c.target, &sink); }), c.message) << c.name;
        EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), old) << c.name;
        // The one entry is records.cfg. This also shows that the missing folder was not created.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
            << c.name << ": a temporary file was left behind";
    }
}

}  // namespace
}  // namespace tidewick
