#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/common/FileLock.h"
#include "core/common/TextFile.h"
#include "core/records/RecordsFile.h"
#include "core/records/RecordsKeeper.h"
#include "error_text.h"
#include "failing_sink.h"
#include "lock_waiter.h"
#include "scratch_files.h"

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
    const std::string file = (dir_ / "records.cfg").string();
    EXPECT_EQ(ErrorOf([&] { keeper_.LoadAtStart(dir_); }),
              "Cannot read the records \"" + file +
                  "\" at line 1: '187\n3\nWest Indies\nKenya\n19\n5\nCanada\nNew ...' is not a "
                  "valid integer value. The file as it was is kept in \"" +
                  file + ".bak\"");
    EXPECT_EQ(startupDir_, dir_);
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg.bak"), damaged);

    fs::remove(dir_ / "records.cfg");
    fs::remove(dir_ / "records.cfg.bak");
    EXPECT_EQ(ErrorOf([&] { keeper_.LoadAtStart(dir_); }),
              "Cannot read the records \"" + file + "\": File not found");
    EXPECT_FALSE(fs::exists(dir_ / "records.cfg.bak"));
}

TEST_F(RecordsKeeperTest, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    const std::string old = ReadFileBytes(kFixtures / "full.cfg");
    Put(dir_ / "records.cfg", old);
    keeper_.LoadAtStart(dir_);
    records_.HighTotal.Runs = 300;
    FailingSink sink(10, ENOSPC);
    EXPECT_EQ(ErrorOf([&] { keeper_.SaveAtEnd(&sink); }),
              "Cannot save the records in \"" + (dir_ / "records.cfg").string() + "\": Disk full");
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), old);
}

// A file no match of these tests can beat in any kind, but for those a case makes weak.
GameRecords Unbeatable()
{
    GameRecords r;
    r.HighTotal = {400, 0, "Old", "Foe"};
    r.LowTotal = {0, 5, "Old", "Foe"};
    r.HighStrikeRate = {2000, "Old", "Foe"};
    r.HighScore = {400, 1, "Old Bat", "Old", "Foe"};
    r.BestBowling = {5, -100, "Old Arm", "Old", "Foe"};
    r.WorstBowling = {0, 1000, "Old Leg", "Old", "Foe"};
    return r;
}

// England (home) against India with every figure 0: it sets no record of Unbeatable().
Match EnglandIndia()
{
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "England";
    match.Header.FriendlyAwayTeamDisplayed = "India";
    match.NameBoxes[kHome] = {"Alden Marsh", "Bryn Coley", "Cai Dunmore", "Dev Eastly",
                              "Ewan Fair"};
    match.NameBoxes[kAway] = {"Farid Gale", "Gopal Hart", "Hari Inchley", "Ishan Jory",
                              "Jai Kestle"};
    return match;
}

// For each kind, a weak record in the file and a match that beats it and nothing else.
struct KindCase {
    const char* name;
    void (*weaken)(GameRecords&);
    void (*play)(Match&);
    void (*expect)(GameRecords&);  // the match's record put in
};

