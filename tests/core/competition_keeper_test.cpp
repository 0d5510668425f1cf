#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "core/common/Error.h"
#include "core/common/TextFile.h"
#include "core/competition/CompetitionFile.h"
#include "core/history/MatchHistory.h"
#include "core/session/CompetitionKeeper.h"
#include "core/setup/FixedLists.h"
#include "failing_sink.h"
#include "setup_support.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

// A data folder with the shipped squads, as the game's is.
class KeeperFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry :
             fs::directory_iterator(fs::path(TIDEWICK_SOURCE_DIR) / "assets" / "squads")) {
            fs::copy_file(entry.path(), folder.Path() / entry.path().filename());
        }
    }
    static MatchOutlets Stamped()
    {
        MatchOutlets outlets;
        outlets.PlayedAt = [] { return std::string("2027-01-02 10:00"); };
        return outlets;
    }
    std::vector<MatchRecord> History() const
    {
        return ReadHistory(HistoryFileIn(folder.Path())).Records;
    }
    static const CompetitionSetup& FourSideCup()
    {
        static const CompetitionSetup setup{&CupFormat(), {0, 1, 2, 3}, 1, 3, {}};
        return setup;
    }

    testing::ScratchDir folder;
    fs::path path = folder.Path();
};

TEST_F(KeeperFolder, ASimulatedFixtureIsSavedAndKeptInTheHistoryOnce)
{
    CompetitionKeeper keeper(path);
    EXPECT_EQ(keeper.Load(), "");
    EXPECT_FALSE(keeper.Current().has_value());
    keeper.StartNew(FourSideCup(), 500000);
    const int first = keeper.Current()->CurrentRound().front();
    keeper.Simulate(first, Stamped());

    EXPECT_EQ(keeper.Current()->Fixtures()[static_cast<std::size_t>(first)].Status,
              Fixture::Played);
    const std::optional<Competition> saved = LoadCompetition(keeper.File());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Fixtures(), keeper.Current()->Fixtures());
    const std::vector<MatchRecord> history = History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Kind, (MatchKind{"Knock-out Cup", "Semi-final 1"}));
    EXPECT_EQ(history[0].Origin.Fixture, "cup 4 500000 #0");

    // The next run finds the record in the history already and does not add it again.
    CompetitionKeeper next(path);
    next.Load();
    EXPECT_EQ(History().size(), 1u);
    EXPECT_EQ(next.Current()->Fixtures(), keeper.Current()->Fixtures());
}

TEST_F(KeeperFolder, ARecordSavedWithItsResultButNotYetInTheHistoryIsAppendedAtTheNextStart)
{
    // As a game killed between the two writes leaves them: the result and the record it owes in
    // the competition's file, nothing in the history.
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    keeper.Simulate(0, Stamped());
    const MatchRecord record = History().at(0);
    fs::remove(HistoryFileIn(path));
    WriteFileAtomically(keeper.File(),
                        CompetitionFileText(*keeper.Current(), nullptr, {FormatRecord(record)}));

    for (int start = 0; start < 2; ++start) {
        CompetitionKeeper again(path);
        again.Load();
        const std::vector<MatchRecord> history = History();
        ASSERT_EQ(history.size(), 1u) << start;
        EXPECT_EQ(history[0], record);
        EXPECT_EQ(again.Current()->Fixtures()[0].Status, Fixture::Played);
    }
}

TEST_F(KeeperFolder, TwoGamesOnOneFolderTakeTurnsAndLoseNothing)
{
    CompetitionKeeper a(path);
    CompetitionKeeper b(path);
    a.Load();
    a.StartNew(FourSideCup(), 500000);
    b.Load();
    ASSERT_TRUE(b.Current().has_value());

    a.Simulate(0, Stamped());
    // B has not seen A's result: it is told so, takes it up, and does not play the fixture again.
    try {
        b.Simulate(0, Stamped());
        FAIL() << "a fixture another game had played was played again";
    } catch (const Error& e) {
        EXPECT_NE(e.Message().find("Another game on this folder"), std::string::npos)
            << e.Message();
    }
    EXPECT_EQ(b.Current()->Fixtures()[0].Status, Fixture::Played);
    EXPECT_EQ(b.Current()->Fixtures(), a.Current()->Fixtures());

    // Now B is up to date and plays the other semi-final; A follows it in turn.
    b.Simulate(1, Stamped());
    EXPECT_THROW(a.Redraw(), Error);
    EXPECT_EQ(a.Current()->Fixtures()[1].Status, Fixture::Played);
    EXPECT_FALSE(a.Refresh());

    const std::optional<Competition> saved = LoadCompetition(a.File());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Fixtures()[0].Status, Fixture::Played);
    EXPECT_EQ(saved->Fixtures()[1].Status, Fixture::Played);
    const std::vector<MatchRecord> history = History();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].Origin.Fixture, "cup 4 500000 #0");
    EXPECT_EQ(history[1].Origin.Fixture, "cup 4 500000 #1");
}

