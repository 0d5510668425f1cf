#include <gtest/gtest.h>

#include <fstream>

#include "workshop/DataFolders.h"

namespace tidewick::workshop {
namespace {

namespace fs = std::filesystem;

TEST(PlayerDataFolder, GivenThenXdgThenHome)
{
    EXPECT_EQ(PlayerDataFolder(fs::path("/mine"), "/xdg", "/home/p"), fs::path("/mine"));
    EXPECT_EQ(PlayerDataFolder(std::nullopt, "/xdg", "/home/p"), fs::path("/xdg/tidewick2002"));
    EXPECT_EQ(PlayerDataFolder(std::nullopt, "", "/home/p"),
              fs::path("/home/p/.local/share/tidewick2002"));
    EXPECT_EQ(PlayerDataFolder(std::nullopt, nullptr, "/home/p"),
              fs::path("/home/p/.local/share/tidewick2002"));
}

TEST(ShippedSquadFolder, InstalledBesideTheProgramElseTheSourceTree)
{
    const fs::path root = fs::temp_directory_path() / "tidewick-shipped-folder";
    fs::remove_all(root);
    fs::create_directories(root / "games");
    const fs::path installed = "../share/tidewick2002";
    const fs::path source = "/src/assets/squads";
    EXPECT_EQ(ShippedSquadFolder(root / "games", installed, source), source);  // a build tree

    fs::create_directories(root / "share/tidewick2002");
    EXPECT_EQ(ShippedSquadFolder(root / "games", installed, source), source);  // no squads yet
    std::ofstream(root / "share/tidewick2002/Australia.txt") << "x";
    EXPECT_EQ(ShippedSquadFolder(root / "games", installed, source), root / "share/tidewick2002");
    fs::remove_all(root);
}

}  // namespace
}  // namespace tidewick::workshop
