/*
 * Plays closed matches against held records and checks which record UpdateRecords leaves in each
 * kind. A test starts from FreshMatch, changes the few figures that matter, and compares the
 * result with the expected holder. Since UpdateRecords changes the records in place, each table
 * case builds its own match and records, so no case depends on an earlier one. The first two tests
 * compare the whole GameRecords and so also catch a change in a kind that should stay; the table
 * tests look at the kinds they name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/Match.h"
#include "core/records/GameRecords.h"
#include "core/records/RecordsUpdate.h"

namespace tidewick {
namespace {

// A match as the window shows it before the first ball: every figure 0, no how-out texts.
Match FreshMatch()
{
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "England";
    match.Header.FriendlyAwayTeamDisplayed = "India";
    match.Squads[kHome].PlayerName = {"Alden Marsh", "Bryn Coley", "Cai Dunmore", "Dev Eastly",
                                      "Ewan Fairhurst"};
    match.Squads[kAway].PlayerName = {"Farid Gale", "Gopal Hart", "Hari Inchley", "Ishan Jory",
                                      "Jai Kestle"};
    // Squads and name boxes hold the same names, so the expected holders do not depend on which of
    // the two a record takes its name from.
    match.NameBoxes = {match.Squads[kHome].PlayerName, match.Squads[kAway].PlayerName};
    return match;
}

// Held records that a match of all noughts cannot beat, except the worst bowling, where 0 wickets
// is worse than 1. The holders are Kenya and Nepal, sides FreshMatch does not use, so England or
// India in a result shows that the record changed hands.
GameRecords HighRecords()
{
    GameRecords r;
    r.HighTotal = {150, 4, "Kenya", "Nepal"};
    r.LowTotal = {40, 4, "Nepal", "Kenya"};
    r.HighStrikeRate = {300, "Kenya", "Nepal"};
    r.HighScore = {50, 0, "Old Bat", "Kenya", "Nepal"};
    r.BestBowling = {3, 20, "Old Arm", "Nepal", "Kenya"};
    r.WorstBowling = {1, 60, "Old Leg", "Kenya", "Nepal"};
    return r;
}

// Writes the scoreboard directly, without playing balls. RunRate is left alone, so the strike rate
// stays 0 even for an innings of 80 balls; a test of that kind must set it separately.
void SetInnings(Match& match, int side, int total, int wickets, int balls)
{
    SideScoreboard& board = match.Side(side);
    board.Total = total;
    board.Wickets = wickets;
    board.Balls = balls;
}

// All bowlers stand at 0 for 0, which is worse than the held 1 for 60. The first one looked at
// takes the record and the others, being equal, do not replace him, so this pins the start of the
// search at away player 5. The total of 0 is no low total, as neither innings is complete.
TEST(RecordsUpdate, ClosingBeforeTheFirstBallOnlyGivesAwayPlayerFiveTheWorstBowling)
{
    GameRecords records = HighRecords();
    UpdateRecords(records, FreshMatch());

    GameRecords expected = HighRecords();
    expected.WorstBowling = {0, 0, "Jai Kestle", "India", "England"};
    EXPECT_EQ(records, expected);
}

// The start score is 0 and out, so a 0 not out wins on equal runs. The other kinds must keep their
// start values: bowlers at 0 for 0 merely tie with the start figures, and the unfinished innings
// give no low total.
TEST(RecordsUpdate, NoughtNotOutTakesTheHighScoreFromStartValues)
{
    Match match = FreshMatch();
    match.Side(kHome).Batsman(1).HowOut = "b Hart";
    match.Side(kAway).Batsman(3).HowOut = "not out";

    GameRecords records;
    UpdateRecords(records, match);

    GameRecords expected;
    expected.HighScore = {0, 1, "Hari Inchley", "India", "England"};
    EXPECT_EQ(records, expected);
}

TEST(RecordsUpdate, HighTotalTakesMoreRunsOrEqualRunsForFewerWickets)
{
    struct Case {
        const char* name;
        int homeRuns, homeWickets, awayRuns, awayWickets;
        TeamTotalRecord expected;
    };
    const TeamTotalRecord held = HighRecords().HighTotal;  // 150 for 4
    // Home is compared first, then away against whatever home left. With 160 for 3 and then 160
    // for 2, England takes the record from 150 for 4 and India takes it from England. Fewer
    // wickets count just on equal runs, so 149 for 0 does not beat 150 for 4.
    const Case cases[] = {
        {"equal totals, home first", 160, 3, 160, 3, {160, 3, "England", "India"}},
        {"away equal for fewer wickets", 160, 3, 160, 2, {160, 2, "India", "England"}},
        {"away equal for more wickets", 160, 2, 160, 4, {160, 2, "England", "India"}},
        {"equal to the record, fewer wickets", 150, 3, 120, 0, {150, 3, "England", "India"}},
        {"equal to the record, same wickets", 150, 4, 149, 0, held},
        {"the higher of two", 151, 5, 170, 5, {170, 5, "India", "England"}},
    };
    for (const Case& c : cases) {
        Match match = FreshMatch();
        SetInnings(match, kHome, c.homeRuns, c.homeWickets, 80);
        SetInnings(match, kAway, c.awayRuns, c.awayWickets, 80);
        GameRecords records = HighRecords();
        UpdateRecords(records, match);
        EXPECT_EQ(records.HighTotal, c.expected) << c.name;
    }
}

TEST(RecordsUpdate, LowTotalTakesOnlyCompletedInnings)
{
    struct Case {
        const char* name;
        int homeRuns, homeWickets, homeBalls;
        int awayRuns, awayWickets, awayBalls;
        TeamTotalRecord expected;
    };
    const TeamTotalRecord held = HighRecords().LowTotal;  // 40 for 4
    // An innings is complete at 5 wickets or 80 balls; 10 for 4 off 79 balls is neither and is
    // passed over. On equal runs more wickets make the lower total, so 40 for 5 replaces 40 for 4
    // while 40 for 3 does not.
    const Case cases[] = {
        {"all out for fewer", 35, 5, 61, 36, 1, 30, {35, 5, "England", "India"}},
        {"80 balls for fewer", 39, 4, 80, 200, 5, 80, {39, 4, "England", "India"}},
        {"equal, more wickets", 40, 5, 50, 41, 1, 20, {40, 5, "England", "India"}},
        {"equal, same wickets", 40, 4, 80, 41, 1, 20, held},
        {"equal, fewer wickets", 40, 3, 80, 41, 1, 20, held},
        {"an unfinished chase, however small", 120, 5, 80, 30, 3, 40, held},
        {"a match closed in the first innings", 10, 2, 20, 0, 0, 0, held},
        {"the lower of two", 38, 5, 70, 12, 5, 25, {12, 5, "India", "England"}},
        {"79 balls, 4 down is not complete", 100, 5, 80, 10, 4, 79, held},
    };
    for (const Case& c : cases) {
        Match match = FreshMatch();
        SetInnings(match, kHome, c.homeRuns, c.homeWickets, c.homeBalls);
        SetInnings(match, kAway, c.awayRuns, c.awayWickets, c.awayBalls);
        GameRecords records = HighRecords();
        UpdateRecords(records, match);
        EXPECT_EQ(records.LowTotal, c.expected) << c.name;
    }
}

TEST(RecordsUpdate, HighStrikeRateNeedsAStrictlyHigherRate)
{
    struct Case {
        const char* name;
        int heldRate, homeRate, awayRate;
        StrikeRateRecord expected;
    };
    const Case cases[] = {
        // One ball for 6 runs: 6 x 100 / 1.
        {"a six off the only ball", 599, 600, 0, {600, "England", "India"}},
        {"equal never replaces", 600, 600, 0, {600, "Kenya", "Nepal"}},
        {"away beats home", 100, 250, 251, {251, "India", "England"}},
        {"equal rates keep home", 100, 250, 250, {250, "England", "India"}},
    };
    for (const Case& c : cases) {
        Match match = FreshMatch();
        match.Side(kHome).RunRate = c.homeRate;
        match.Side(kAway).RunRate = c.awayRate;
        GameRecords records = HighRecords();
        // Just the rate is replaced; the holders stay Kenya and Nepal, which is what the equal
        // case expects to find.
        records.HighStrikeRate.Rate = c.heldRate;
        UpdateRecords(records, match);
        EXPECT_EQ(records.HighStrikeRate, c.expected) << c.name;
    }
}

TEST(RecordsUpdate, HighScorePrefersNotOutOnEqualRuns)
{
    struct Batsman {
        int side, player, runs;
        const char* howOut;
    };
    struct Case {
        const char* name;
        std::vector<Batsman> batsmen;
        BattingRecord expected;
    };
    const BattingRecord held = HighRecords().HighScore;  // 50, out
    // Runs decide first, so 51 and out beats 50. On equal runs a not out replaces an out, but an
    // equal score in the same state does not, so the home batsman, looked at first, keeps his 70.
    // "Not out" with a capital counts as out and merely ties with the held 50.
    const Case cases[] = {
        {"not out equals an out holder",
         {{kHome, 2, 50, "not out"}},
         {50, 1, "Bryn Coley", "England", "India"}},
        {"out equals an out holder", {{kHome, 2, 50, "b Hart"}}, held},
        {"more runs but dismissed",
         {{kAway, 4, 51, "c Marsh b Eastly"}},
         {51, 0, "Ishan Jory", "India", "England"}},
        {"later not out beats earlier out on equal runs",
         {{kHome, 1, 70, "lbw b Kestle"}, {kAway, 5, 70, "not out"}},
         {70, 1, "Jai Kestle", "India", "England"}},
        {"earlier keeps on equal runs and state",
         {{kHome, 4, 70, "not out"}, {kAway, 1, 70, "not out"}},
         {70, 1, "Dev Eastly", "England", "India"}},
        {"only the exact text counts as not out", {{kHome, 3, 50, "Not out"}}, held},
    };
    for (const Case& c : cases) {
        Match match = FreshMatch();
        for (const Batsman& b : c.batsmen) {
            match.Side(b.side).Batsman(b.player).Runs = b.runs;
            match.Side(b.side).Batsman(b.player).HowOut = b.howOut;
        }
        GameRecords records = HighRecords();
        UpdateRecords(records, match);
        EXPECT_EQ(records.HighScore, c.expected) << c.name;
    }
}

TEST(RecordsUpdate, BowlingFiguresAreDecidedByWicketsThenRuns)
{
    struct Bowler {
        int side, player, wickets, runs;
    };
    struct Case {
        const char* name;
        std::vector<Bowler> bowlers;  // everyone else bowled nothing
        BowlingRecord best;
        BowlingRecord worst;
    };
    // Held: best 3 for 20, worst 1 for 60. Every bowler not listed is 0 for 0, already worse
    // than 1 for 60.
    const BowlingRecord best = HighRecords().BestBowling;
    // Best means more wickets, then fewer runs; worst means fewer wickets, then more runs. Away
    // bowlers come before home ones, from player 5 downwards: at 0 for 30 each, away player 4
    // keeps the worst bowling from home player 5. In the third case 4 for 50 beats 3 for 5, and
    // the worst falls to an unlisted bowler at 0 for 0.
    const Case cases[] = {
        {"3/20 first, then 3/15",
         {{kAway, 5, 3, 20}, {kAway, 3, 3, 15}, {kHome, 5, 0, 40}},
         {3, 15, "Hari Inchley", "India", "England"},
         {0, 40, "Ewan Fairhurst", "England", "India"}},
        {"3/15 first, then 3/20",
         {{kAway, 5, 3, 15}, {kAway, 3, 3, 20}, {kHome, 4, 1, 9}, {kHome, 3, 0, 45}},
         {3, 15, "Jai Kestle", "India", "England"},
         {0, 45, "Cai Dunmore", "England", "India"}},
        {"more wickets beat fewer runs",
         {{kHome, 4, 4, 50}, {kHome, 3, 3, 5}},
         {4, 50, "Dev Eastly", "England", "India"},
         {0, 0, "Jai Kestle", "India", "England"}},
        {"identical figures stay with the first",
         {{kAway, 4, 0, 30},
          {kHome, 5, 0, 30},
          {kAway, 5, 2, 1},
          {kAway, 3, 1, 1},
          {kHome, 4, 1, 1},
          {kHome, 3, 1, 1}},
         best,
         {0, 30, "Ishan Jory", "India", "England"}},
    };
    for (const Case& c : cases) {
        Match match = FreshMatch();
        for (const Bowler& b : c.bowlers) {
            match.Side(b.side).Bowler(b.player).Wickets = b.wickets;
            match.Side(b.side).Bowler(b.player).Runs = b.runs;
        }
        GameRecords records = HighRecords();
        UpdateRecords(records, match);
        EXPECT_EQ(records.BestBowling, c.best) << c.name;
        EXPECT_EQ(records.WorstBowling, c.worst) << c.name;
    }
}

}  // namespace
}  // namespace tidewick