// Where the file is and how long it is, to tell a replacement from an append.
struct Shape {
    std::uintmax_t Inode;
    std::uintmax_t Size;
};
Shape ShapeOf(const fs::path& file)
{
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return {info.st_ino, static_cast<std::uintmax_t>(info.st_size)};
}

TEST_F(KeeperFolder, AResultIsAppendedAndTheFileIsWrittenWholeNowAndThen)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    // A league of twenty: 190 fixtures, ten to a round.
    CompetitionSetup league{&LeagueFormat(), {}, 1, 3, {}};
    for (int side = 0; side < 20; ++side) {
        league.Sides.push_back(side);
    }
    keeper.StartNew(league, 700000);
    keeper.TakeSquads();
    int played = 0;
    int replaced = 0;
    for (int round = 0; round < 8; ++round) {
        for (const int fixture : keeper.Current()->CurrentRound()) {
            const Shape before = ShapeOf(keeper.File());
            keeper.Simulate(fixture, Stamped());
            ++played;
            const Shape after = ShapeOf(keeper.File());
            if (after.Inode != before.Inode) {
                ++replaced;
                // Written whole, after the 64 results appended since the last time.
                EXPECT_EQ(played % (CompetitionKeeper::kCompactEvery + 1), 0) << played;
            } else {
                EXPECT_GT(after.Size, before.Size);
            }
            // Read by another game, the file is the competition this one holds.
            const CompetitionOnDisk disk = LoadCompetitionFile(keeper.File());
            ASSERT_TRUE(disk.Held.has_value());
            ASSERT_EQ(disk.Held->Fixtures(), keeper.Current()->Fixtures()) << played;
            ASSERT_EQ(disk.Held->Clock(), keeper.Current()->Clock()) << played;
        }
    }
    EXPECT_EQ(played, 80);
    EXPECT_EQ(replaced, 1);  // at the 65th
    EXPECT_EQ(History().size(), 80u);
}

TEST_F(KeeperFolder, AResultCutShortByAKillIsNoResult)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    const std::string before = ReadFileBytes(keeper.File());
    keeper.Simulate(0, Stamped());
    const std::string after = ReadFileBytes(keeper.File());
    ASSERT_EQ(after.substr(0, before.size()), before);
    // Every cut inside the entry's four lines leaves the fixture to play; once they are whole,
    // the result counts whether or not its history line made it.
    const std::size_t historyLine = after.find("TW2", before.size());
    ASSERT_NE(historyLine, std::string::npos);
    for (std::size_t cut = before.size(); cut < after.size(); cut += 7) {
        WriteFileAtomically(keeper.File(), after.substr(0, cut));
        const CompetitionOnDisk disk = LoadCompetitionFile(keeper.File());
        ASSERT_TRUE(disk.Held.has_value()) << cut;
        EXPECT_EQ(disk.Held->Fixtures()[0].Status,
                  cut >= historyLine ? Fixture::Played : Fixture::Ready)
            << cut;
    }
}

TEST_F(KeeperFolder, AResultForAFixtureNotReadyIsDamage)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    keeper.Simulate(0, Stamped());
    const std::string bytes = ReadFileBytes(keeper.File());
    // The same result appended once more: the semi-final has been played already.
    const std::size_t entry = bytes.find("played ");
    ASSERT_NE(entry, std::string::npos);
    WriteFileAtomically(keeper.File(), bytes + bytes.substr(entry));
    try {
        LoadCompetitionFile(keeper.File());
        FAIL() << "a fixture took two results";
    } catch (const Error& e) {
        EXPECT_NE(e.Message().find("not ready to play"), std::string::npos) << e.Message();
    }
    EXPECT_TRUE(fs::exists(CompetitionBackupOf(keeper.File())));
}

