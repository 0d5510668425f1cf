/*
 * Runs the game's file reading, saving, locking, journalling and backups against real files,
 * links, pipes and child processes. Every test works in a scratch folder with a "game" folder for
 * the files and a state folder beside it, where the journals are kept. For an interrupted save, a
 * forked child dies by signal in the middle of writing; the parent then looks at the file, calls
 * RestoreJournalledFiles as the next start would, and counts the journals left. Failures that the
 * program survives come from FailingSink instead.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/career/CareerFile.h"
#include "core/common/Backups.h"
#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/RegularFile.h"
#include "core/common/SaveJournal.h"
#include "core/common/TextFile.h"
#include "core/competition/CompetitionFile.h"
#include "core/history/MatchHistory.h"
#include "core/records/RecordsKeeper.h"
#include "failing_sink.h"
#include "scratch_files.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;
using testing::MakeNode;
using testing::Node;

// A folder of the test's own, with the player's state folder inside it.
class FileSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs side by side apart. A folder left under the
        // same name is removed first, because some tests count what their folders hold.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("tidewick-safety-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "game");
        state_.emplace(root_ / "state");
    }
    void TearDown() override
    {
        // The state home ends before the folder it was given is removed.
        state_.reset();
        fs::remove_all(root_);
    }

    fs::path Game(const std::string& name) const { return root_ / "game" / name; }

    // Replaces the whole content, with no newline translation. The stream is a temporary, closed
    // by the end of the statement, so the next line can already read the bytes. Through a link it
    // writes to the file the link leads to.
    static void Put(const fs::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Gives the message of a game error, or "no error" when the call returns. Exceptions of other
    // types are not caught here and so fail the test.
    static std::string ErrorOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const Error& e) {
            return e.Message();
        }
        return "no error";
    }

    // Counts every entry of the journal folder, half-written ones included. A folder that does not
    // exist yet counts as 0, since the error_code form of is_directory returns false instead of
    // throwing.
    std::size_t Journals() const
    {
        const fs::path folder = root_ / "state" / "tidewick2002" / "journal";
        std::error_code error;
        return fs::is_directory(folder, error)
                   ? static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}))
                   : 0;
    }

    fs::path root_;
    // Optional because it can only be made once SetUp has settled root_.
    std::optional<testing::ScopedStateHome> state_;
};

// Uses lstat, so a link is reported as a link and not as what it leads to. This is how the tests
// notice a save that replaced a link or a node with a plain file.
std::string Kind(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return "nothing";
    }
    return S_ISREG(info.st_mode)    ? "file"
           : S_ISDIR(info.st_mode)  ? "folder"
           : S_ISFIFO(info.st_mode) ? "pipe"
           : S_ISCHR(info.st_mode)  ? "device"
           : S_ISLNK(info.st_mode)  ? "link"
                                    : "other";
}

// ---- Only regular files are opened and replaced ----

struct Use {
    const char* Name;
    // Uses the file at `path`; what it names in its error is checked by the caller.
    std::function<void(const fs::path& path)> Call;
    // Where true, the error must also carry the path. For the plain read and save only the reason
    // is checked.
    bool NamesTheFile;
};

// The ways into the file code that must all refuse a node which is not a regular file. Results are
// dropped, as only the error and the state left behind matter.
const std::vector<Use>& Uses()
{
    static const std::vector<Use> uses{
        {"read", [](const fs::path& p) { ReadFileBytes(p, 100); }, false},
        {"save", [](const fs::path& p) { WriteFileAtomically(p, "new\r\n"); }, false},
        {"history read", [](const fs::path& p) { ReadHistory(p); }, true},
        {"history append", [](const fs::path& p) { AppendRecord(p, MatchRecord{}); }, true},
        {"competition load", [](const fs::path& p) { LoadCompetitionFile(p); }, true},
        {"records load",
         [](const fs::path& p) {
             GameRecords records;
             std::filesystem::path start;
             RecordsKeeper keeper(records, start);
             keeper.LoadFile(p);
         },
         true},
    };
    return uses;
}

TEST_F(FileSafety, APipeADeviceOrAFolderInPlaceOfAFileIsRefusedAtOnceAndLeftAsItIs)
{
    for (const Node node : {Node::Pipe, Node::ZeroDevice, Node::Folder}) {
        for (const bool throughLink : {false, true}) {
            for (const Use& use : Uses()) {
                SCOPED_TRACE(::testing::Message()
                             << testing::NodeName(node) << ", "
                             << (throughLink ? "through a link, " : "") << use.Name);
                // Made anew for each use, so a node damaged by one use cannot affect the next.
                // Three nodes, two routes and six uses give 36 rounds.
                fs::remove_all(root_ / "game");
                fs::create_directories(root_ / "game");
                const fs::path node_path = Game(throughLink ? "node" : "records.cfg");
                // Making a device node takes privileges the run may lack. The skip leaves the
                // whole test, but pipes come first in the list, so their rounds are done by the
                // time a device is refused.
                if (!MakeNode(node_path, node)) {
                    GTEST_SKIP() << "mknod refused here";
                }
                if (throughLink) {
                    fs::create_symlink("node", Game("records.cfg"));
                }
                // A pipe would hold the open up for good: the test ends only if it does not.
                const std::string message = ErrorOf([&] { use.Call(Game("records.cfg")); });
                // Searched for rather than compared whole, because the callers put different text
                // around the same reason.
                EXPECT_NE(message.find(std::string("Not a file but ") + testing::NodeName(node)),
                          std::string::npos)
                    << message;
                if (use.NamesTheFile) {
                    EXPECT_NE(message.find(Game("records.cfg").string()), std::string::npos)
                        << message;
                }
                const std::string kind = node == Node::Pipe         ? "pipe"
                                         : node == Node::ZeroDevice ? "device"
                                                                    : "folder";
                // A save that renamed its new file over this path would turn the node into a
                // "file"; through a link it could replace the link itself, which is checked next.
                EXPECT_EQ(Kind(node_path), kind);
                if (throughLink) {
                    EXPECT_EQ(Kind(Game("records.cfg")), "link");
                }
            }
        }
    }
}

// ---- Locks sit where the file lives ----

TEST_F(FileSafety, TheLockOfALinkedFileSitsBesideTheFileItself)
{
    fs::create_directories(root_ / "shared");
    Put(root_ / "shared" / "records.cfg", "");
    // A relative link is resolved from the folder that holds it, here "game", not from the current
    // directory.
    fs::create_symlink("../shared/records.cfg", Game("records.cfg"));
    EXPECT_EQ(LockFileOf(Game("records.cfg")), root_ / "shared" / "records.cfg.lock");
    EXPECT_EQ(LockFileOf(root_ / "shared" / "records.cfg"), root_ / "shared" / "records.cfg.lock");
    // A link that leads nowhere locks where it stands, as the file will be made there.
    fs::create_symlink("missing.txt", Game("history.txt"));
    EXPECT_EQ(LockFileOf(Game("history.txt")), Game("history.txt.lock"));
}

// Two data folders whose records are links to one file: a program in one and a program in the
// other must meet on the same lock, or each save runs over the other's.
TEST_F(FileSafety, TwoFoldersLinkedToOneFileMeetOnOneLock)
{
    fs::create_directories(root_ / "shared");
    fs::create_directories(root_ / "other");
    Put(root_ / "shared" / "records.cfg", "");
    fs::create_symlink("../shared/records.cfg", Game("records.cfg"));
    fs::create_symlink("../shared/records.cfg", root_ / "other" / "records.cfg");

    // The pipe carries one byte from the child, sent once it holds the lock.
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // Taken by way of the other folder's link. The child then sleeps in pause, which keeps the
        // lock object alive until the parent kills it.
        const FileLock lock(LockFileOf(root_ / "other" / "records.cfg"));
        const char byte = 1;
        (void)!::write(held[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    // Blocks until the child has the lock. Without this wait the parent could get there first and
    // find the lock free.
    ASSERT_EQ(::read(held[0], &byte, 1), 1);
    // Opened without O_CREAT, so success already shows that the child made its lock file at the
    // path this folder's link gives.
    const int fd = ::open(LockFileOf(Game("records.cfg")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // LOCK_NB turns a wait that would not end into an immediate refusal. The lock belongs to the
    // child's own open of the file, so this separate open conflicts with it.
    EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(fd);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(held[0]);
    ::close(held[1]);
    EXPECT_FALSE(fs::exists(Game("records.cfg.lock")));
}

// ---- The in-place save and its journal ----

// Lets `good` bytes reach the file, then the program is killed, as a player's kill -9 would.
class KilledSink final : public ByteSink {
public:
    explicit KilledSink(std::size_t good) : good_(good) {}
    int Write(int fd, std::string_view bytes) override
    {
        // substr stops at the end of the text, so a larger `good` writes all of it. The kill
        // follows even then: 4 bytes of "bbbb" stand for a save that dies after its last byte but
        // before its remaining steps.
        const std::string_view head = bytes.substr(0, good_);
        if (::write(fd, head.data(), head.size()) != static_cast<ssize_t>(head.size())) {
            return errno;
        }
        ::raise(SIGKILL);
        return 0;
    }

private:
    std::size_t good_;
};

// True only if the child died by SIGKILL. A save that throws or returns without reaching the sink
// makes the child exit normally and gives false, so callers assert the result before they look at
// the file.
bool KilledDuringSave(const fs::path& file, const std::string& bytes, std::size_t good)
{
    const pid_t child = ::fork();
    if (child == 0) {
        KilledSink sink(good);
        // Nothing may escape in the child, or it would run on into the test framework as a second
        // copy of the test program. For the same reason it leaves by _exit, which skips the exit
        // handlers.
        try {
            SaveInPlace(file, bytes, sink);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

TEST_F(FileSafety, AKilledInPlaceSaveNeverLeavesTheFileShortAndTheNextStartFinishesIt)
{
    struct Case {
        const char* Old;
        const char* New;
        std::size_t Good;       // bytes of the new text that reached the file before the kill
        const char* AfterKill;  // worked out by hand: the new bytes over the old, nothing cut
    };
    // The cases cover a shorter text, a longer one, a kill before the first byte and an empty old
    // file. For the shorter text the restore must also cut the tail: "bbbbAAAAAA" has to end as
    // "bbbb".
    for (const Case& c : {
             Case{"AAAAAAAAAA", "bbbb", 2, "bbAAAAAAAA"},
             Case{"AAAAAAAAAA", "bbbb", 4, "bbbbAAAAAA"},
             Case{"AAAAAAAAAA", "bbbbbbbbbbbb", 6, "bbbbbbAAAA"},
             Case{"AAAAAAAAAA", "bbbbbbbbbbbb", 0, "AAAAAAAAAA"},
             Case{"", "bbbb", 3, "bbb"},
         }) {
        SCOPED_TRACE(::testing::Message() << c.Old << " -> " << c.New << ", " << c.Good);
        const fs::path file = Game("records.cfg");
        Put(file, c.Old);
        ASSERT_TRUE(KilledDuringSave(file, c.New, c.Good));
        EXPECT_EQ(ReadFileBytes(file), c.AfterKill);
        EXPECT_EQ(Journals(), 1u);

        // The restore goes forward to the new text, not back to the old, even where no byte of it
        // had reached the file. The journal must therefore be complete before the file is touched.
        const JournalRestore restore = RestoreJournalledFiles();
        EXPECT_EQ(restore.Failures, std::vector<std::string>{});
        EXPECT_EQ(restore.Restored, std::vector<fs::path>{file});
        EXPECT_EQ(ReadFileBytes(file), c.New);
        EXPECT_EQ(Journals(), 0u);
        // A second start finds nothing left to do.
        EXPECT_EQ(RestoreJournalledFiles().Restored, std::vector<fs::path>{});
    }
}

TEST_F(FileSafety, AnInPlaceSaveThatFailsPutsTheOldBytesBackAndDropsItsJournal)
{
    const fs::path file = Game("records.cfg");
    Put(file, "precious\r\n");
    // Three bytes get through, so "precious" becomes "a mcious" before the error. Unlike a killed
    // program, this one is still there to undo the damage itself.
    FailingSink full(3, ENOSPC);
    EXPECT_EQ(ErrorOf([&] { SaveInPlace(file, "a much longer replacement", full); }), "Disk full");
    EXPECT_EQ(ReadFileBytes(file), "precious\r\n");
    EXPECT_EQ(Journals(), 0u);

    // With room for 1000 bytes and error 0, this sink writes these short texts whole and reports
    // success.
    FailingSink posix(1000, 0);
    EXPECT_TRUE(SaveInPlace(file, "new", posix));
    EXPECT_EQ(ReadFileBytes(file), "new");
    EXPECT_EQ(Journals(), 0u);
    // False means there was no file to write into; an in-place save does not create one.
    EXPECT_FALSE(SaveInPlace(Game("absent.cfg"), "new", posix));
    EXPECT_FALSE(fs::exists(Game("absent.cfg")));
}

TEST_F(FileSafety, WithoutAJournalNoInPlaceSaveIsMade)
{
    const fs::path file = Game("records.cfg");
    Put(file, "precious\r\n");
    // The state folder's place is taken by a file.
    fs::create_directories(root_ / "state");
    Put(root_ / "state" / "tidewick2002", "in the way");
    FailingSink posix(1000, 0);
    const std::string message = ErrorOf([&] { SaveInPlace(file, "new", posix); });
    // rfind from position 0 tests how the message begins. The rest is left out of the comparison
    // and only printed on failure.
    EXPECT_EQ(message.rfind("Cannot keep the journal copy \"" +
                                (root_ / "state" / "tidewick2002" / "journal").string(),
                            0),
              0u)
        << message;
    EXPECT_EQ(ReadFileBytes(file), "precious\r\n");
}

TEST_F(FileSafety, AnInPlaceSaveReadsNoMoreOfTheOldFileThanABound)
{
    const fs::path file = Game("records.cfg");
    Put(file, "");
    // Sets the length to 33 MiB (34603008 bytes) without writing data. The new text is only three
    // bytes, so it is the size of the old file that gets refused, and the file must keep that
    // size.
    fs::resize_file(file, std::uintmax_t{33} << 20);
    FailingSink posix(1000, 0);
    EXPECT_EQ(ErrorOf([&] { SaveInPlace(file, "new", posix); }),
              "The file is larger than any file the game keeps");
    EXPECT_EQ(fs::file_size(file), std::uintmax_t{33} << 20);
    EXPECT_EQ(Journals(), 0u);
}

TEST_F(FileSafety, AJournalIsDroppedWhenTheFileIsSavedWholeOrGoneAndKeptWhenItCannotBeApplied)
{
    const fs::path file = Game("records.cfg");
    Put(file, "old");
    // One byte lands, leaving "jld" in the file and a journal holding "journalled".
    ASSERT_TRUE(KilledDuringSave(file, "journalled", 1));
    // A whole save makes the journal out of date. If it stayed, the next start would put
    // "journalled" over the newer text.
    WriteFileAtomically(file, "saved whole later");
    EXPECT_EQ(Journals(), 0u);
    EXPECT_EQ(RestoreJournalledFiles().Restored, std::vector<fs::path>{});
    EXPECT_EQ(ReadFileBytes(file), "saved whole later");

    ASSERT_TRUE(KilledDuringSave(file, "journalled", 1));
    fs::remove(file);
    // A file removed since the kill is not brought back, and its journal goes too.
    EXPECT_EQ(RestoreJournalledFiles().Restored, std::vector<fs::path>{});
    EXPECT_EQ(Journals(), 0u);
    EXPECT_FALSE(fs::exists(file));

    Put(file, "old");
    ASSERT_TRUE(KilledDuringSave(file, "journalled", 1));
    fs::remove(file);
    ASSERT_TRUE(MakeNode(file, Node::Pipe));
    // The pipe cannot take the bytes, so the restore reports a failure and keeps the journal,
    // which holds the only full copy of the interrupted text.
    const JournalRestore restore = RestoreJournalledFiles();
    ASSERT_EQ(restore.Failures.size(), 1u);
    EXPECT_EQ(restore.Failures[0].rfind("Cannot finish the interrupted save of \"" + file.string() +
                                            "\": Not a file but a named pipe",
                                        0),
              0u)
        << restore.Failures[0];
    EXPECT_EQ(Journals(), 1u);
    EXPECT_EQ(Kind(file), "pipe");
}

// A journal killed before its rename never touched its file: it goes at the next start, unless
// the program writing it is still at work.
TEST_F(FileSafety, AHalfWrittenJournalGoesOnceItsWriterIsGone)
{
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    // Waiting reaps the child. Until then its id would still belong to a process, and the writer
    // could pass for one at work.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const fs::path folder = root_ / "state" / "tidewick2002" / "journal";
    fs::create_directories(folder);
    // The number after ".tmp" is the writer's process id. Both files hold the same bytes, so the
    // id alone decides: the ended child's file goes, and the one under this process's id stays.
    const fs::path killed =
        folder / ("0123456789abcdef-records.cfg.tmp" + std::to_string(gone) + "-7");
    const fs::path working =
        folder / ("0123456789abcdef-records.cfg.tmp" + std::to_string(::getpid()) + "-8");
    Put(killed, "Tidewick 2002 journal\n");
    Put(working, "Tidewick 2002 journal\n");
    const JournalRestore restore = RestoreJournalledFiles();
    EXPECT_EQ(restore.Failures, std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(working));
}

TEST_F(FileSafety, TwoFoldersKeepJournalsOfTheirOwn)
{
    // Both files are called records.cfg. If the journal's name came from the file name alone, a
    // save in one folder could overwrite the journal of the other.
    EXPECT_NE(JournalOf(Game("records.cfg")), JournalOf(root_ / "records.cfg"));
    EXPECT_EQ(JournalOf(Game("records.cfg")).parent_path(),
              root_ / "state" / "tidewick2002" / "journal");
}

// ---- Backups never overwrite backups ----

TEST_F(FileSafety, EachBackupMovesTheOlderOnesAlongAndTheFifthOlderIsDropped)
{
    const fs::path file = Game("records.cfg");
    // Six copies for five places. "damaged 1" starts in .bak, moves one place in each later round,
    // reaches .bak.4 in the fifth and is dropped in the sixth.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(KeepBackup(file, "damaged " + std::to_string(i)), Game("records.cfg.bak"));
    }
    // Kept again, the same bytes move nothing.
    KeepBackup(file, "damaged 6");
    const std::vector<std::pair<const char*, const char*>> expected{
        {"records.cfg.bak", "damaged 6"},   {"records.cfg.bak.1", "damaged 5"},
        {"records.cfg.bak.2", "damaged 4"}, {"records.cfg.bak.3", "damaged 3"},
        {"records.cfg.bak.4", "damaged 2"},
    };
    for (const auto& [name, bytes] : expected) {
        EXPECT_EQ(ReadFileBytes(Game(name)), bytes) << name;
    }
    EXPECT_FALSE(fs::exists(Game("records.cfg.bak.5")));
    // Exactly the five backups: no temporary file is left over, and KeepBackup has not made
    // records.cfg itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "game"), {}), 5);
}

TEST_F(FileSafety, ADamagedCompetitionMovedAsideKeepsTheOneBackedUpBeforeIt)
{
    const fs::path file = Game("competition.cfg");
    Put(file, "first damaged competition");
    EXPECT_NE(ErrorOf([&] { LoadCompetitionFile(file); }), "no error");
    // The failed load above has moved the first file aside, so this writes a fresh one under the
    // same name.
    Put(file, "second damaged competition");
    const std::string message = ErrorOf([&] { LoadCompetitionFile(file); });
    EXPECT_NE(message.find("kept as " + Game("competition.cfg.bak").string()), std::string::npos)
        << message;
    EXPECT_EQ(ReadFileBytes(Game("competition.cfg.bak")), "second damaged competition");
    EXPECT_EQ(ReadFileBytes(Game("competition.cfg.bak.1")), "first damaged competition");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(FileSafety, ADamagedCareerMovedAsideKeepsTheOneBackedUpBeforeIt)
{
    const fs::path folder = root_ / "game" / "careers" / "Mine";
    fs::create_directories(folder);
    const fs::path file = CareerFileIn(folder);
    Put(file, "first damaged career");
    EXPECT_NE(ErrorOf([&] { LoadCareer(folder); }), "no error");
    Put(file, "second damaged career");
    EXPECT_NE(ErrorOf([&] { LoadCareer(folder); }), "no error");
    EXPECT_EQ(ReadFileBytes(BackupPath(file)), "second damaged career");
    EXPECT_EQ(ReadFileBytes(BackupPath(file, 1)), "first damaged career");
    // A folder in the file's place is named, and left as it is.
    fs::create_directories(file);
    // The name was free for a folder because the second damaged career had been moved aside as
    // well. The text is compared whole, so it must not mention a backup.
    EXPECT_EQ(ErrorOf([&] { LoadCareer(folder); }),
              "Cannot read the career \"" + file.string() + "\": Not a file but a folder");
}

// ---- The competition file ----

TEST_F(FileSafety, AFolderNamedLikeTheCompetitionFileIsNamedInTheError)
{
    fs::create_directories(Game("competition.cfg"));
    EXPECT_EQ(ErrorOf([&] { LoadCompetitionFile(Game("competition.cfg")); }),
              "Cannot read the competition \"" + Game("competition.cfg").string() +
                  "\": Not a file but a folder");
    // The save gives the bare reason, without the path that the load adds.
    EXPECT_EQ(ErrorOf([&] {
                  SaveCompetition(Game("competition.cfg"),
                                  Competition({&SeriesFormat(), {0, 1}, 1, 3, {}}, 0));
              }),
              "Not a file but a folder");
    EXPECT_TRUE(fs::is_directory(Game("competition.cfg")));
}

TEST_F(FileSafety, ASaveClearsTheTemporaryFilesAKilledSaveLeft)
{
    // Only this file's own name followed by ".tmp" and a number is cleared. Without the check for
    // a number ".tmpkeep" would go too, and without the check on the name so would a temporary
    // file of the records, whose save may still be running.
    Put(Game(".competition.cfg.tmp123456"), "killed save");
    Put(Game(".competition.cfg.tmpkeep"), "not ours: not numbered");
    Put(Game(".records.cfg.tmp42"), "another file's");
    SaveCompetition(Game("competition.cfg"), Competition({&SeriesFormat(), {0, 1}, 1, 3, {}}, 0));
    EXPECT_FALSE(fs::exists(Game(".competition.cfg.tmp123456")));
    EXPECT_TRUE(fs::exists(Game(".competition.cfg.tmpkeep")));
    EXPECT_TRUE(fs::exists(Game(".records.cfg.tmp42")));
    EXPECT_TRUE(LoadCompetition(Game("competition.cfg")).has_value());
}

}  // namespace
}  // namespace tidewick