const KindCase kKinds[] = {
    {"high total",
     [](GameRecords& r) {
         r.HighTotal = {100, 5, "Kenya", "Nepal"};
     },
     [](Match& m) {
         m.Side(kHome).Total = 120;
         m.Side(kHome).Wickets = 2;
     },
     [](GameRecords& r) {
         r.HighTotal = {120, 2, "England", "India"};
     }},
    {"low total",
     [](GameRecords& r) {
         r.LowTotal = {50, 1, "Kenya", "Nepal"};
     },
     [](Match& m) {
         m.Side(kHome).Total = 30;
         m.Side(kHome).Wickets = 5;
     },
     [](GameRecords& r) {
         r.LowTotal = {30, 5, "England", "India"};
     }},
    {"strike rate",
     [](GameRecords& r) {
         r.HighStrikeRate = {100, "Kenya", "Nepal"};
     },
     [](Match& m) { m.Side(kAway).RunRate = 250; },
     [](GameRecords& r) {
         r.HighStrikeRate = {250, "India", "England"};
     }},
    {"high score",
     [](GameRecords& r) {
         r.HighScore = {20, 0, "Kim Bat", "Kenya", "Nepal"};
     },
     [](Match& m) {
         m.Side(kHome).Batsman(1).Runs = 45;
         m.Side(kHome).Batsman(1).HowOut = "b Hart";
     },
     [](GameRecords& r) {
         r.HighScore = {45, 0, "Alden Marsh", "England", "India"};
     }},
    {"best bowling",
     [](GameRecords& r) {
         r.BestBowling = {1, 40, "Kim Arm", "Nepal", "Kenya"};
     },
     [](Match& m) {
         m.Side(kAway).Bowler(5).Wickets = 3;
         m.Side(kAway).Bowler(5).Runs = 25;
     },
     [](GameRecords& r) {
         r.BestBowling = {3, 25, "Jai Kestle", "India", "England"};
     }},
    {"worst bowling",
     [](GameRecords& r) {
         r.WorstBowling = {0, 70, "Kim Leg", "Kenya", "Nepal"};
     },
     [](Match& m) { m.Side(kHome).Bowler(4).Runs = 90; },
     [](GameRecords& r) {
         r.WorstBowling = {0, 90, "Dev Eastly", "England", "India"};
     }},
};

GameRecords Loaded(const fs::path& file)
{
    GameRecords records;
    LoadRecords(records, file);
    return records;
}

// Two games on one folder: each sets a record of its own kind and saves; whichever saves last,
// the file keeps both, and every record neither of them beat stays as it was.
TEST_F(RecordsKeeperTest, TwoKeepersOnOneFileKeepBothRecordsInEitherOrder)
{
    const std::size_t kinds = std::size(kKinds);
    for (std::size_t k = 0; k < kinds; ++k) {
        const KindCase& first = kKinds[k];
        const KindCase& second = kKinds[(k + 1) % kinds];
        GameRecords start = Unbeatable();
        first.weaken(start);
        second.weaken(start);
        GameRecords expected = Unbeatable();
        first.expect(expected);
        second.expect(expected);

        for (const bool firstSavesFirst : {true, false}) {
            SaveRecords(start, dir_ / "records.cfg");
            GameRecords recordsA, recordsB;
            fs::path dirA, dirB;
            RecordsKeeper a(recordsA, dirA), b(recordsB, dirB);
            a.LoadAtStart(dir_);
            b.LoadAtStart(dir_);
            Match matchA = EnglandIndia(), matchB = EnglandIndia();
            first.play(matchA);
            second.play(matchB);
            EXPECT_TRUE(a.MatchClosed(matchA)) << first.name;
            EXPECT_TRUE(b.MatchClosed(matchB)) << second.name;
            if (firstSavesFirst) {
                a.Save();
                b.Save();
            } else {
                b.Save();
                a.Save();
            }
            const std::string what = std::string(first.name) + " and " + second.name +
                                     (firstSavesFirst ? ", first saves first" : ", second first");
            EXPECT_EQ(Loaded(dir_ / "records.cfg"), expected) << what;
            // The last to save now shows the other's record too.
            EXPECT_EQ(firstSavesFirst ? recordsB : recordsA, expected) << what;
        }
    }
}

