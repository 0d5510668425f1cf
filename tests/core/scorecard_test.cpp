/*
 * Checks the plain-text scorecard of a match and its export to a file. The text tests start from
 * one prepared match, overwrite batting, bowling and innings figures through small setters, and
 * compare the result byte for byte with text joined by CR LF. A table of innings pins how many
 * batsmen and bowlers a card shows and how many empty lines follow. The file tests work in a
 * scratch folder made anew for each test, and cover suffix handling, replacing an earlier save,
 * and failed exports that must leave the earlier file as it was.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "core/common/Error.h"
#include "core/common/TextFile.h"
#include "core/engine/Match.h"
#include "core/records/Scorecard.h"
#include "error_text.h"
#include "failing_sink.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

// The lines of a scorecard: CR LF after each but the last.
std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // Compares addresses, not text, so an empty or repeated line still gets its separator. A
        // trailing empty string therefore ends the text with a line end: {"a", ""} gives "a", CR,
        // LF.
        if (&line != lines.begin()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

// Before the first ball, as match start leaves the window, home batting first.
Match FreshMatch()
{
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "England";
    match.Header.FriendlyAwayTeamDisplayed = "India";
    match.Header.WeatherDisplayed = "Sunny";
    match.Header.DateDisplayed = "14 March";
    match.Header.TempDisplayed = "12C (54F)";
    match.Caption = "England vs India from Gt Yarmouth - Attendance: 4210";
    match.InningsCaption = {"England Innings", "India Innings"};
    // The vector counts from 0 but the setters below count players from 1, so player 1 is Alden
    // Marsh and player 5 is Ewan Fairhurst. Cards print these names, so a change here must be
    // carried into the expected texts.
    match.Squads[kHome].PlayerName = {"Alden Marsh", "Bryn Coley", "Cai Dunmore", "Dev Eastly",
                                      "Ewan Fairhurst"};
    match.Squads[kAway].PlayerName = {"Farid Gale", "Gopal Hart", "Hari Inchley", "Ishan Jory",
                                      "Jai Kestle"};
    // Has to come after both squads are named, as it is filled from them.
    match.NameBoxes = {match.Squads[kHome].PlayerName, match.Squads[kAway].PlayerName};
    match.FirstBatSide = kHome;
    match.CommentaryB = "Live from Gt Yarmouth";
    return match;
}

void SetBatsman(Match& match, int side, int player, const char* howOut, int runs, int faced)
{
    BattingFigures& batsman = match.Side(side).Batsman(player);
    // The braces follow the order of the struct's fields, runs, faced, how out, while the
    // parameters follow the printed order, how out, runs, faced.
    batsman = {runs, faced, howOut};
}

// The side is the bowler's own, so the bowling on the home card is set with kAway. Parameters come
// in printed order: 1, 45, 32 shows as "1/45 off 32 balls".
void SetBowler(Match& match, int side, int player, int wickets, int runs, int balls)
{
    // The field order is the reverse of the parameters. All three are plain ints, so a swap would
    // compile and only show up as wrong figures.
    match.Side(side).Bowler(player) = {balls, runs, wickets};
}

// Stores the figures as given and derives none from the batsmen or bowlers, so each caller has to
// keep them in agreement. The rates passed in are runs per 100 balls with the fraction dropped: 98
// off 57 is 171.9, given as 171.
void SetInnings(Match& match, int side, int wickets, int balls, int total, int rate)
{
    SideScoreboard& board = match.Side(side);
    board.Wickets = wickets;
    board.Balls = balls;
    board.Total = total;
    board.RunRate = rate;
}

// Repeats the values FreshMatch sets and must change with them. The two empty strings at the end
// leave one empty line after the weather, so a card's title can be appended directly.
const std::string kHeader =
    Lines({"Tidewick 2002 Scorecard", "==================", "",
           "England vs India from Gt Yarmouth - Attendance: 4210", "",
           "Weather: Sunny, Date: 14 March, Temperature: 12C (54F)", "", ""});

TEST(Scorecard, BeforeTheFirstBallBothCardsAreWrittenInFull)
{
    Match match = FreshMatch();
    // The opening batsman is listed before a ball is bowled. His how-out text is empty but the
    // spaces on both sides of it stay, hence the two spaces before "0 (0)". Player 5 of the other
    // side is likewise listed as bowler with no balls bowled.
    const std::string cards = Lines({"England Innings",
                                     "",
                                     "Alden Marsh  0 (0)",
                                     "",
                                     "Total (For 0 Wickets, 0 Balls) 0",
                                     "Strike Rate: 0",
                                     "",
                                     "Jai Kestle 0/0 off 0 balls",
                                     "",
                                     "",
                                     "India Innings",
                                     "",
                                     "Farid Gale  0 (0)",
                                     "",
                                     "Total (For 0 Wickets, 0 Balls) 0",
                                     "Strike Rate: 0",
                                     "",
                                     "Ewan Fairhurst 0/0 off 0 balls",
                                     "",
                                     "",
                                     ""});
    EXPECT_EQ(ScorecardText(match), kHeader + cards + "Live from Gt Yarmouth");

    // With no commentary the text ends on the second card's last line end.
    match.CommentaryB.clear();
    EXPECT_EQ(ScorecardText(match), kHeader + cards);
}

TEST(Scorecard, AwayBattingFirstComesFirstAndTheChaseShowsTheBatsmanIn)
{
    Match match = FreshMatch();
    match.FirstBatSide = kAway;
    // The five innings add up to the side's figures: 23 + 11 + 30 + 20 + 14 is 98 runs, and 14 + 9
    // + 17 + 10 + 7 is 57 balls. The bowlers below share only four of the five wickets, since the
    // run out is credited to none of them.
    SetBatsman(match, kAway, 1, "c Marsh b Fairhurst", 23, 14);
    SetBatsman(match, kAway, 2, "run out (Marsh)", 11, 9);
    SetBatsman(match, kAway, 3, "lbw b Eastly", 30, 17);
    SetBatsman(match, kAway, 4, "st Coley b Eastly", 20, 10);
    SetBatsman(match, kAway, 5, "b Dunmore", 14, 7);
    SetInnings(match, kAway, 5, 57, 98, 171);
    SetBowler(match, kHome, 5, 1, 45, 32);
    SetBowler(match, kHome, 4, 2, 53, 24);
    SetBowler(match, kHome, 3, 1, 0, 1);
    SetBatsman(match, kHome, 1, "b Kestle", 12, 8);
    SetBatsman(match, kHome, 2, "c Gale b Jory", 17, 9);
    // Two wickets are down, so the third batsman is in and gets a line; players 4 and 5 have no
    // figures and must stay off the card.
    SetBatsman(match, kHome, 3, "not out", 12, 3);
    SetInnings(match, kHome, 2, 20, 41, 205);
    SetBowler(match, kAway, 5, 1, 21, 12);
    SetBowler(match, kAway, 4, 1, 20, 8);
    match.CommentaryB = "Dunmore drives for four";

    // Bowlers are listed from player 5 downwards, while batsmen run from player 1 upwards.
    const std::string cards = Lines({"India Innings",
                                     "",
                                     "Farid Gale c Marsh b Fairhurst 23 (14)",
                                     "Gopal Hart run out (Marsh) 11 (9)",
                                     "Hari Inchley lbw b Eastly 30 (17)",
                                     "Ishan Jory st Coley b Eastly 20 (10)",
                                     "Jai Kestle b Dunmore 14 (7)",
                                     "",
                                     "Total (For 5 Wickets, 57 Balls) 98",
                                     "Strike Rate: 171",
                                     "",
                                     "Ewan Fairhurst 1/45 off 32 balls",
                                     "Dev Eastly 2/53 off 24 balls",
                                     "Cai Dunmore 1/0 off 1 balls",
                                     "",
                                     "England Innings",
                                     "",
                                     "Alden Marsh b Kestle 12 (8)",
                                     "Bryn Coley c Gale b Jory 17 (9)",
                                     "Cai Dunmore not out 12 (3)",
                                     "",
                                     "Total (For 2 Wickets, 20 Balls) 41",
                                     "Strike Rate: 205",
                                     "",
                                     "Jai Kestle 1/21 off 12 balls",
                                     "Ishan Jory 1/20 off 8 balls",
                                     "",
                                     ""});
    EXPECT_EQ(ScorecardText(match), kHeader + cards + "Dunmore drives for four");
}

// The home card alone, for innings at the points where the card changes shape.
TEST(Scorecard, CardsListTheBatsmenInAndTheBowlersOn)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture; each works only on
        // the match it is handed.
        void (*fill)(Match&);
        // What stands between the title's empty line and the other side's title, including the
        // empty lines that close the card.
        std::string card;
    };
    // The bowling part fills three lines with one or two bowlers: two empty lines follow a single
    // bowler, one follows a pair. A third bowler makes it four lines. The cases sit on both sides
    // of each change, at 8 and 9 balls and at 56 and 57.
    const Case cases[] = {
        {"8 balls: player 5 alone",
         [](Match& m) {
             SetBatsman(m, kHome, 1, "not out", 20, 8);
             SetInnings(m, kHome, 0, 8, 20, 250);
             SetBowler(m, kAway, 5, 0, 20, 8);
         },
         Lines({"Alden Marsh not out 20 (8)", "", "Total (For 0 Wickets, 8 Balls) 20",
                "Strike Rate: 250", "", "Jai Kestle 0/20 off 8 balls", "", "", ""})},
        {"9 balls: player 4 on, next batsman not yet in",
         [](Match& m) {
             SetBatsman(m, kHome, 1, "b Jory", 20, 9);
             // One wicket is down but player 2 has no how-out text yet, so the wicket count alone
             // does not put him on the card.
             SetInnings(m, kHome, 1, 9, 20, 222);
             SetBowler(m, kAway, 5, 0, 20, 8);
             SetBowler(m, kAway, 4, 1, 0, 1);
         },
         Lines({"Alden Marsh b Jory 20 (9)", "", "Total (For 1 Wickets, 9 Balls) 20",
                "Strike Rate: 222", "", "Jai Kestle 0/20 off 8 balls", "Ishan Jory 1/0 off 1 balls",
                "", ""})},
        {"56 balls: player 3 not yet on",
         [](Match& m) {
             SetBatsman(m, kHome, 1, "c Hart b Kestle", 60, 40);
             SetBatsman(m, kHome, 2, "not out", 30, 16);
             SetInnings(m, kHome, 1, 56, 90, 160);
             SetBowler(m, kAway, 5, 1, 50, 32);
             SetBowler(m, kAway, 4, 0, 40, 24);
         },
         Lines({"Alden Marsh c Hart b Kestle 60 (40)", "Bryn Coley not out 30 (16)", "",
                "Total (For 1 Wickets, 56 Balls) 90", "Strike Rate: 160", "",
                "Jai Kestle 1/50 off 32 balls", "Ishan Jory 0/40 off 24 balls", "", ""})},
        {"57 balls: all three bowlers and one empty line more",
         [](Match& m) {
             SetBatsman(m, kHome, 1, "c Hart b Kestle", 60, 40);
             SetBatsman(m, kHome, 2, "not out", 34, 17);
             SetInnings(m, kHome, 1, 57, 94, 164);
             // Player 5's 32 balls and player 4's 24 make 56, so the 57th is the first by player
             // 3. The runs agree too: 50 + 40 + 4 is 94.
             SetBowler(m, kAway, 5, 1, 50, 32);
             SetBowler(m, kAway, 4, 0, 40, 24);
             SetBowler(m, kAway, 3, 0, 4, 1);
         },
         Lines({"Alden Marsh c Hart b Kestle 60 (40)", "Bryn Coley not out 34 (17)", "",
                "Total (For 1 Wickets, 57 Balls) 94", "Strike Rate: 164", "",
                "Jai Kestle 1/50 off 32 balls", "Ishan Jory 0/40 off 24 balls",
                "Hari Inchley 0/4 off 1 balls", "", ""})},
        {"fourth wicket on the 80th ball: batsman 5 never came in",
         [](Match& m) {
             SetBatsman(m, kHome, 1, "b Kestle", 30, 20);
             SetBatsman(m, kHome, 2, "c Gale b Jory", 25, 20);
             SetBatsman(m, kHome, 3, "lbw b Inchley", 40, 25);
             SetBatsman(m, kHome, 4, "b Inchley", 15, 15);
             // Four wickets would allow a fifth batsman, but player 5 has no how-out text and is
             // left out.
             SetInnings(m, kHome, 4, 80, 110, 137);
             SetBowler(m, kAway, 5, 1, 40, 32);
             SetBowler(m, kAway, 4, 1, 35, 24);
             SetBowler(m, kAway, 3, 2, 35, 24);
         },
         Lines({"Alden Marsh b Kestle 30 (20)", "Bryn Coley c Gale b Jory 25 (20)",
                "Cai Dunmore lbw b Inchley 40 (25)", "Dev Eastly b Inchley 15 (15)", "",
                "Total (For 4 Wickets, 80 Balls) 110", "Strike Rate: 137", "",
                "Jai Kestle 1/40 off 32 balls", "Ishan Jory 1/35 off 24 balls",
                "Hari Inchley 2/35 off 24 balls", "", ""})},
        {"a how-out text without the wickets to match shows no one",
         [](Match& m) {
             SetBatsman(m, kHome, 1, "not out", 7, 2);
             // The reverse of the 9-ball case: the text is there but no wicket has fallen. After
             // the opener, a batsman needs both to be listed.
             SetBatsman(m, kHome, 2, "not out", 0, 0);
             SetInnings(m, kHome, 0, 2, 7, 350);
             SetBowler(m, kAway, 5, 0, 7, 2);
         },
         Lines({"Alden Marsh not out 7 (2)", "", "Total (For 0 Wickets, 2 Balls) 7",
                "Strike Rate: 350", "", "Jai Kestle 0/7 off 2 balls", "", "", ""})},
    };
    for (const Case& c : cases) {
        Match match = FreshMatch();
        c.fill(match);
        const std::string text = ScorecardText(match);
        const std::string start = "England Innings\r\n\r\n";
        const auto from = text.find(start);
        // Home bats first in every case, so the away title marks the end of the home card.
        const auto to = text.find("India Innings");
        // These must stop the test, not just record a failure, because the positions go into the
        // substr arithmetic below and npos would make it meaningless.
        ASSERT_NE(from, std::string::npos) << c.name;
        ASSERT_NE(to, std::string::npos) << c.name;
        EXPECT_EQ(text.substr(from + start.size(), to - from - start.size()), c.card) << c.name;
    }
}

// Gives each test an empty folder of its own. Test name and process id are both in the folder's
// name, so tests running at the same time do not share one.
class ScorecardFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / (std::string("tidewick-scorecard-") + test->name() +
                                            "-" + std::to_string(::getpid()));
        // A run that ended before TearDown may have left a folder under the same name, and its
        // files would upset FileCount.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::ptrdiff_t FileCount() const
    {
        // A default-constructed directory_iterator is the end of the listing. Entries are counted
        // at the top level only, and a subfolder would count as one.
        return std::distance(fs::directory_iterator(dir_), fs::directory_iterator());
    }

    fs::path dir_;
};

TEST(Scorecard, TheDialogSuggestsHomeVAwayAndTheFileGainsTxtUnlessItHasIt)
{
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "England";
    match.Header.FriendlyAwayTeamDisplayed = "South Africa";
    EXPECT_EQ(SuggestedScorecardName(match), "England v South Africa");

    EXPECT_EQ(ScorecardFilePath("/home/p/England v India"), "/home/p/England v India.txt");
    EXPECT_EQ(ScorecardFilePath("/home/p/card.txt"), "/home/p/card.txt");
    EXPECT_EQ(ScorecardFilePath("/home/p/Card.TXT"), "/home/p/Card.TXT");
    // Only the last extension counts, and it must match exactly apart from case: ".bak", ".text"
    // and ".txt" with a trailing space all gain the suffix.
    EXPECT_EQ(ScorecardFilePath("/home/p/card.txt.bak"), "/home/p/card.txt.bak.txt");
    EXPECT_EQ(ScorecardFilePath("/home/p/card.text"), "/home/p/card.text.txt");
    EXPECT_EQ(ScorecardFilePath("/home/p/card.txt "), "/home/p/card.txt .txt");
    // Only a name before it: ".txt" alone is a hidden name, and gains its suffix.
    EXPECT_EQ(ScorecardFilePath("/home/p/.txt"), "/home/p/.txt.txt");
    EXPECT_EQ(ErrorOf([] { ScorecardFilePath("/home/p/"); }), "Invalid filename");
}

TEST_F(ScorecardFileTest, TxtIsAppendedWhereMissingAndASecondSaveReplacesTheFirst)
{
    Match match = FreshMatch();
    // The returned path is the one written, suffix included, not the one chosen.
    EXPECT_EQ(ExportScorecardFile(match, dir_ / "England v India"), dir_ / "England v India.txt");
    EXPECT_EQ(ReadFileBytes(dir_ / "England v India.txt"), ScorecardText(match));

    EXPECT_EQ(ExportScorecardFile(match, dir_ / "card.txt"), dir_ / "card.txt");
    match.CommentaryB = "India win by 3 wickets";
    // Saves again under the same name with other commentary; the comparison below fails if the new
    // text were added to the old.
    ExportScorecardFile(match, dir_ / "card.txt");
    EXPECT_EQ(ReadFileBytes(dir_ / "card.txt"), ScorecardText(match));
    // Three exports under two names leave two files, so nothing else stays in the folder.
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(ScorecardFileTest, FailedExportReportsTheSystemTextAndKeepsTheEarlierFile)
{
    const Match match = FreshMatch();
    const std::string old = "an earlier scorecard\r\n";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first export. Binary mode keeps the CR LF as written.
    std::ofstream(dir_ / "card.txt", std::ios::binary) << old;

    struct Case {
        const char* name;
        fs::path chosen;
        int error;
        std::string message;
    };
    // "card" gains its suffix and so aims at the earlier card.txt. The last two cases carry ENOSPC
    // yet expect other messages, which shows that a missing folder or name is reported ahead of
    // the sink's error. Appending "" to the folder leaves a path ending in a slash, with no file
    // name.
    const Case cases[] = {
        {"disk full", dir_ / "card", ENOSPC, "Disk full"},
        {"access denied", dir_ / "card", EACCES, "File access denied"},
        {"no such folder", dir_ / "gone" / "card", ENOSPC, "File not found"},
        {"no name", dir_ / "", ENOSPC, "Invalid filename"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no state from one failure reaches the next.
        FailingSink sink(100, c.error);
        EXPECT_EQ(ErrorOf([&] { ExportScorecardFile(match, c.chosen, &sink); }), c.message)
            << c.name;
        EXPECT_EQ(ReadFileBytes(dir_ / "card.txt"), old) << c.name;
        // The one file is the earlier scorecard.
        EXPECT_EQ(FileCount(), 1) << c.name << ": a temporary file was left behind";
    }
}

}  // namespace
}  // namespace tidewick
