/*
 * Adds up two small hand-made matches into season figures, leader lists, broken records and
 * almanack text, and compares the results with numbers that can be worked out on paper. Side and
 * TwoMatches build the records, PlayersOf sums them into a line for each player, and FillLeaders
 * ranks the players onto a page that AlmanackText writes out. Several tests rest on the same two
 * matches, so changing one score there moves totals, ranks and texts further down. The last two
 * tests cover figures given in a pool's order and finding players' names on a finished page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/history/HistoryStats.h"
#include "core/people/Almanack.h"
#include "core/people/PoolForm.h"

namespace tidewick {
namespace {

struct Bat {
    const char* Name;
    Batted Status;
    int Runs;
};

// The three bowling figures belong to the third, fourth and fifth batsman, in that order, each as
// balls, runs and wickets: {16, 20, 1} in the first match is E Three's 1 for 20 off 16 balls.
SideRecord Side(const char* team, std::array<Bat, 5> batting, std::array<BowlingFigures, 3> bowling)
{
    SideRecord side;
    side.Team = team;
    for (std::size_t i = 0; i < 5; ++i) {
        // The runs are used for the fourth value as well, so a test that needs a different number
        // there has to set it itself.
        side.Batting[i] = {batting[i].Name, batting[i].Status, batting[i].Runs, batting[i].Runs};
    }
    side.Bowling = bowling;
    return side;
}

constexpr Batted O = Batted::Out;
constexpr Batted N = Batted::NotOut;
// A player marked X is still in the side: the match counts for him, but no innings does.
constexpr Batted X = Batted::No;

// Two matches of a season, worked by hand below.
std::vector<MatchRecord> TwoMatches()
{
    MatchRecord first;
    first.Sides[0] = Side("England",
                          {{{"E One", O, 40},
                            {"E Two", O, 10},
                            {"E Three", N, 25},
                            {"E Four", X, 0},
                            {"E Five", X, 0}}},
                          {{{16, 20, 1}, {32, 30, 2}, {32, 25, 2}}});
    first.Sides[1] = Side("Australia",
                          {{{"A One", O, 60},
                            {"A Two", O, 5},
                            {"A Three", O, 0},
                            {"A Four", O, 8},
                            {"A Five", N, 2}}},
                          {{{16, 10, 0}, {32, 40, 1}, {32, 25, 1}}});
    MatchRecord second;
    // E Three to E Five are named but do not bat, and E Five's zero balls mean that he did not
    // bowl either. He still ends with two matches and no innings.
    second.Sides[0] = Side("England",
                           {{{"E One", N, 70},
                             {"E Two", O, 20},
                             {"E Three", X, 0},
                             {"E Four", X, 0},
                             {"E Five", X, 0}}},
                           {{{16, 12, 3}, {32, 20, 0}, {0, 0, 0}}});
    second.Sides[1] = Side("India",
                           {{{"I One", O, 12},
                             {"I Two", O, 30},
                             {"I Three", O, 1},
                             {"I Four", O, 2},
                             {"I Five", O, 0}}},
                           {{{16, 30, 0}, {32, 40, 1}, {32, 20, 1}}});
    return {first, second};
}

// Keeps the order of the lines, so a single comparison checks who is in a list, how they rank and
// where the list is cut off.
std::vector<std::string> NamesOf(const std::vector<PlayerLine>& players)
{
    std::vector<std::string> names;
    for (const PlayerLine& player : players) {
        names.push_back(player.Name);
    }
    return names;
}

TEST(PeopleAlmanack, TheSeasonsLeadersFromASmallHistory)
{
    AlmanackPage page;
    page.Year = 2002;
    FillLeaders(page, TwoMatches());
    // E One 40 + 70; I Two's 30 in one innings goes before E Two's 30 in two.
    EXPECT_EQ(NamesOf(page.RunScorers),
              (std::vector<std::string>{"E One", "A One", "I Two", "E Two", "E Three"}));
    EXPECT_EQ(page.RunScorers[0].Figures.Runs, 110);
    // The 70 not out adds runs but no dismissal, which leaves one out in two innings.
    EXPECT_EQ(page.RunScorers[0].Figures.Outs, 1);
    // E Three 1 + 3; two wickets for 25 before two for 50; A Four and I Four both 1 for 40: by
    // name.
    EXPECT_EQ(NamesOf(page.WicketTakers),
              (std::vector<std::string>{"E Three", "E Five", "E Four", "I Five", "A Five"}));
    // An assertion that stops the test, because the lines below dereference the result.
    ASSERT_TRUE(page.BestInnings);
    EXPECT_EQ(page.BestInnings->Name, "E One");
    // The star marks a not out innings; 70* is ahead of A One's 60.
    EXPECT_EQ(InningsText(page.BestInnings->Highest, page.BestInnings->HighestNotOut), "70*");
    ASSERT_TRUE(page.BestBowling);
    EXPECT_EQ(page.BestBowling->Name, "E Three");
    // Best bowling is one match's figures, not the season's: E Three has 4 for 32 in all, but 3/12
    // is his better day.
    EXPECT_EQ(BowlingText(page.BestBowling->BestWickets, page.BestBowling->BestRuns), "3/12");
    // Points: E One 110, E Three 105, A One 60, E Four and E Five 40 (England has two already),
    // E Two 30 (likewise), I Two 30, A Four 8 + 20.
    EXPECT_EQ(NamesOf(page.CricketersOfTheYear),
              (std::vector<std::string>{"E One", "E Three", "A One", "I Two", "A Four"}));
}

// More wickets come before fewer runs. E Four took 2 for 30 and then 0 for 20, so his best stays
// 2/30 and must not pick up the 20 from the other match. E Five took 2 for 25 and then bowled no
// ball, which leaves 2/25.
TEST(PeopleAlmanack, ABowlingThatWasNotBowledIsNoBestAndTheBestKeepsItsRuns)
{
    const std::vector<PlayerLine> players = PlayersOf(TwoMatches());
    for (const PlayerLine& player : players) {
        if (player.Name == "E Five") {
            EXPECT_EQ(BowlingText(player.BestWickets, player.BestRuns), "2/25");
            EXPECT_EQ(player.Matches, 2);
            EXPECT_EQ(player.Figures.Innings, 0);
        }
        if (player.Name == "E Four") {
            EXPECT_EQ(BowlingText(player.BestWickets, player.BestRuns), "2/30");
        }
    }
}

// The marks are carried from one call to the next and changed in place. The first call finds them
// empty, so it sets them and reports nothing; only the second has something to pass.
TEST(PeopleAlmanack, RecordsAreBrokenOnlyOnceACareerHasSetThem)
{
    CareerMarks marks;
    const std::vector<PlayerLine> first = PlayersOf(TwoMatches());
    EXPECT_TRUE(RecordsBroken(first, 2002, marks).empty());
    ASSERT_TRUE(marks.HighestInnings);
    EXPECT_EQ(marks.HighestInnings->Who.Name, "E One");

    // Out for 71 in his only innings: one run more than the 70* on record, but well short of the
    // 110 runs in the other mark.
    PlayerLine better;
    better.Name = "K Newman";
    better.Team = "Kenya";
    better.Matches = 1;
    better.Figures.Innings = 1;
    better.Figures.Runs = 71;
    better.Figures.Outs = 1;
    better.Highest = 71;
    EXPECT_EQ(RecordsBroken({better}, 2003, marks),
              (std::vector<std::string>{
                  "Highest innings: K Newman (Kenya) 71, passing 70* by E One (England) in 2002"}));
    // 110 runs in a season still stands: 71 did not pass it.
    EXPECT_EQ(marks.MostRuns->Who.Name, "E One");
    // The mark now carries the new year, so a later record would be reported as passing the one
    // from 2003.
    EXPECT_EQ(marks.HighestInnings->Year, 2003);
}

// Three ways in are tried at their exact limits: 2,000 runs, 150 wickets, or 1,000 runs together
// with 75 wickets.
TEST(PeopleAlmanack, TheHallOfFameTakesThoseWhoPassedAThreshold)
{
    auto career = [](const char* name, int runs, int wickets) {
        PlayerLine line;
        line.Name = name;
        line.Team = "England";
        line.Figures.Runs = runs;
        line.Figures.Wickets = wickets;
        return line;
    };
    // Points are runs plus 20 for each wicket. Short would have 1999 + 74 * 20 = 3479, more than
    // anyone here, and is still left out, so the thresholds decide entry and the points only the
    // order.
    const std::vector<PlayerLine> careers{career("Short", 1999, 74), career("Batsman", 2000, 0),
                                          career("Bowler", 10, 150),
                                          career("Allrounder", 1000, 75)};
    // Points: Batsman 2000, Allrounder 2500, Bowler 3010.
    EXPECT_EQ(NamesOf(HallOfFame(careers)),
              (std::vector<std::string>{"Bowler", "Allrounder", "Batsman"}));
}

TEST(PeopleAlmanack, ThePageIsWrittenAsTextWithCrLfLineEnds)
{
    AlmanackPage page;
    page.Year = 2002;
    page.Champions = {"World Cup: Australia"};
    page.Rankings = {"1 Australia 112.0"};
    FillLeaders(page, TwoMatches());
    const std::string text = AlmanackText(page);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(
        text.rfind("Tidewick 2002 - Almanack 2002\r\n\r\nChampions\r\n  World Cup: Australia\r\n",
                   0),
        0u);
    EXPECT_NE(text.find("\r\nRankings after 2002\r\n  1 Australia 112.0\r\n"), std::string::npos);
    // The average is runs over dismissals, 110 / 1, and not runs over innings, which would give
    // 55.00.
    EXPECT_NE(
        text.find("\r\nLeading run scorers\r\n  E One (England) 110 runs, average 110.00\r\n"),
        std::string::npos);
    EXPECT_NE(text.find("\r\nBest bowling\r\n  E Three (England) 3/12\r\n"), std::string::npos);
    // No debuts were put on the page; the heading is still written, with None below it.
    EXPECT_NE(text.find("\r\nDebuts\r\n  None\r\n"), std::string::npos);
    // Visits each line feed in the text. The check for a position above 0 comes first because the
    // next line reads the character before it.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_GT(at, 0u);
        EXPECT_EQ(text[at - 1], '\r') << "a bare line feed at " << at;
    }
}

// A pool player is matched to the season by full name, and the result has one line for each place
// in the pool, so callers can use the same index for both.
TEST(PeopleAlmanack, APoolsFiguresComeInThePoolsOrderWithNoneForWhoDidNotPlay)
{
    std::vector<CareerPlayer> pool(3);
    pool[0].FullName = "E Three";
    pool[1].FullName = "E Nobody";
    pool[2].FullName = "E One";
    const std::vector<PlayerLine> lines = SeasonLinesOfPool(pool, TwoMatches());
    ASSERT_EQ(NamesOf(lines), (std::vector<std::string>{"E Three", "E Nobody", "E One"}));
    // E Three: 25 not out and did not bat; bowled 1/20 and 3/12 off 16 balls each.
    EXPECT_EQ(lines[0].Matches, 2);
    EXPECT_EQ(lines[0].Figures.Runs, 25);
    EXPECT_EQ(lines[0].Figures.Innings, 1);
    EXPECT_EQ(lines[0].Figures.Wickets, 4);
    // The two 32s are different sums: 20 + 12 runs conceded here, 16 + 16 balls bowled below.
    EXPECT_EQ(lines[0].Figures.RunsConceded, 32);
    EXPECT_EQ(lines[0].Figures.BallsBowled, 32);
    EXPECT_EQ(lines[1].Matches, 0);
    EXPECT_EQ(lines[1].Figures, PlayerFigures{});
    // E One: 40 and 70 not out.
    EXPECT_EQ(lines[2].Figures.Runs, 110);
    EXPECT_EQ(lines[2].Figures.Outs, 1);
    EXPECT_EQ(lines[2].Figures.Innings, 2);
    EXPECT_EQ(InningsText(lines[2].Highest, lines[2].HighestNotOut), "70*");
}

// The result holds indexes into the list of names, ordered by where each name first stands on the
// page. Tomas Varne is there twice but is returned once, and the hyphen in Ashe-Penn does not end
// a name.
TEST(PeopleAlmanack, ThePlayersAPageNamesInTheOrderItNamesThem)
{
    const std::vector<std::string> page = {
        "Tidewick 2002 - Almanack 2003",
        "Leading run scorers",
        "  Joann Lee (India) 512",
        "  Tomas Varne (England) 488, Ann Leeds (Kenya) 301",
        "Debuts",
        "  Ann Lee (Kenya), 19",
        "Cricketers of the Year",
        "  Tomas Varne (England)",
        "  Sean O'Dea (Ireland), D'Arcy Ashe-Penn (Ireland)",
    };
    const std::vector<std::string> names = {
        "Ann Lee",    "Tomas Varne", "Nobody Here",      "Joann Lee",
        "Sean O'Dea", "Ashe",        "D'Arcy Ashe-Penn", ""};
    // Joann Lee first (line 3), then Tomas Varne (line 4), Ann Lee only where she stands whole
    // (line 6, not inside "Joann Lee" or "Ann Leeds"), then the two on the last line in their
    // order there; "Ashe" is only part of a name, and nobody is named by an empty one.
    EXPECT_EQ(NamedOnPage(page, names), (std::vector<std::size_t>{3, 1, 0, 4, 6}));
    EXPECT_TRUE(NamedOnPage({}, names).empty());
    EXPECT_TRUE(NamedOnPage(page, {}).empty());
}

}  // namespace
}  // namespace tidewick
