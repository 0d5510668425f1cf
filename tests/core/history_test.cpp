#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/history/HistoryStats.h"
#include "core/history/MatchHistory.h"
#include "history_support.h"
#include "lock_waiter.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

using namespace historytest;

TEST(HistoryStats, CareersWorkedByHand)
{
    const HistoryStats stats(EnglandHistory());
    const SideStats& england = stats.Side(kEngland);
    ASSERT_EQ(england.Careers.size(), 5u);
    struct Row {
        const char* name;
        int matches;
        std::int64_t innings, runs;
        const char *average, *strikeRate, *highest;
        std::int64_t wickets;
        const char *best, *bowlingAverage, *economy;
    };
    // The three bowlers are the players at batting places 3 to 5, so E1 and E2 have no bowling at
    // all. Average is runs over dismissals, not over innings: E2 has 70 / 2 = 35.00 from three
    // innings. Strike rate is runs per hundred balls, 70 x 100 / 48 = 145.83, and a star marks a
    // score made not out.
    const Row rows[] = {
        // 51 runs, 3 outs, 47 balls.
        {"E1", 3, 3, 51, "17.00", "108.51", "30", 0, "", "-", "-"},
        // 70 runs, out twice and 40 not out, 48 balls.
        {"E2", 3, 3, 70, "35.00", "145.83", "40*", 0, "", "-", "-"},
        // 59 runs off 47 balls for 2 wickets: 59 x 8 / 47 an over.
        {"E3", 3, 2, 40, "20.00", "125.00", "25", 2, "2/10", "29.50", "10.04"},
        // 82 runs off 64 balls for 4 wickets; 15 not out.
        {"E4", 3, 2, 20, "20.00", "125.00", "15*", 4, "2/41", "20.50", "10.25"},
        // Batted once; 50 runs off 24 balls for 6 wickets, best 3/20 over 2/10.
        {"E5", 3, 1, 10, "10.00", "142.86", "10", 6, "3/20", "8.33", "16.67"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Career& career = CareerOf(england, row.name);
        EXPECT_EQ(career.Matches, row.matches);
        EXPECT_EQ(career.Figures.Innings, row.innings);
        EXPECT_EQ(career.Figures.Runs, row.runs);
        EXPECT_EQ(FigureText(BattingAverage(career.Figures)), row.average);
        EXPECT_EQ(FigureText(StrikeRate(career.Figures)), row.strikeRate);
        // Highest is empty for a player who never batted, so this has to stop the test before the
        // next line reads through it.
        ASSERT_TRUE(career.Highest);
        EXPECT_EQ(ScoreText(career.Highest->Runs, career.Highest->NotOut), row.highest);
        EXPECT_EQ(career.Figures.Wickets, row.wickets);
        // Best is empty for a player who never bowled, shown here as an empty text. More wickets
        // rank above fewer runs: E4's 2/41 beats his 1/20.
        EXPECT_EQ(career.Best ? BowlingText(career.Best->Wickets, career.Best->Runs) : "",
                  row.best);
        EXPECT_EQ(FigureText(BowlingAverage(career.Figures)), row.bowlingAverage);
        EXPECT_EQ(FigureText(Economy(career.Figures)), row.economy);
    }
}

TEST(HistoryStats, APlayerWhoNeverBattedAndABowlerWithoutAWicket)
{
    // Only the first friendly is counted. A5 neither batted nor took a wicket in it, yet being in
    // the side still gives him a match. A figure that would need a division by zero reads "-".
    const HistoryStats stats({EnglandHistory()[0]});
    const Career& a5 = CareerOf(stats.Side(kAustralia), "A5");
    EXPECT_EQ(a5.Matches, 1);
    EXPECT_EQ(a5.Figures.Innings, 0);
    EXPECT_FALSE(a5.Highest);
    EXPECT_EQ(FigureText(BattingAverage(a5.Figures)), "-");
    EXPECT_EQ(FigureText(StrikeRate(a5.Figures)), "-");
    // 8 balls for 10 runs and no wicket: an economy, but no average.
    ASSERT_TRUE(a5.Best);
    EXPECT_EQ(BowlingText(a5.Best->Wickets, a5.Best->Runs), "0/10");
    EXPECT_EQ(FigureText(BowlingAverage(a5.Figures)), "-");
    EXPECT_EQ(FigureText(Economy(a5.Figures)), "10.00");
    // 30 not out, never dismissed: a strike rate but no average.
    const Career& a3 = CareerOf(stats.Side(kAustralia), "A3");
    EXPECT_EQ(FigureText(BattingAverage(a3.Figures)), "-");
    EXPECT_EQ(FigureText(StrikeRate(a3.Figures)), "300.00");
}

TEST(HistoryStats, ASidesFiguresOverAFewMatches)
{
    const HistoryStats stats(EnglandHistory());
    const SideStats& england = stats.Side(kEngland);
    // Matches played come first and ties last. The friendlies and the competitions must add up to
    // the whole, place by place: 2 + 1 played, 0 + 1 tied.
    EXPECT_EQ(england.All, (WinLoss{3, 1, 1, 1}));
    EXPECT_EQ(england.Friendlies, (WinLoss{2, 1, 1, 0}));
    EXPECT_EQ(england.Competitions, (WinLoss{1, 0, 0, 1}));
    ASSERT_TRUE(england.Highest);
    EXPECT_EQ(TotalText(england.Highest->Runs, england.Highest->Wickets, england.Highest->Balls),
              "90/3 (80)");
    EXPECT_EQ(england.Highest->When.Opponent, "India");
    // 41/1 is lower, but a won chase is no completed innings.
    ASSERT_TRUE(england.Lowest);
    EXPECT_EQ(england.Lowest->Runs, 60);
    EXPECT_EQ(england.Lowest->Wickets, 5);
    EXPECT_EQ(england.Lowest->When.Opponent, "Australia");
    ASSERT_TRUE(england.BestInnings);
    // The best innings of any player in the side: E2's 40 not out in match 2 beats E1's 30 in the
    // final.
    EXPECT_EQ(england.BestInnings->Player, "E2");
    EXPECT_EQ(ScoreText(england.BestInnings->Runs, england.BestInnings->NotOut), "40*");
    ASSERT_TRUE(england.BestBowling);
    EXPECT_EQ(england.BestBowling->Player, "E5");
    EXPECT_EQ(BowlingText(england.BestBowling->Wickets, england.BestBowling->Runs), "3/20");
    EXPECT_EQ(england.BestBowling->When.PlayedAt, "2026-06-03 12:00");

    // Results stay in the order of the history. Both friendlies are stored as AwayWon, and England
    // was at home in the first and away in the second, so the same outcome reads as a loss and
    // then a win. The margin is the wickets the chasing side had left: 5 - 2 = 3, then 5 - 1 = 4.
    ASSERT_EQ(england.Results.size(), 3u);
    EXPECT_EQ(OutcomeText(england.Results[0]), "Lost by 3 wickets");
    EXPECT_EQ(OutcomeText(england.Results[1]), "Won by 4 wickets");
    EXPECT_EQ(OutcomeText(england.Results[2]), "Tied");
    EXPECT_EQ(KindText(england.Results[2].Kind), "Seaside Cup, Final");
    EXPECT_EQ(KindText(england.Results[0].Kind), "Friendly");

    const SideStats& australia = stats.Side(kAustralia);
    EXPECT_EQ(australia.All, (WinLoss{2, 1, 1, 0}));
    EXPECT_EQ(australia.Lowest->Runs, 40);  // all out; 61/2 in 30 balls was a won chase
    EXPECT_EQ(australia.Highest->Runs, 61);
    EXPECT_EQ(stats.Side(kIndia).All, (WinLoss{1, 0, 0, 1}));
    // A side without a match still has an entry, with every count at nought, so asking for it is
    // no error.
    EXPECT_EQ(stats.Side(1).All, WinLoss{});  // Bangladesh never played
}

TEST(HistoryStats, AWinBattingFirstIsByRunsAndEqualMarksKeepTheFirst)
{
    auto history = EnglandHistory();
    // Australia bats first at home in match 2 and wins by 40 - 39 = 1 run.
    MatchRecord& second = history[1];
    // England is now all out for 39, so the innings counts as completed, where the won chase of
    // 41/1 did not. E3 keeps figures of 2/10. The bowling no longer adds up to Australia's 40,
    // which nothing tested here depends on.
    second.Sides[1] = MakeSide("England",
                               {Bat("E1", 'o', 39, 30), Bat("E2", 'o', 0, 1), Bat("E3", 'o', 0, 1),
                                Bat("E4", 'o', 0, 1), Bat("E5", 'o', 0, 1)},
                               {BowlingFigures{8, 10, 2}, {8, 10, 2}, {8, 10, 1}});
    second.Result = Outcome::HomeWon;
    // Gives E3, England's first bowler, a second 2/10, in the final, to make the tie that the last
    // check needs.
    history[2].Sides[0].Bowling[0] = {8, 10, 2};
    const HistoryStats stats(history);
    EXPECT_EQ(OutcomeText(stats.Side(kEngland).Results[1]), "Lost by 1 run");
    EXPECT_EQ(OutcomeText(stats.Side(kAustralia).Results[1]), "Won by 1 run");
    // 39 all out is now the lowest completed innings.
    EXPECT_EQ(stats.Side(kEngland).Lowest->Runs, 39);
    // E3 took 2/10 in matches 2 and 3: the first stands.
    EXPECT_EQ(CareerOf(stats.Side(kEngland), "E3").Best->When.PlayedAt, "2026-06-02 11:00");
}

// The page lists and draws the last results only; the tallies still count every match.
TEST(HistoryStats, OnlyTheLastResultsAreKept)
{
    std::vector<MatchRecord> history;
    for (int i = 0; i < 45; ++i) {
        history.push_back(EnglandHistory()[static_cast<std::size_t>(i % 3)]);
        history.back().PlayedAt = "match " + std::to_string(i + 1);
    }
    const HistoryStats stats(history);
    const SideStats& england = stats.Side(kEngland);
    // 15 rounds of lost, won, tied.
    EXPECT_EQ(england.All, (WinLoss{45, 15, 15, 15}));
    ASSERT_EQ(england.Results.size(), 40u);
    EXPECT_EQ(england.Results.front().PlayedAt, "match 6");
    EXPECT_EQ(OutcomeText(england.Results.front()), "Tied");
    EXPECT_EQ(england.Results.back().PlayedAt, "match 45");
    EXPECT_EQ(OutcomeText(england.Results.back()), "Tied");
    EXPECT_EQ(OutcomeText(england.Results[1]), "Lost by 3 wickets");
}

// `count` matches going round EnglandHistory, each stamped with its number; from match
// `renamedFrom` on, England's opener plays under a new name.
std::vector<MatchRecord> RoundsOfEngland(int count, int renamedFrom)
{
    std::vector<MatchRecord> history;
    for (int i = 0; i < count; ++i) {
        history.push_back(EnglandHistory()[static_cast<std::size_t>(i % 3)]);
        history.back().PlayedAt = "match " + std::to_string(i + 1);
        for (SideRecord& side : history.back().Sides) {
            if (side.Team == "England" && i + 1 >= renamedFrom) {
                side.Batting[0].Name = "E1 Junior";
            }
        }
    }
    return history;
}

// A history worked out in two pieces and joined is what it is worked out match by match: marks
// equalled later keep the first, careers keep the order they began in, the last results are the
// last of the whole.
TEST(HistoryStats, FiguresWorkedOutInPiecesJoinAsMatchByMatch)
{
    struct Case {
        const char* what;
        std::vector<MatchRecord> history;
    };
    const Case cases[] = {
        {"a few rounds of the same matches", RoundsOfEngland(9, 100)},
        {"a new name half-way", RoundsOfEngland(9, 5)},
        {"more matches than the results kept", RoundsOfEngland(45, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HistoryStats whole(c.history);
        for (std::size_t split = 0; split <= c.history.size(); ++split) {
            SCOPED_TRACE(split);
            const std::vector<MatchRecord> before(c.history.begin(),
                                                  c.history.begin() + static_cast<long>(split));
            const std::vector<MatchRecord> after(c.history.begin() + static_cast<long>(split),
                                                 c.history.end());
            const HistoryStats first(before);
            const HistoryStats second(after);
            for (int team : {kEngland, kAustralia, kIndia}) {
                SideStats joined = first.Side(team);
                AppendLater(joined, second.Side(team));
                EXPECT_TRUE(joined == whole.Side(team)) << TeamList[static_cast<std::size_t>(team)];
            }
        }
    }
    // Worked by hand: E1 Junior opens from match 5 on, so E1 played matches 1 to 4 and his
    // highest is still the 30 of match 3; the junior's is the 30 of match 6.
    const HistoryStats renamed(RoundsOfEngland(9, 5));
    EXPECT_EQ(CareerOf(renamed.Side(kEngland), "E1").Matches, 4);
    EXPECT_EQ(CareerOf(renamed.Side(kEngland), "E1").Highest->When.PlayedAt, "match 3");
    EXPECT_EQ(CareerOf(renamed.Side(kEngland), "E1 Junior").Highest->When.PlayedAt, "match 6");
    EXPECT_EQ(renamed.Side(kEngland).Careers.back().Name, "E1 Junior");
}

// A match of the engine's model, finished by hand.
Match FinishedMatch()
{
    // No ball is bowled through the engine, so everything a record is made from has to be set here
    // and agree: Nepal bats first and makes 12 + 3 = 15 for 1 off all 80 balls, then Kenya passes
    // it with 16 off 9.
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "Kenya";
    match.Header.FriendlyAwayTeamDisplayed = "Nepal";
    match.Header.VenueDisplayed = "Gt Yarmouth";
    match.Header.WeatherDisplayed = "Windy";
    match.NameBoxes[kHome] = {"K One", "K Two", "K Three", "K Four", "K Five"};
    match.NameBoxes[kAway] = {"N One", "N Two", "N Three", "N Four", "N Five"};
    match.FirstBatSide = kAway;
    SideScoreboard& nepal = match.Side(kAway);
    nepal.Batting = {BattingFigures{12, 40, "b K Three"}, {3, 40, "not out"}, {}, {}, {}};
    nepal.Total = 15;
    nepal.Wickets = 1;
    nepal.Balls = kInningsBalls;
    SideScoreboard& kenya = match.Side(kHome);
    kenya.Batting = {BattingFigures{16, 9, "not out"}, {}, {}, {}, {}};
    kenya.Total = 16;
    kenya.Balls = 9;
    // Kenya's bowlers account for the whole Nepal innings: 24 + 48 + 8 balls, 5 + 8 + 2 runs and
    // the one wicket.
    kenya.Bowling = {BowlingFigures{24, 5, 1}, {48, 8, 0}, {8, 2, 0}};
    // The chase ended with wickets and balls in hand, so this flag alone marks the match as
    // complete.
    match.ChaseWon = true;
    return match;
}

TEST(MatchHistory, AMatchIsKeptOnlyOnceItIsComplete)
{
    struct Case {
        const char* what;
        int secondWickets, secondBalls;
        bool chaseWon, complete;
    };
    const Case cases[] = {
        {"before the second innings", 0, 0, false, false},
        {"half-way through the chase", 2, 40, false, false},
        {"second side all out", kPlayers, 31, false, true},
        {"second innings to its last ball", 3, kInningsBalls, false, true},
        {"chase won", 0, 9, true, true},
    };
    for (const Case& c : cases) {
        Match match = FinishedMatch();
        // Kenya, the home side, bats second here. Only its wickets, its balls and the flag vary,
        // while Nepal's full innings stays, so the first row shows that a completed first innings
        // is not enough.
        match.Side(kHome).Wickets = c.secondWickets;
        match.Side(kHome).Balls = c.secondBalls;
        match.ChaseWon = c.chaseWon;
        EXPECT_EQ(MatchCompleted(match), c.complete) << c.what;
    }
}

TEST(MatchHistory, ARecordTakesTheScoreboardAndReadsBackAsItWasWritten)
{
    const MatchRecord record = RecordOfMatch(FinishedMatch(), {"Cup\tof\\Sand", "Semi"}, "then");
    EXPECT_EQ(record.Result, Outcome::HomeWon);
    // The status comes from the HowOut text: a dismissal such as "b K Three" gives 'o', "not out"
    // gives 'n', and an empty text means the player did not bat.
    EXPECT_EQ(record.Sides[kAway].Batting[0], Bat("N One", 'o', 12, 40));
    EXPECT_EQ(record.Sides[kAway].Batting[1], Bat("N Two", 'n', 3, 40));
    EXPECT_EQ(record.Sides[kAway].Batting[2], Bat("N Three", '-', 0, 0));
    EXPECT_EQ(record.Sides[kHome].Bowling[1].Balls, 48);

    // Fields are parted by tabs and records by line ends, so a raw tab in a name would shift every
    // field after it. A batting field packs status, runs and balls together: "n16/9" is 16 not out
    // off 9.
    const std::string line = FormatRecord(record);
    // One line with its version first; the tab and backslash of the name are escaped.
    EXPECT_EQ(
        line.rfind("TW1\tthen\tC\tCup\\tof\\\\Sand\tSemi\tGt Yarmouth\tWindy\t1\tH\tKenya\t16\t0\t9"
                   "\tK One\tn16/9\tK Two\t-0/0\t",
                   0),
        0u)
        << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_TRUE(line.ends_with("\r\n"));
    // The same line twice shows that the line ending alone parts two records; the second is
    // compared because it starts where the first one stops.
    const HistoryContents read = ParseHistory(line + line);
    EXPECT_TRUE(read.Skipped.empty());
    ASSERT_EQ(read.Records.size(), 2u);
    EXPECT_EQ(read.Records[1], record);
}

// A figure is a whole number of an int's range and never below zero, whatever line it stands on.
TEST(MatchHistory, AFigureOutsideAnIntOrBelowZeroIsDamage)
{
    struct Case {
        int total, openerRuns, bowlerBalls;
        bool readable;
    };
    const Case cases[] = {
        {0, 0, 0, true},
        {2147483647, 2147483647, 2147483647, true},
        {-1, 0, 0, false},
        {0, -5, 0, false},
        {0, 0, -2147483647 - 1, false},
    };
    for (const Case& c : cases) {
        MatchRecord record = EnglandHistory()[2];
        record.Sides[0].Total = c.total;
        record.Sides[1].Batting[0].Runs = c.openerRuns;
        record.Sides[1].Bowling[2].Balls = c.bowlerBalls;
        std::string line = FormatRecord(record);
        line.resize(line.size() - 2);
        MatchRecord read;
        const auto reason = ParseRecordLine(line, read);
        EXPECT_EQ(!reason, c.readable) << c.total << " " << c.openerRuns << " " << c.bowlerBalls;
        if (c.readable) {
            EXPECT_EQ(read, record);
        } else {
            EXPECT_EQ(reason.value_or(""), "damaged");
        }
    }
}

// The reader parses every line into the same record: each line's record is its own whole.
TEST(MatchHistory, ARecordReadOverAnotherKeepsNothingOfIt)
{
    MatchRecord escaped = EnglandHistory()[2];
    escaped.Venue = "Long\\Venue\tName With Room";
    escaped.Sides[1].Batting[4].Name = "A Name Long Enough To Need The Heap";
    MatchRecord read;
    for (const MatchRecord& record : {escaped, EnglandHistory()[0], EnglandHistory()[1]}) {
        std::string line = FormatRecord(record);
        line.resize(line.size() - 2);
        EXPECT_FALSE(ParseRecordLine(line, read));
        EXPECT_EQ(read, record);
    }
}

TEST(MatchHistory, ARecordWithAnOriginTakesTheSecondLayoutAndReadsBack)
{
    MatchRecord record = RecordOfMatch(FinishedMatch(), {"Knock-out Cup", "Final"}, "then");
    const std::string first = FormatRecord(record);
    record.Origin = {"cup 8 7 #6", "Career\tOne", 3, "P\\9"};
    const std::string line = FormatRecord(record);
    EXPECT_EQ(line.rfind("TW2\tthen\tC\tKnock-out Cup\tFinal\tGt Yarmouth\t", 0), 0u) << line;
    // The origin follows the sides, escaped as every text is, before the checksum.
    const std::string origin = "\tcup 8 7 #6\tCareer\\tOne\t3\tP\\\\9\t#";
    const std::size_t at = line.find(origin);
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(at + origin.size() + 8 + 2, line.size());
    // Everything between the version and the origin is laid out as the first layout has it.
    const std::size_t firstSides = first.rfind("\t#");
    EXPECT_EQ(line.substr(3, at - 3), first.substr(3, firstSides - 3));

    const HistoryContents read = ParseHistory(first + line);
    EXPECT_TRUE(read.Skipped.empty());
    ASSERT_EQ(read.Records.size(), 2u);
    EXPECT_TRUE(read.Records[0].Origin.Empty());
    EXPECT_EQ(read.Records[1], record);

    // The one-line parse is the file's, line end taken off.
    MatchRecord one;
    EXPECT_EQ(ParseRecordLine(std::string_view(line).substr(0, line.size() - 2), one),
              std::nullopt);
    EXPECT_EQ(one, record);
}

TEST(MatchHistory, OnlyTheTwoKnownLayoutsAreRead)
{
    MatchRecord record = RecordOfMatch(FinishedMatch(), {}, "then");
    record.Origin.Career = "C";
    const std::string line = FormatRecord(record);
    const std::string body = line.substr(0, line.size() - 2);
    const struct {
        std::string Line;
        const char* Reason;
    } cases[] = {
        {"TW3" + body.substr(3), "of another version"},
        // A second-layout line retagged as the first has fields left over, and the checksum
        // covers the tag.
        {"TW1" + body.substr(3), "damaged"},
        {"XW2" + body.substr(3), "damaged"},
    };
    for (const auto& c : cases) {
        MatchRecord read;
        EXPECT_EQ(ParseRecordLine(c.Line, read), std::optional<std::string>(c.Reason)) << c.Line;
    }
}

class HistoryFile : public HistoryFolderTest {
protected:
    void Write(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
};

TEST_F(HistoryFile, AMissingFileIsAFreshStartAndAppendsMakeIt)
{
    EXPECT_TRUE(ReadHistory(File()).Records.empty());
    // Reading must not create the file; the first append does. The lock file beside it stays after
    // the appends are done.
    EXPECT_FALSE(fs::exists(File()));
    const auto history = EnglandHistory();
    for (const MatchRecord& record : history) {
        AppendRecord(File(), record);
    }
    EXPECT_TRUE(fs::exists(dir_ / "history.txt.lock"));
    const HistoryContents read = ReadHistory(File());
    EXPECT_TRUE(read.Skipped.empty());
    EXPECT_EQ(read.Records, history);
}

TEST_F(HistoryFile, ADamagedLineIsSkippedWithOneWarningAndKept)
{
    const auto history = EnglandHistory();
    // The first "41" between tabs is England's total. With the tab before it gone the line has one
    // field too few, so the record cannot be read.
    std::string damaged = FormatRecord(history[1]);
    damaged[damaged.find("\t41\t")] = ' ';  // a total run into the team name
    // A line with an unknown version is skipped like a damaged one, and is just as little to be
    // lost.
    const std::string other = "TW9\tsomething a later game writes\r\n";
    const std::string bytes = FormatRecord(history[0]) + damaged + other + FormatRecord(history[2]);
    Write(bytes);

    HistoryContents read = ReadHistory(File());
    ASSERT_EQ(read.Records.size(), 2u);
    EXPECT_EQ(read.Records[0], history[0]);
    EXPECT_EQ(read.Records[1], history[2]);
    ASSERT_EQ(read.Skipped.size(), 2u);
    // Lines count from 1 and include the skipped ones, so the numbers in the warning match what a
    // text editor shows.
    EXPECT_EQ(read.Skipped[0].Line, 2);
    EXPECT_EQ(read.Skipped[1].Line, 3);
    EXPECT_EQ(SkippedWarning(read.Skipped),
              "2 records of history.txt could not be read and were left out (lines 2, 3); the "
              "file keeps them as they are.");
    EXPECT_EQ(Bytes(), bytes);

    // The file already ends with a line break, so the append adds the record and nothing else.
    AppendRecord(File(), history[0]);
    EXPECT_EQ(Bytes(), bytes + FormatRecord(history[0]));
    read = ReadHistory(File());
    EXPECT_EQ(read.Records.size(), 3u);
    EXPECT_EQ(read.Skipped.size(), 2u);
}

TEST_F(HistoryFile, ARecordCutShortIsSkippedAndTheNextStartsOnItsOwnLine)
{
    const auto history = EnglandHistory();
    const std::string whole = FormatRecord(history[0]);
    // The first 100 bytes leave out the rest of the record and its line ending, as a write that
    // stopped halfway would.
    const std::string cut = FormatRecord(history[1]).substr(0, 100);
    Write(whole + cut);
    HistoryContents read = ReadHistory(File());
    EXPECT_EQ(read.Records.size(), 1u);
    ASSERT_EQ(read.Skipped.size(), 1u);
    EXPECT_EQ(read.Skipped[0].Line, 2);
    EXPECT_EQ(SkippedWarning(read.Skipped),
              "A record of history.txt could not be read and was left out (line 2); the file "
              "keeps it as it is.");

    AppendRecord(File(), history[2]);
    // The append first closes the unfinished line. Without that "\r\n" the new record would run on
    // from the cut one, and both would be lost as a single damaged line.
    EXPECT_EQ(Bytes(), whole + cut + "\r\n" + FormatRecord(history[2]));
    read = ReadHistory(File());
    ASSERT_EQ(read.Records.size(), 2u);
    EXPECT_EQ(read.Records[1], history[2]);
    EXPECT_EQ(read.Skipped.size(), 1u);
}

// A reader that came while a record was half-written would take it for a damaged one. The writer
// holds the lock with half the record on disk until the reader is seen blocked on that lock.
TEST_F(HistoryFile, AMatchAppendedWhileTheFileIsReadIsReadWholeOrNotAtAll)
{
    const auto history = EnglandHistory();
    AppendRecord(File(), history[0]);
    const std::string record = FormatRecord(history[1]);
    const fs::path lockFile = dir_ / "history.txt.lock";
    std::promise<void> halfWritten;
    std::promise<void> finish;
    std::thread writer([&] {
        FileLock lock(lockFile);
        std::ofstream out(File(), std::ios::binary | std::ios::app);
        out << record.substr(0, record.size() / 2) << std::flush;
        halfWritten.set_value();
        finish.get_future().wait();
        out << record.substr(record.size() / 2) << std::flush;
    });
    halfWritten.get_future().wait();
    std::atomic<bool> done{false};
    HistoryContents read;
    std::thread reader([&] {
        read = ReadHistory(File());
        done = true;
    });
    const bool waited = tidewick::lockwatch::BlocksOnTheLock(lockFile, [&] { return done.load(); });
    finish.set_value();
    reader.join();
    writer.join();
    EXPECT_TRUE(waited) << "the reader did not wait for the writer's lock";
    EXPECT_TRUE(read.Skipped.empty());
    EXPECT_EQ(read.Records.size(), 2u);
}

TEST_F(HistoryFile, AFileBeyondTheBoundIsRefusedNamingIt)
{
    // Sparse: the size is there to be read, not on the disk.
    {
        std::ofstream(File(), std::ios::binary);
    }
    // The file has to exist before it can be resized, hence the empty one made above. One mebibyte
    // to either side of the bound keeps the test clear of the exact limit.
    fs::resize_file(File(), kMaxHistoryBytes + (1u << 20));
    try {
        ReadHistory(File());
        ADD_FAILURE() << "read a history beyond the bound";
    } catch (const Error& e) {
        EXPECT_NE(e.Message().find(File().string()), std::string::npos) << e.Message();
    }
    // A history just under the bound is read (as nothing but damage, here).
    fs::resize_file(File(), kMaxHistoryBytes - (1u << 20));
    EXPECT_TRUE(ReadHistory(File()).Records.empty());
}

TEST_F(HistoryFile, AFolderTheGameCannotWriteInIsNamedInTheError)
{
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root may write whatever the permissions say, so the refusal tested here could not happen.
    if (::access(dir_.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "running as root";
    }
    try {
        AppendRecord(File(), EnglandHistory()[0]);
        ADD_FAILURE() << "appended in a read-only folder";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(),
                  "Cannot use the match history \"" + File().string() + "\": File access denied");
    }
    // With no history file there, reading still gives an empty history, even though no lock file
    // can be made in this folder.
    EXPECT_TRUE(ReadHistory(File()).Records.empty());
    // Gives the owner full rights again before TearDown clears the folder.
    fs::permissions(dir_, fs::perms::owner_all);
}

}  // namespace
}  // namespace tidewick