// A run whose start could not read the file holds start values, and one that meets a record of
// equal figures holds a rival's: neither is written over what the file holds by then.
TEST_F(RecordsKeeperTest, StartValuesAndTiesNeverReplaceTheRecordInTheFile)
{
    const std::string real = ReadFileBytes(kFixtures / "full.cfg");  // 187 for 3, West Indies
    Put(dir_ / "records.cfg", ReadFileBytes(kFixtures / "lf-only.cfg"));
    EXPECT_NE(ErrorOf([&] { keeper_.LoadAtStart(dir_); }), "(no error)");
    Match match = EnglandIndia();
    match.Side(kHome).Total = 120;
    match.Side(kHome).Wickets = 2;
    EXPECT_TRUE(keeper_.MatchClosed(match));  // 120 beats the start value 0
    Put(dir_ / "records.cfg", real);          // another game mended and saved the file meanwhile
    keeper_.Save();
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), real);

    GameRecords start = Unbeatable();
    start.HighTotal = {100, 5, "Kenya", "Nepal"};
    SaveRecords(start, dir_ / "records.cfg");
    GameRecords mine;
    fs::path myDir;
    RecordsKeeper keeper(mine, myDir);
    keeper.LoadAtStart(dir_);
    match.Side(kHome).Total = 187;
    match.Side(kHome).Wickets = 3;
    EXPECT_TRUE(keeper.MatchClosed(match));
    start.HighTotal = {187, 3, "West Indies", "Kenya"};  // the rival's equal figures, saved first
    SaveRecords(start, dir_ / "records.cfg");
    keeper.Save();
    EXPECT_EQ(Loaded(dir_ / "records.cfg"), start);
}

// A game killed between writing its temporary file and the rename leaves that file behind; the
// next start clears it, and leaves other files' temporaries and the records alone.
TEST_F(RecordsKeeperTest, AKilledSaveLeavesATemporaryFileThatTheNextStartRemoves)
{
    class KilledAfterWriting final : public ByteSink {
    public:
        int Write(int fd, std::string_view bytes) override
        {
            const auto written = ::write(fd, bytes.data(), bytes.size());
            static_cast<void>(written);
            ::kill(::getpid(), SIGKILL);
            return 0;
        }
    };
    const std::string old = ReadFileBytes(kFixtures / "full.cfg");
    Put(dir_ / "records.cfg", old);
    Put(dir_ / ".history.txt.tmp123456", "another file's save");
    const pid_t child = ::fork();
    if (child == 0) {
        KilledAfterWriting sink;
        GameRecords records;
        SaveRecords(records, dir_ / "records.cfg", &sink);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        if (entry.path().filename().string().rfind(".records.cfg.tmp", 0) == 0) {
            left.push_back(entry.path());
        }
    }
    ASSERT_EQ(left.size(), 1u);

    keeper_.LoadAtStart(dir_);
    EXPECT_FALSE(fs::exists(left[0]));
    EXPECT_TRUE(fs::exists(dir_ / ".history.txt.tmp123456"));
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg"), old);
}

// On a full disk a damaged file is never replaced until its copy is safe in "records.cfg.bak":
// first with no copy yet (the start could not make one), then with one that must not be harmed.
TEST_F(RecordsKeeperTest, ADamagedFileOnAFullDiskIsKeptWithItsBackup)
{
    const fs::path file = dir_ / "records.cfg";
    const std::string damaged = ReadFileBytes(kFixtures / "lf-only.cfg");
    Put(file, damaged);
    EXPECT_NE(ErrorOf([&] { keeper_.LoadAtStart(dir_); }), "(no error)");
    fs::remove(dir_ / "records.cfg.bak");

    FailingSink full(10, ENOSPC);
    EXPECT_EQ(ErrorOf([&] { keeper_.Save(&full); }),
              "Cannot keep a copy of the damaged records in \"" + file.string() +
                  ".bak\": Disk full, so \"" + file.string() + "\" is left as it is");
    EXPECT_EQ(ReadFileBytes(file), damaged);
    EXPECT_FALSE(fs::exists(dir_ / "records.cfg.bak"));

    // The copy made, the disk fills again before the records go in.
    Put(dir_ / "records.cfg.bak", damaged);
    FailingSink stillFull(10, ENOSPC);
    EXPECT_NE(ErrorOf([&] { keeper_.Save(&stillFull); }), "(no error)");
    EXPECT_EQ(ReadFileBytes(file), damaged);
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg.bak"), damaged);

    // With room again the damaged file gives way, its copy still beside it.
    keeper_.Save();
    EXPECT_EQ(Loaded(file), GameRecords{});
    EXPECT_EQ(ReadFileBytes(dir_ / "records.cfg.bak"), damaged);
}

