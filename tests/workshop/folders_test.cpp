/*
 * Checks how the workshop settles on its two folders: the one holding the player's data and the
 * one holding the shipped squads. The player's folder is worked out from plain arguments, so those
 * tests never touch the real environment. The shipped-folder checks build small trees under the
 * system's temporary directory and remove them at the end.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/common/Error.h"
#include "workshop/DataFolders.h"

namespace tidewick::workshop {
namespace {

namespace fs = std::filesystem;

TEST(PlayerDataFolder, GivenThenXdgThenHome)
{
    // A folder given outright comes back as it is; only the XDG and HOME choices get a
    // tidewick2002 folder appended.
    EXPECT_EQ(PlayerDataFolder(fs::path("/mine"), "/xdg", "/home/p"), fs::path("/mine"));
    EXPECT_EQ(PlayerDataFolder(std::nullopt, "/xdg", "/home/p"), fs::path("/xdg/tidewick2002"));
    EXPECT_EQ(PlayerDataFolder(std::nullopt, "", "/home/p"),
              fs::path("/home/p/.local/share/tidewick2002"));
    // Null is how getenv reports an unset variable, and it must count the same as the empty string
    // above.
    EXPECT_EQ(PlayerDataFolder(std::nullopt, nullptr, "/home/p"),
              fs::path("/home/p/.local/share/tidewick2002"));
}

// Where the launcher ignores or refuses a folder, so does the workshop, in the launcher's words:
// a relative XDG_DATA_HOME is passed over, and without HOME there is no folder at all.
TEST(PlayerDataFolder, RefusesWhatTheLauncherRefuses)
{
    EXPECT_EQ(PlayerDataFolder(std::nullopt, "xdg", "/home/p"),
              fs::path("/home/p/.local/share/tidewick2002"));
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
        try {
            PlayerDataFolder(std::nullopt, "relative", home);
            // Without this line a call that throws nothing would skip the catch block and pass
            // unnoticed.
            ADD_FAILURE() << "a folder without HOME";
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), "neither XDG_DATA_HOME nor HOME is set: use --data DIR");
        }
    }

    const fs::path shipped = fs::temp_directory_path() / "tidewick-refused-shipped";
    fs::create_directories(shipped);
    try {
        // The trailing "." spells the same folder differently, so comparing the paths as text
        // would miss it; the message quotes the spelling passed in.
        RefuseShippedFolder(shipped / ".", shipped);
        ADD_FAILURE() << "the shipped folder";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "the data folder '" + (shipped / ".").string() +
                                   "' is where the game's own files are installed: use --data DIR");
    }
    EXPECT_NO_THROW(RefuseShippedFolder(fs::temp_directory_path(), shipped));
    fs::remove_all(shipped);
}

TEST(ShippedSquadFolder, InstalledBesideTheProgramElseTheSourceTree)
{
    const fs::path root = fs::temp_directory_path() / "tidewick-shipped-folder";
    // An Australia.txt left by an interrupted run would make the first two checks fail.
    fs::remove_all(root);
    fs::create_directories(root / "games");
    const fs::path installed = "../share/tidewick2002";
    const fs::path source = "/src/assets/squads";
    EXPECT_EQ(ShippedSquadFolder(root / "games", installed, source), source);  // a build tree

    fs::create_directories(root / "share/tidewick2002");
    EXPECT_EQ(ShippedSquadFolder(root / "games", installed, source), source);  // no squads yet
    std::ofstream(root / "share/tidewick2002/Australia.txt") << "x";
    // Paths compare element by element, so the result must come back with "games/.." already
    // folded away.
    EXPECT_EQ(ShippedSquadFolder(root / "games", installed, source), root / "share/tidewick2002");
    fs::remove_all(root);
}

}  // namespace
}  // namespace tidewick::workshop
