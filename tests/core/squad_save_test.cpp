/*
 * Checks that SaveSquadFile writes only while the file on disk still matches what
 * SquadFileAsOpened returned earlier, and otherwise throws SquadChangedOnDisk. The caller carries
 * the opened content between the two calls as an optional string, where no value means no file.
 * The tests use real files in a temporary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/common/Error.h"
#include "core/common/TextFile.h"
#include "core/squads/SquadSave.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

class SquadSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep test runs in parallel processes out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("tidewick-squadsave-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void Put(const fs::path& file, const std::string& bytes)
    {
        // Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
        // statement, so the bytes are on disk before the next read.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path dir_;
};

// Two workshops open the same squad; what each finds on disk when it saves decides.
TEST_F(SquadSave, ASaveRunsOverOnlyTheFileItOpened)
{
    struct Case {
        const char* What;
        std::optional<std::string> AtOpen;  // the file when the workshop opened it
        std::optional<std::string> AtSave;  // the file when it saves
        bool Saved;
    };
    for (const Case& c : {
             Case{"unchanged", "Ann\r\n", "Ann\r\n", true},
             Case{"saved meanwhile by another workshop", "Ann\r\n", "Bob\r\n", false},
             Case{"made meanwhile where there was none", std::nullopt, "Bob\r\n", false},
             Case{"removed meanwhile", "Ann\r\n", std::nullopt, false},
             Case{"still none", std::nullopt, std::nullopt, true},
         }) {
        SCOPED_TRACE(c.What);
        const fs::path file = dir_ / "data" / "Australia.txt";
        fs::remove(file);
        if (c.AtOpen) {
            Put(file, *c.AtOpen);
        }
        const std::optional<std::string> opened = SquadFileAsOpened(file);
        EXPECT_EQ(opened, c.AtOpen);
        // Clears the file so that AtSave alone decides what the save meets; removing a file that
        // is not there is no error.
        fs::remove(file);
        if (c.AtSave) {
            Put(file, *c.AtSave);
        }
        bool refused = false;
        try {
            SaveSquadFile(file, "Edited\r\n", opened);
        } catch (const SquadChangedOnDisk& e) {
            refused = true;
            EXPECT_EQ(e.Message(), "The file was changed on disk since it was opened");
        }
        EXPECT_EQ(refused, !c.Saved);
        const std::optional<std::string> now = SquadFileAsOpened(file);
        // A refused save must leave the other workshop's file as it was, or still absent if it had
        // been removed.
        EXPECT_EQ(now, c.Saved ? std::optional<std::string>("Edited\r\n") : c.AtSave);
    }
}

// A squad reached through a link is locked beside the file itself, where a second workshop on
// another folder linked to it meets the same lock.
TEST_F(SquadSave, TheLockSitsBesideTheFileALinkLeadsTo)
{
    fs::create_directories(dir_ / "shared");
    Put(dir_ / "shared" / "Australia.txt", "Ann\r\n");
    // The relative target is resolved from the link's own folder, data, hence the "../".
    fs::create_symlink("../shared/Australia.txt", dir_ / "data" / "Australia.txt");
    const fs::path file = dir_ / "data" / "Australia.txt";
    SaveSquadFile(file, "Edited\r\n", SquadFileAsOpened(file));
    EXPECT_TRUE(fs::exists(dir_ / "shared" / "Australia.txt.lock"));
    EXPECT_FALSE(fs::exists(dir_ / "data" / "Australia.txt.lock"));
    // The save has to write through to the target: replacing the link with a plain file would part
    // this folder from the shared squad.
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadFileBytes(dir_ / "shared" / "Australia.txt"), "Edited\r\n");
}

}  // namespace
}  // namespace tidewick