// The same on a real full disk, where the system allows a small one to be mounted: the damaged
// file cannot be copied, so it is left as it is; once space is freed, the copy is made first.
TEST_F(RecordsKeeperTest, ADamagedFileOnARealFullDiskWaitsForItsBackup)
{
    const fs::path disk = dir_ / "disk";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "no small disk can be mounted here; the injected failure covers this";
    }
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    const std::string damaged = ReadFileBytes(kFixtures / "lf-only.cfg");
    Put(disk / "records.cfg", damaged);
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    const std::string loading = ErrorOf([&] { keeper_.LoadAtStart(disk); });
    EXPECT_NE(loading.find("It could not be kept in \"" + (disk / "records.cfg.bak").string() +
                           "\": Disk full"),
              std::string::npos)
        << loading;
    Match match = EnglandIndia();
    match.Side(kHome).Total = 120;
    EXPECT_TRUE(keeper_.MatchClosed(match));
    EXPECT_NE(ErrorOf([&] { keeper_.Save(); }), "(no error)");
    EXPECT_EQ(ReadFileBytes(disk / "records.cfg"), damaged);

    fs::remove(disk / "filler");
    keeper_.SaveAtEnd();
    EXPECT_EQ(ReadFileBytes(disk / "records.cfg.bak"), damaged);
    EXPECT_EQ(Loaded(disk / "records.cfg").HighTotal.Runs, 120);
}

// A huge file is refused at its first long line, read no further than the 26 lines, and an
// endless one (a zero device) before it is read at all. The message quotes none of it.
TEST_F(RecordsKeeperTest, AHugeOrEndlessFileIsRefusedAtItsFirstLongLine)
{
    const fs::path file = dir_ / "records.cfg";
    {
        std::ofstream out(file, std::ios::binary);
        out << "150\r\n3\r\n";
    }
    fs::resize_file(file, 100u << 20);  // then 100 MB of NUL bytes, one line
    const std::string message = ErrorOf([&] { keeper_.LoadAtStart(dir_); });
    EXPECT_EQ(message.substr(0, message.find(". The file")),
              "Cannot read the records \"" + file.string() +
                  "\" at line 3: The line is longer than 4096 characters");
    EXPECT_EQ(records_.HighTotal.Runs, 150);
    EXPECT_LE(fs::file_size(dir_ / "records.cfg.bak"), kMaxKeptBytes);

    // An endless file is a device: refused before a byte is read.
    fs::remove(file);
    if (!testing::MakeNode(dir_ / "zero", testing::Node::ZeroDevice)) {
        GTEST_SKIP() << "mknod refused here";
    }
    fs::create_symlink("zero", file);
    EXPECT_EQ(ErrorOf([&] { LoadRecords(records_, file); }), "Not a file but a device");
}

// A lock another program holds keeps a save waiting until it is let go: the holder keeps it until
// told through a pipe, and is told only once the save is seen blocked on that lock.
TEST_F(RecordsKeeperTest, ASaveWaitsForTheLockAnotherProgramHolds)
{
    Put(dir_ / "records.cfg", ReadFileBytes(kFixtures / "full.cfg"));
    keeper_.LoadAtStart(dir_);
    const fs::path lockFile = dir_ / "records.cfg.lock";
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const FileLock lock(lockFile);
        char byte = 1;
        if (::write(ready[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 1) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    std::atomic<bool> saved{false};
    std::thread saver([&] {
        keeper_.Save();
        saved = true;
    });
    const bool waited =
        tidewick::lockwatch::BlocksOnTheLock(lockFile, [&] { return saved.load(); });
    EXPECT_TRUE(waited) << "the save did not wait for the lock another program holds";
    EXPECT_FALSE(saved);
    ASSERT_EQ(::write(release[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    saver.join();
    EXPECT_TRUE(saved);
    for (const int end : {ready[0], ready[1], release[0], release[1]}) {
        ::close(end);
    }
}

}  // namespace
}  // namespace tidewick
