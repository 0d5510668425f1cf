/*
 * Checks how a squad file becomes a Squad: which file a side uses, how its 22 lines fill the
 * fields in order, and what a bad file leaves behind. LoadSquad takes a path, a SquadDirectory
 * that reads the disk at each load, or a SquadSnapshot that replays the files as they were when it
 * was built. Fields are stored as they are read, so a failure keeps the ones before the bad line.
 * The last test loads the real squads from the source tree and checks that their contents suit the
 * game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/common/Colour.h"

#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "setup_support.h"

namespace tidewick {
namespace {

using testing::CrLfLines;
using testing::ErrorOf;
using testing::ScratchDir;
using testing::SquadLines;

// Five batting ratings, then five bowling ratings, players 1 to 5 in each. The mix is deliberate
// input: whole numbers, fractions, and a signed exponent, "-1e1", that must read as -10.
const std::vector<std::string> kRatings{"18", "15", "9",  "7.5",  "6",  //
                                        "2",  "5",  "75", "62.5", "-1e1"};

TEST(SquadFileName, FourSidesGoByInitialsTheRestByName)
{
    struct Case {
        const char* team;
        const char* file;
    };
    // UAE and USA are already the names of their sides, so they follow the plain rule; only the
    // four long names are shortened.
    for (const Case& c : {Case{"New Zealand", "NZ.txt"}, Case{"South Africa", "SA.txt"},
                          Case{"Sri Lanka", "SL.txt"}, Case{"West Indies", "WI.txt"},
                          Case{"Australia", "Australia.txt"}, Case{"UAE", "UAE.txt"},
                          Case{"USA", "USA.txt"}, Case{"Holland", "Holland.txt"}}) {
        EXPECT_EQ(SquadFileName(c.team), c.file);
    }
}

TEST(LoadSquad, ReadsTheTwentyTwoLinesAsWritten)
{
    ScratchDir dir;
    auto lines = SquadLines("Kenya", kRatings);
    lines[0] = "Otieno Wambugu  ";  // trailing blanks are part of the name
    // Index 7 is the short name of player 3, after five full names and two short ones. The leading
    // blank must survive too.
    lines[7] = " Kip";
    lines.push_back("a 23rd line is no part of the squad");
    dir.Write("Kenya.txt", CrLfLines(lines));

    Squad squad;
    LoadSquad(squad, dir.Path(), "Kenya");
    EXPECT_EQ(squad.PlayerName[0], "Otieno Wambugu  ");
    EXPECT_EQ(squad.PlayerName[4], "Kenya Player 5");
    EXPECT_EQ(squad.ShortName[2], " Kip");
    EXPECT_EQ(squad.BatRating[0], 18.0);
    EXPECT_EQ(squad.BatRating[3], 7.5);
    EXPECT_EQ(squad.BowlRating[2], 75.0);
    EXPECT_EQ(squad.BowlRating[3], 62.5);
    EXPECT_EQ(squad.BowlRating[4], -10.0);
    EXPECT_EQ(squad.TextColour, "clWhite");
    EXPECT_EQ(squad.BackColour, "$00336699");
}

TEST(LoadSquad, ShortSidesReadOnlyTheirInitialsFile)
{
    ScratchDir dir;
    // A complete file under the full name: were it used as a fallback, the load would succeed
    // instead of reporting no file.
    dir.Write("New Zealand.txt", CrLfLines(SquadLines("Full", kRatings)));
    Squad squad;
    EXPECT_EQ(ErrorOf([&] { LoadSquad(squad, dir.Path(), "New Zealand"); }), "File not found");

    dir.Write("NZ.txt", CrLfLines(SquadLines("Short", kRatings)));
    LoadSquad(squad, dir.Path(), "New Zealand");
    EXPECT_EQ(squad.PlayerName[0], "Short Player 1");
}

TEST(LoadSquad, CrAloneAndCtrlZEndLinesAndFile)
{
    ScratchDir dir;
    std::string bytes;
    const auto lines = SquadLines("Nepal", kRatings);
    // Stops after the ten names and ten ratings, so the two colour lines are left out of the part
    // that is read.
    for (std::size_t i = 0; i < 20; ++i) {
        bytes += lines[i] + "\r";
    }
    bytes += "\x1A";  // the colours after the Ctrl-Z are never seen
    // Kept apart from the Ctrl-Z: the c of clRed is a hexadecimal digit and would become part of
    // the \x1A escape in a single literal.
    bytes += "clRed\r\nclBlue\r\n";
    dir.Write("Nepal.txt", bytes);

    Squad squad;
    squad.TextColour = "old";
    LoadSquad(squad, dir.Path(), "Nepal");
    EXPECT_EQ(squad.ShortName[4], "Nepal5");
    EXPECT_EQ(squad.BowlRating[4], -10.0);
    // Missing lines read as empty text. A colour accepts that and loses its old value, whereas an
    // empty rating would be an error.
    EXPECT_EQ(squad.TextColour, "");
    EXPECT_EQ(squad.BackColour, "");
}

TEST(LoadSquad, FailuresCarryTheGameMessage)
{
    auto withBadLine = [](std::size_t index, const std::string& text) {
        auto lines = SquadLines("Team", kRatings);
        lines[index] = text;
        return CrLfLines(lines);
    };
    // A line feed alone ends no line, so the whole text lands in the first name and the first
    // rating finds nothing.
    std::string lfOnly;
    for (const std::string& line : SquadLines("Team", kRatings)) {
        lfOnly += line + "\n";
    }
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The Ctrl-Z case cuts inside the ratings: the names take 5 * 15 + 5 * 7 = 110 bytes and "18"
    // and "15" with their endings 8 more, so byte 120 is the CR after "9". The fourth batting
    // rating is then empty. The short file has only three names and fails at its first rating.
    const std::vector<Case> cases{
        {"abc batting", withBadLine(12, "abc"), "'abc' is not a valid floating point value"},
        {"comma", withBadLine(17, "7,5"), "'7,5' is not a valid floating point value"},
        {"LF only", lfOnly, "'' is not a valid floating point value"},
        {"short file", CrLfLines({"a", "b", "c"}), "'' is not a valid floating point value"},
        {"Ctrl-Z in the ratings", CrLfLines(SquadLines("Team", kRatings)).substr(0, 120) + "\x1A",
         "'' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        dir.Write("Ireland.txt", c.bytes);
        Squad squad;
        // LoadSquad gives the bare reason; StartMatch is what adds the side, the path and the line
        // number.
        EXPECT_EQ(ErrorOf([&] { LoadSquad(squad, dir.Path(), "Ireland"); }), c.message) << c.what;
    }
    ScratchDir empty;
    Squad squad;
    EXPECT_EQ(ErrorOf([&] { LoadSquad(squad, empty.Path(), "Ireland"); }), "File not found");
}

TEST(LoadSquad, FieldsReadBeforeABadRatingKeepTheirNewValues)
{
    ScratchDir dir;
    auto lines = SquadLines("New", kRatings);
    lines[17] = "x";  // bowling rating of player 3
    dir.Write("Canada.txt", CrLfLines(lines));

    Squad squad;
    // Ones differ from all the new ratings, so each element shows whether it was written: the
    // second becomes 5, the third keeps its 1.
    squad.BowlRating = {1, 1, 1, 1, 1};
    squad.TextColour = "old";
    // ErrorOf returns "(no error)" when nothing is thrown, so this only asks that the load fails.
    EXPECT_NE(ErrorOf([&] { LoadSquad(squad, dir.Path(), "Canada"); }), "(no error)");
    EXPECT_EQ(squad.PlayerName[2], "New Player 3");
    EXPECT_EQ(squad.BatRating[4], 6.0);
    EXPECT_EQ(squad.BowlRating[1], 5.0);
    EXPECT_EQ(squad.BowlRating[2], 1.0);
    EXPECT_EQ(squad.TextColour, "old");
}

// The game reads the files as they stand at every match start; a snapshot keeps them, and their
// failures, as they were when it was taken.
TEST(SquadSnapshot, ReplaysTheFilesAsTheyWereWhenTaken)
{
    ScratchDir dir;
    dir.Write("WI.txt", CrLfLines(SquadLines("Before", kRatings)));
    dir.Write("Kenya.txt", CrLfLines(SquadLines("Gone", kRatings)));
    // The snapshot has to be built before the files change below. The directory built beside it
    // keeps no contents and sees every change.
    const SquadSnapshot snapshot(dir.Path());
    const SquadDirectory directory(dir.Path());

    dir.Write("WI.txt", CrLfLines(SquadLines("After", kRatings)));
    std::filesystem::remove(dir.Path() / "Kenya.txt");
    dir.Write("Nepal.txt", CrLfLines(SquadLines("Late", kRatings)));

    Squad squad;
    // A second round shows that a load uses nothing up, and that the missing Nepal file stays
    // missing although it now exists on disk.
    for (int time = 0; time < 2; ++time) {
        LoadSquad(squad, snapshot, "West Indies");
        EXPECT_EQ(squad.PlayerName[0], "Before Player 1");
        EXPECT_EQ(squad.BowlRating[4], -10.0);
        LoadSquad(squad, snapshot, "Kenya");
        EXPECT_EQ(squad.ShortName[4], "Gone5");
        EXPECT_EQ(ErrorOf([&] { LoadSquad(squad, snapshot, "Nepal"); }), "File not found");
    }
    LoadSquad(squad, directory, "West Indies");
    EXPECT_EQ(squad.PlayerName[0], "After Player 1");
    EXPECT_EQ(ErrorOf([&] { LoadSquad(squad, directory, "Kenya"); }), "File not found");
}

// A file that does not read fails at every load as the file would, and fills what it would fill
// before the bad line: an empty file, that exists, blanks the names.
TEST(SquadSnapshot, ABadFileFailsAtEveryLoadWithItsOwnMessage)
{
    ScratchDir dir;
    auto lines = SquadLines("Bad", kRatings);
    // The last batting rating: names and four ratings are read before it, so the load fails with
    // the new names already stored.
    lines[14] = "abc";
    dir.Write("Ireland.txt", CrLfLines(lines));
    dir.Write("Nepal.txt", "");
    const SquadSnapshot snapshot(dir.Path());
    // Both files are good from here on, so an error in the loop can only come from the snapshot.
    dir.Write("Ireland.txt", CrLfLines(SquadLines("Mended", kRatings)));
    dir.Write("Nepal.txt", CrLfLines(SquadLines("Mended", kRatings)));

    Squad squad;
    // The two loads take turns on one squad: Nepal blanks the name, and the second round must
    // bring "Bad Player 1" back before failing again.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(ErrorOf([&] { LoadSquad(squad, snapshot, "Ireland"); }),
                  "'abc' is not a valid floating point value");
        EXPECT_EQ(squad.PlayerName[0], "Bad Player 1");
        EXPECT_EQ(ErrorOf([&] { LoadSquad(squad, snapshot, "Nepal"); }),
                  "'' is not a valid floating point value");
        EXPECT_EQ(squad.PlayerName[0], "");
    }
}

// The twenty files that ship with the game: each loads, names its five players distinctly, keeps
// its bowlers within the scale the runs formula expects, and writes colours the ticker can show.
TEST(ShippedSquads, EverySideLoadsWithDistinctNamesAndReadableColours)
{
    const std::filesystem::path squads =
        std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets/squads";
    for (std::string_view team : TeamList) {
        Squad squad;
        // A failed ASSERT ends the whole test, so the sides after a file that does not load are
        // not checked.
        ASSERT_NO_THROW(LoadSquad(squad, squads, team)) << team;
        const std::set<std::string> names(squad.PlayerName.begin(), squad.PlayerName.end());
        const std::set<std::string> shortNames(squad.ShortName.begin(), squad.ShortName.end());
        // Equal names collapse in a set, so fewer than five means two players could not be told
        // apart.
        EXPECT_EQ(names.size(), 5u) << team;
        EXPECT_EQ(shortNames.size(), 5u) << team;
        EXPECT_FALSE(names.contains("") || shortNames.contains("")) << team;
        for (int player = 0; player < kPlayers; ++player) {
            const auto p = static_cast<std::size_t>(player);
            EXPECT_GT(squad.BatRating[p], 0) << team;
            EXPECT_GE(squad.BowlRating[p], 0) << team;
            EXPECT_LE(squad.BowlRating[p], 100) << team;
        }
        // Players 1 and 2 are there for their batting, 3 to 5 for their bowling.
        EXPECT_GT(squad.BatRating[1], squad.BatRating[4]) << team;
        EXPECT_GT(squad.BowlRating[4], squad.BowlRating[1]) << team;

        const ColourValue text = ColourFromText(squad.TextColour);
        const ColourValue back = ColourFromText(squad.BackColour);
        // A system colour has no fixed red, green and blue to compare, so this must hold before
        // the brightness is worked out.
        ASSERT_FALSE(IsSystemColour(text) || IsSystemColour(back)) << team;
        // Perceived brightness. The weights add up to 1, so the result stays on the scale of the
        // channels: a grey of 200 gives 200.
        const auto luma = [](ColourValue c) {
            return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c);
        };
        // The absolute value allows light text on dark as well as dark on light. Greys of 200 and
        // 100 differ by 100 and pass; 200 and 120 do not.
        EXPECT_GT(std::abs(luma(text) - luma(back)), 90) << team;
    }
}

}  // namespace
}  // namespace tidewick