// A result appended that cannot be read is told at the line it has in the file, the player's
// editor's: after the competition's own lines, the results before it and the history lines
// they owe.
TEST_F(KeeperFolder, ADamagedResultAppendedIsToldAtItsLineInTheFile)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    keeper.Simulate(0, Stamped());
    keeper.Simulate(1, Stamped());
    const std::string bytes = ReadFileBytes(keeper.File());
    // Each result is four lines ("played", "result", a "side" for each), then its history line.
    const auto lineAfter = [&bytes](std::size_t from, std::string_view start) {
        return bytes.find("\n" + std::string(start), from) + 1;
    };
    const std::size_t first = lineAfter(0, "played ");
    const std::size_t second = lineAfter(first, "played ");
    const int own = static_cast<int>(std::count(bytes.begin(), bytes.begin() + first, '\n'));
    struct Case {
        const char* What;
        std::size_t At;  // where the line damaged starts
        int Line;
        std::string By;
        std::string Reason;
    };
    const Case cases[] = {
        // A cup of four has its two semi-finals and the final.
        {"the first result's fixture", first, own + 1, "played x 0 0 0",
         "'x' is not a number from 0 to 2"},
        {"the second result's first side", lineAfter(second, "side "), own + 4 + 1 + 3, "side 1",
         "\"side\" has too few values"},
        {"the second result's second side", lineAfter(lineAfter(second, "side "), "side "),
         own + 4 + 1 + 4, "side 1", "\"side\" has too few values"},
    };
    for (const Case& c : cases) {
        std::string damaged = bytes;
        damaged.replace(c.At, damaged.find('\r', c.At) - c.At, c.By);
        WriteFileAtomically(keeper.File(), damaged);
        try {
            LoadCompetitionFile(keeper.File());
            ADD_FAILURE() << c.What << ": a damaged result was taken";
        } catch (const Error& e) {
            const std::string told = "(line " + std::to_string(c.Line) + ": " + c.Reason + ")";
            EXPECT_NE(e.Message().find(told), std::string::npos) << c.What << ": " << e.Message();
        }
    }
}

// The lines are counted as the game's reader counts them, the competition's own and the kept
// match's alike: a line a hand edit left ending in a CR alone is a line too.
TEST_F(KeeperFolder, ALineEndedByACrAloneCountsBeforeAResultAppended)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    keeper.Simulate(0, Stamped());
    std::string bytes = ReadFileBytes(keeper.File());
    const std::size_t entry = bytes.find("\nplayed ") + 1;
    const int own = static_cast<int>(std::count(bytes.begin(), bytes.begin() + entry, '\n'));
    bytes.erase(bytes.find("\r\n") + 1, 1);  // the heading's LF
    const std::size_t played = bytes.find("\nplayed ") + 1;
    bytes.replace(played, bytes.find('\r', played) - played, "played x 0 0 0");
    WriteFileAtomically(keeper.File(), bytes);
    try {
        LoadCompetitionFile(keeper.File());
        FAIL() << "a damaged result was taken";
    } catch (const Error& e) {
        const std::string told =
            "(line " + std::to_string(own + 1) + ": 'x' is not a number from 0 to 2)";
        EXPECT_NE(e.Message().find(told), std::string::npos) << e.Message();
    }
}

// A result appended that play could not have given is damage at once, told at its entry: taken
// in, it would be written whole with the competition at the next save, and the file refused.
TEST_F(KeeperFolder, AResultAppendedThatPlayCouldNotGiveIsToldAtItsEntry)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    keeper.Simulate(0, Stamped());
    keeper.Simulate(1, Stamped());
    const std::string bytes = ReadFileBytes(keeper.File());
    const auto lineAfter = [&bytes](std::size_t from, std::string_view start) {
        return bytes.find("\n" + std::string(start), from) + 1;
    };
    const std::size_t first = lineAfter(0, "played ");
    const std::size_t second = lineAfter(first, "played ");
    const int own = static_cast<int>(std::count(bytes.begin(), bytes.begin() + first, '\n'));
    struct Case {
        const char* What;
        std::size_t Entry;
        int Line;  // the entry's "played" line
        int Fixture;
    };
    const Case cases[] = {
        {"the first result", first, own + 1, 1},
        // After the first's four lines and the history line it owes.
        {"the second result", second, own + 4 + 1 + 1, 2},
    };
    for (const Case& c : cases) {
        // "side <runs> <wickets> <balls> ...": the home side never faced a ball.
        const std::size_t side = lineAfter(c.Entry, "side ");
        std::size_t balls = side;
        for (int space = 0; space < 3; ++space) {
            balls = bytes.find(' ', balls) + 1;
        }
        std::string damaged = bytes;
        damaged.replace(balls, bytes.find(' ', balls) - balls, "0");
        WriteFileAtomically(keeper.File(), damaged);
        try {
            LoadCompetitionFile(keeper.File());
            ADD_FAILURE() << c.What << ": a result play could not give was taken";
        } catch (const Error& e) {
            const std::string told = "(line " + std::to_string(c.Line) + ": fixture " +
                                     std::to_string(c.Fixture) +
                                     ": a result in which a side never batted)";
            EXPECT_NE(e.Message().find(told), std::string::npos) << c.What << ": " << e.Message();
        }
    }
}

