#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/common/TextFile.h"
#include "core/engine/Match.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "core/squads/SquadChecks.h"
#include "core/squads/SquadDraft.h"
#include "setup_support.h"

namespace tidewick {
namespace {

using testing::CrLfLines;
using testing::ErrorOf;
using testing::SquadLines;

const std::vector<std::string> kRatings{"18", "15", "9", "7.5", "6",  //
                                        "2",  "5",  "7", "12",  "10"};

std::string GoodSquad()
{
    return CrLfLines(SquadLines("T", kRatings));
}

SquadDraft Edited(std::size_t line, const std::string& text)
{
    SquadDraft draft(GoodSquad());
    draft.SetLine(line, text);
    return draft;
}

// Saving back is only safe if the game reads the saved bytes as the editor showed them.
Squad ReadBack(const SquadDraft& draft)
{
    Squad squad;
    ReadSquad(squad, draft.Bytes());
    return squad;
}

TEST(SquadDraft, EveryShippedSquadReadsAndSavesBackByteForByte)
{
    for (std::string_view team : TeamList) {
        const auto path =
            std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets/squads" / SquadFileName(team);
        const std::string bytes = ReadFileBytes(path);
        const SquadDraft draft(bytes);
        EXPECT_FALSE(draft.Edited()) << team;
        EXPECT_EQ(draft.Bytes(), bytes) << team;
        const SquadCheck check = CheckSquad(draft);
        EXPECT_TRUE(check.Loads) << team;
        for (std::size_t line = 0; line < kSquadLines; ++line) {
            EXPECT_EQ(check.Errors[line], "") << team << " line " << line + 1;
            EXPECT_EQ(check.Warnings[line], "") << team << " line " << line + 1;
        }
    }
}

TEST(SquadDraft, OddLineEndsSurviveAnUneditedSave)
{
    // CR alone, LF inside a line, no end after the last line: the reader copes, and so must a
    // save that changed nothing.
    const std::string bytes = "A\rB\r\nC\nc\r" + std::string("x\r\n", 3) + "last";
    SquadDraft draft(bytes);
    EXPECT_EQ(draft.Line(2), "C\nc");
    draft.SetLine(0, "Z");
    draft.SetLine(0, "A");
    EXPECT_FALSE(draft.Edited());
    EXPECT_EQ(draft.Bytes(), bytes);
}

TEST(SquadDraft, AnEditWritesTwentyTwoCrLfLinesAndKeepsTheTail)
{
    struct Case {
        const char* what;
        std::string tail;
    };
    for (const Case& c : {Case{"further lines", "notes\r\nmore notes\r\n"},
                          Case{"a Ctrl-Z and what follows it",
                               "\x1a"
                               "after the end"},
                          Case{"nothing", ""}}) {
        SquadDraft draft(GoodSquad() + c.tail);
        EXPECT_EQ(draft.Tail(), c.tail) << c.what;
        draft.SetLine(ShortNameLine(2), "Newname");
        EXPECT_TRUE(draft.Edited());
        std::vector<std::string> lines = SquadLines("T", kRatings);
        lines[6] = "Newname";
        EXPECT_EQ(draft.Bytes(), CrLfLines(lines) + c.tail) << c.what;
        EXPECT_EQ(ReadBack(draft).ShortName[1], "Newname") << c.what;
    }
}

TEST(SquadDraft, AShortFileGrowsToTwentyTwoLinesWhenEdited)
{
    std::vector<std::string> lines = SquadLines("T", kRatings);
    lines.resize(20);  // no colours
    SquadDraft draft(CrLfLines(lines));
    EXPECT_EQ(draft.Line(kTextColourLine), "");
    draft.SetLine(kTextColourLine, "clWhite");
    draft.SetLine(kBackColourLine, "clNavy");
    const Squad squad = ReadBack(draft);
    EXPECT_EQ(squad.TextColour, "clWhite");
    EXPECT_EQ(squad.BackColour, "clNavy");
    EXPECT_EQ(draft.Bytes().size(), CrLfLines(lines).size() + 9 + 8);
}

TEST(SquadChecks, BadFieldsSayWhatToWriteAndStopTheSave)
{
    struct Case {
        std::size_t line;
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases{
        {BatRatingLine(1), "1.5.2", "'1.5.2' is not a number: write a rating such as 12 or 15.5"},
        {BowlRatingLine(5), "", "A rating is needed here, such as 12 or 15.5"},
        {BowlRatingLine(1), "   ", "A rating is needed here, such as 12 or 15.5"},
        {BatRatingLine(3), "1e400", "'1e400' is too large a number for the game"},
        {BowlRatingLine(2), "12 runs",
         "'12 runs' is not a number: write a rating such as 12 or 15.5"},
        {BatRatingLine(2), "inf", "'inf' is not a number: write a rating such as 12 or 15.5"},
        {kTextColourLine, "clPink",
         "'clPink' is no colour the game knows: write a name such as clNavy or a number such as "
         "$800000"},
        {kBackColourLine, "navy",
         "'navy' is no colour the game knows: write a name such as clNavy or a number such as "
         "$800000"},
        {kBackColourLine, "$1000000",
         "'$1000000' is no colour: plain colours run from 0 to $FFFFFF"},
        {FullNameLine(2), "Two\rLines", "A line break or Ctrl-Z would cut the file here"},
        {ShortNameLine(4), "End\x1a", "A line break or Ctrl-Z would cut the file here"},
    };
    for (const Case& c : cases) {
        const SquadCheck check = CheckSquad(Edited(c.line, c.text));
        EXPECT_EQ(check.Errors[c.line], c.error) << c.text;
        EXPECT_FALSE(check.Loads) << c.text;
        for (std::size_t other = 0; other < kSquadLines; ++other) {
            if (other != c.line) {
                EXPECT_EQ(check.Errors[other], "") << c.text << " line " << other + 1;
            }
        }
    }
}

TEST(SquadChecks, ColoursTheGameAcceptsPassInAnyNotation)
{
    for (const char* text : {"clNAVY", "255", "$0000FF", " 42", "-0", "clBtnFace", "clNone"}) {
        const SquadCheck check = CheckSquad(Edited(kTextColourLine, text));
        EXPECT_EQ(check.Errors[kTextColourLine], "") << text;
        EXPECT_TRUE(check.Loads) << text;
    }
}

TEST(SquadChecks, NamesAlikeOrEmptyWarnButDoNotStopTheSave)
{
    SquadDraft draft(GoodSquad());
    draft.SetLine(ShortNameLine(2), "T4");  // player 4's short name
    draft.SetLine(FullNameLine(5), "");
    const SquadCheck check = CheckSquad(draft);
    EXPECT_EQ(check.Warnings[ShortNameLine(2)], "Same short name as player 4");
    EXPECT_EQ(check.Warnings[ShortNameLine(4)], "Same short name as player 2");
    EXPECT_EQ(check.Warnings[FullNameLine(5)], "An empty name");
    EXPECT_EQ(check.Warnings[ShortNameLine(1)], "");
    EXPECT_TRUE(check.Loads);

    // A full name may equal another player's short name: they are told apart within each kind.
    SquadDraft crossed(GoodSquad());
    crossed.SetLine(FullNameLine(1), "T2");
    EXPECT_EQ(CheckSquad(crossed).Warnings[FullNameLine(1)], "");
}

TEST(SquadChecks, ContrastBelowThreeToOneWarns)
{
    struct Case {
        const char* text;
        const char* back;
        const char* warning;  // empty when readable
    };
    // Worked out from the relative luminances: a channel of 0x80 is 0.2159 linear, so grey is
    // 0.2159, navy 0.0722 x 0.2159 = 0.0156, olive 0.2003, teal 0.1700; yellow is 0.9278.
    const std::vector<Case> cases{
        {"clWhite", "clBlack", ""},
        {"clYellow", "clWhite", "Text and background too alike to read: contrast 1.0:1, below 3:1"},
        {"clGray", "clBlack", ""},  // 5.3:1
        {"clGray", "clWhite", ""},  // 3.9:1
        {"clGray", "clNavy", ""},   // 4.1:1
        {"clOlive", "clTeal", "Text and background too alike to read: contrast 1.1:1, below 3:1"},
        {"clBlue", "clBlack", "Text and background too alike to read: contrast 2.4:1, below 3:1"},
        {"clRed", "clRed", "Text and background too alike to read: contrast 1.0:1, below 3:1"},
    };
    for (const Case& c : cases) {
        SquadDraft draft(GoodSquad());
        draft.SetLine(kTextColourLine, c.text);
        draft.SetLine(kBackColourLine, c.back);
        const SquadCheck check = CheckSquad(draft);
        // Once, under the pair, not once under each colour.
        EXPECT_EQ(check.Warnings[kTextColourLine], "") << c.text << " on " << c.back;
        EXPECT_EQ(check.Warnings[kBackColourLine], c.warning) << c.text << " on " << c.back;
        EXPECT_TRUE(check.Loads);
    }
}

TEST(SquadChecks, DesktopColoursAreJudgedByWhatTheDesktopShows)
{
    SquadDraft draft(GoodSquad());
    draft.SetLine(kTextColourLine, "clWindowText");
    draft.SetLine(kBackColourLine, "clWindow");
    EXPECT_EQ(CheckSquad(draft).Warnings[kBackColourLine], "");  // unknown without a desktop
    const auto dark = [](ColourValue) { return std::optional<Rgb>(Rgb{20, 20, 20}); };
    EXPECT_NE(CheckSquad(draft, dark).Warnings[kBackColourLine], "");
}

// The shipped sides bat from 7 to 18.5 and bowl from 3.5 to 21 (read off the twenty files).
TEST(SquadChecks, RatingsBeyondTheShippedSidesWarnButDoNotStopTheSave)
{
    const std::optional<RatingRanges> usual =
        RatingRangesIn(std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets/squads");
    ASSERT_TRUE(usual.has_value());
    EXPECT_EQ(usual->Batting.Low, 7);
    EXPECT_EQ(usual->Batting.High, 18.5);
    EXPECT_EQ(usual->Bowling.Low, 3.5);
    EXPECT_EQ(usual->Bowling.High, 21);

    struct Case {
        std::size_t line;
        std::string text;
        std::string warning;
    };
    const std::vector<Case> cases{
        {BatRatingLine(1), "40",
         "40 is outside the batting ratings of the game's sides, 7 to 18.5"},
        {BatRatingLine(5), "6.99",
         "6.99 is outside the batting ratings of the game's sides, 7 to 18.5"},
        {BatRatingLine(2), "7", ""},
        {BatRatingLine(2), "18.5", ""},
        {BowlRatingLine(3), "-3",
         "-3 is outside the bowling ratings of the game's sides, 3.5 to 21"},
        {BowlRatingLine(1), "999",
         "999 is outside the bowling ratings of the game's sides, 3.5 to 21"},
        {BowlRatingLine(1), " 2.1e1 ", ""},
        {BowlRatingLine(4), "3.5", ""},
    };
    for (const Case& c : cases) {
        const SquadCheck check = CheckSquad(Edited(c.line, c.text), PlainColour, usual);
        EXPECT_EQ(check.Warnings[c.line], c.warning) << c.text;
        EXPECT_EQ(check.Errors[c.line], "") << c.text;
        EXPECT_TRUE(check.Loads) << c.text;
    }
    // Without the shipped sides to go by, any number passes.
    EXPECT_EQ(CheckSquad(Edited(BatRatingLine(1), "40")).Warnings[BatRatingLine(1)], "");
}

TEST(SquadChecks, TheUsualRangesSpanEverySideThatLoads)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("rating-ranges-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    WriteFileAtomically(folder / "Kenya.txt",
                        CrLfLines(SquadLines("K", {"10", "12", "9", "11", "10",  //
                                                   "1", "2", "8", "9", "7"})));
    WriteFileAtomically(folder / "WI.txt",
                        CrLfLines(SquadLines("W", {"8", "15", "14", "13", "10",  //
                                                   "4", "5", "6", "12", "3"})));
    // A side that does not load is left out, however wild its other lines.
    WriteFileAtomically(folder / "India.txt",
                        CrLfLines(SquadLines("I", {"99", "99", "99", "99", "99",  //
                                                   "x", "0", "0", "0", "0"})));
    const std::optional<RatingRanges> usual = RatingRangesIn(folder);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(usual.has_value());
    EXPECT_EQ(usual->Batting.Low, 8);
    EXPECT_EQ(usual->Batting.High, 15);
    EXPECT_EQ(usual->Bowling.Low, 1);
    EXPECT_EQ(usual->Bowling.High, 12);
    EXPECT_FALSE(RatingRangesIn(folder).has_value());
}

TEST(ContrastRatio, RunsFromOneToTwentyOne)
{
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({12, 200, 7}, {12, 200, 7}), 1.0);
    // Pure red: luminance 0.2126, so (1.05) / (0.2626) against white.
    EXPECT_NEAR(ContrastRatio({255, 0, 0}, {255, 255, 255}), 1.05 / 0.2626, 1e-12);
}

// The workshop opens a squad with whatever follows its 22 lines, within a bound: a small tail
// comes along, a huge one or a huge line is refused, naming what is wrong.
TEST(SquadFileForEditing, KeepsASmallTailAndRefusesHugeFiles)
{
    testing::ScratchDir dir;
    const std::string lines = testing::CrLfLines(
        testing::SquadLines("Ken", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    dir.Write("Kenya.txt", lines + "notes\r\n");
    EXPECT_EQ(SquadDraft(ReadSquadFileBytes(dir.Path() / "Kenya.txt")).Tail(), "notes\r\n");

    struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"a 10 MB tail", lines + std::string(10u << 20, 'x'),
         "The file is longer than 180312 bytes"},
        {"a 5000-byte third name", "a\r\nb\r\n" + std::string(5000, 'c') + "\r\n",
         "Line 3 is longer than 4096 characters"},
    };
    for (const Case& c : cases) {
        dir.Write("Kenya.txt", c.bytes);
        EXPECT_EQ(ErrorOf([&] { ReadSquadFileBytes(dir.Path() / "Kenya.txt"); }), c.message)
            << c.name;
    }
}

}  // namespace
}  // namespace tidewick
