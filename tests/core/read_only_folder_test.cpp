#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "core/common/Error.h"
#include "core/common/TextFile.h"
#include "core/engine/Match.h"
#include "core/records/GameRecords.h"
#include "core/records/RecordsFile.h"
#include "core/records/Scorecard.h"
#include "failing_sink.h"
#include "scratch_files.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

// These travel as a child's exit code, so they must stay within 0 to 255; -1 is left free for a
// child that gave no answer.
constexpr int kSaved = 0;
constexpr int kAccessDenied = 1;
constexpr int kOtherFailure = 2;
constexpr int kDiskFull = 3;

// Root without the capabilities that let it write, read and search through permission bits,
// and change the bits of files it does not own: it meets the bits as an ordinary user does. It
// stays root, so it still reaches a scratch folder inside a private one, as another user could
// not.
bool DropRootsPassThroughTheBits()
{
    constexpr unsigned kPassThrough =
        (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    data[0].effective &= ~kPassThrough;
    data[0].permitted &= ~kPassThrough;
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs a save in a child process with the rights of an ordinary user: the tests run as root,
// which writes through any permission bits, so a read-only folder only refuses an ordinary user.
int SaveAsOrdinaryUser(const std::function<void()>& save)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int outcome = kOtherFailure;
        if (::geteuid() != 0 || DropRootsPassThroughTheBits()) {
            try {
                save();
                outcome = kSaved;
            } catch (const Error& error) {
                outcome = error.Message() == "File access denied" ? kAccessDenied
                          : error.Message() == "Disk full"        ? kDiskFull
                                                                  : kOtherFailure;
            } catch (...) {
            }
        }
        ::_exit(outcome);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A folder the player made read-only, holding one file that was there before.
class ReadOnlyFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("tidewick-readonly-" + std::to_string(::getpid()));
        folder_ = root_ / "game";
        fs::create_directories(folder_);
        // The journal of an in-place save goes to a state folder the ordinary user can write.
        fs::create_directories(root_ / "state");
        fs::permissions(root_ / "state", fs::perms::all);
        state_.emplace(root_ / "state");
        fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    }

    void TearDown() override
    {
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(root_);
        state_.reset();
    }

    // `name` holds `bytes`, writable by everyone or by nobody; then the folder turns read-only.
    fs::path Existing(const std::string& name, const std::string& bytes, bool writable)
    {
        const fs::path file = folder_ / name;
        // The file has to be written before the folder is locked. Its bits are then set outright,
        // so the umask does not affect them.
        WriteFileAtomically(file, bytes);
        fs::permissions(file, writable ? fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_read | fs::perms::group_write |
                                             fs::perms::others_read | fs::perms::others_write
                                       : fs::perms::owner_read | fs::perms::group_read |
                                             fs::perms::others_read);
        // Read and execute still let files be opened and listed, but an ordinary user can no
        // longer create, rename or remove an entry. A save has to write into the existing file or
        // fail.
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        return file;
    }

    // A count above the files a test put there would reveal a temporary file left behind.
    long FilesInFolder() const { return std::distance(fs::directory_iterator(folder_), {}); }

    fs::path root_;
    fs::path folder_;
    std::optional<testing::ScopedStateHome> state_;
};

TEST_F(ReadOnlyFolder, AWritableFileIsRewrittenInPlace)
{
    const fs::path file = Existing("records.cfg", "old records\r\n", true);
    EXPECT_EQ(SaveAsOrdinaryUser([&] { WriteFileAtomically(file, "new records\r\n"); }), kSaved);
    EXPECT_EQ(ReadFileBytes(file), "new records\r\n");
    EXPECT_EQ(FilesInFolder(), 1);
}

// The two saves the player relies on: the records at exit and the scorecard over an earlier one.
TEST_F(ReadOnlyFolder, RecordsAndScorecardAreSavedOverTheirWritableFiles)
{
    GameRecords records;
    records.HighTotal.Runs = 187;
    records.HighTotal.Team = "England";
    const fs::path recordsFile = Existing("records.cfg", "stale", true);
    EXPECT_EQ(SaveAsOrdinaryUser([&] { SaveRecords(records, recordsFile); }), kSaved);
    EXPECT_EQ(ReadFileBytes(recordsFile), RecordsFileText(records));

    // The second file needs a writable folder again; Existing locks it once more afterwards.
    fs::permissions(folder_, fs::perms::owner_all);
    Match match;
    match.CommentaryB = "Match Tied";
    const fs::path card = Existing("card.txt", "an earlier card", true);
    // The target is named without an extension, yet the text is expected in card.txt.
    EXPECT_EQ(SaveAsOrdinaryUser([&] { ExportScorecardFile(match, folder_ / "card"); }), kSaved);
    EXPECT_EQ(ReadFileBytes(card), ScorecardText(match));
    EXPECT_EQ(FilesInFolder(), 2);
}

TEST_F(ReadOnlyFolder, ARewriteThatFailsPartWayPutsTheOldBytesBack)
{
    const fs::path file = Existing("records.cfg", "precious\r\n", true);
    EXPECT_EQ(SaveAsOrdinaryUser([&] {
                  // The sink is made inside the child, and its ENOSPC has to come back as "Disk
                  // full" to give kDiskFull.
                  FailingSink full(4, ENOSPC);
                  WriteFileAtomically(file, "replacement", &full);
              }),
              kDiskFull);
    EXPECT_EQ(ReadFileBytes(file), "precious\r\n");
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(ReadOnlyFolder, ASaveThatCannotBeMadeIsReportedAndHarmsNothing)
{
    const fs::path file = Existing("records.cfg", "precious\r\n", false);
    // Both ways are closed here: the existing file refuses writing, and the folder refuses the new
    // one. The final count of 1 shows that new.txt was not even created empty.
    EXPECT_EQ(SaveAsOrdinaryUser([&] { WriteFileAtomically(file, "replacement"); }), kAccessDenied);
    EXPECT_EQ(SaveAsOrdinaryUser([&] { WriteFileAtomically(folder_ / "new.txt", "card"); }),
              kAccessDenied);
    EXPECT_EQ(ReadFileBytes(file), "precious\r\n");
    EXPECT_EQ(FilesInFolder(), 1);
}

}  // namespace
}  // namespace tidewick