TEST_F(KeeperFolder, AResultWhoseSaveFailedIsSavedAndWrittenToTheHistoryOnRetry)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    const std::string before = ReadFileBytes(keeper.File());
    FailingSink full(10, ENOSPC);
    keeper.SetByteSink(&full);
    try {
        keeper.Simulate(0, Stamped());
        FAIL() << "a save onto a full disk went through";
    } catch (const Error& e) {
        EXPECT_NE(e.Message().find(keeper.File().string()), std::string::npos) << e.Message();
    }
    // The result waits in memory; the file is whole as it was, and the history has nothing yet.
    EXPECT_TRUE(keeper.Unsaved());
    EXPECT_EQ(keeper.Current()->Fixtures()[0].Status, Fixture::Played);
    EXPECT_EQ(LoadCompetition(keeper.File())->Fixtures()[0].Status, Fixture::Ready);
    EXPECT_TRUE(History().empty());

    // Still full: Retry fails the same way and loses nothing.
    EXPECT_THROW(keeper.SaveUnsaved(), Error);
    EXPECT_TRUE(keeper.Unsaved());
    keeper.SetByteSink(nullptr);
    keeper.SaveUnsaved();
    EXPECT_FALSE(keeper.Unsaved());
    EXPECT_EQ(LoadCompetition(keeper.File())->Fixtures(), keeper.Current()->Fixtures());
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].Origin.Fixture, "cup 4 500000 #0");
    // Nothing more to save: a second Retry adds nothing.
    keeper.SaveUnsaved();
    EXPECT_EQ(History().size(), 1u);
    EXPECT_NE(ReadFileBytes(keeper.File()), before);
}

TEST_F(KeeperFolder, AMatchKeptPartWayStaysInTheFileUntilItIsPlayedOut)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    keeper.StartNew(FourSideCup(), 500000);
    MatchCheckpoint kept;
    kept.Fixture = 0;
    kept.State.Header.FriendlyHomeTeamDisplayed =
        TeamList[static_cast<std::size_t>(keeper.Current()->Fixtures()[0].Teams[0])];
    kept.State.Header.FriendlyAwayTeamDisplayed =
        TeamList[static_cast<std::size_t>(keeper.Current()->Fixtures()[0].Teams[1])];
    kept.Seed = 77;
    keeper.Keep(kept);
    ASSERT_TRUE(keeper.Kept().has_value());

    const std::optional<MatchCheckpoint> taken = keeper.TakeKept();
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->Seed, 77u);
    EXPECT_FALSE(keeper.Kept().has_value());
    // Taken back into play, it is still in the file for a game that dies meanwhile.
    EXPECT_TRUE(LoadCompetitionFile(keeper.File()).Kept.has_value());
}

TEST_F(KeeperFolder, TheLeadersNamesComeFromOneReadingOfTheSquads)
{
    CompetitionKeeper keeper(path);
    keeper.Load();
    const std::string first = keeper.PlayerName(0, 1);
    EXPECT_NE(first, "Player 1");
    // Gone from the folder after the snapshot, the names are still the snapshot's.
    for (const auto& entry : fs::directory_iterator(path)) {
        if (entry.path().extension() == ".txt") {
            fs::remove(entry.path());
        }
    }
    EXPECT_EQ(keeper.PlayerName(0, 1), first);
    keeper.TakeSquads();
    EXPECT_EQ(keeper.PlayerName(0, 1), "Player 1");
    EXPECT_EQ(keeper.PlayerName(19, 5), "Player 5");
}

}  // namespace
}  // namespace tidewick
