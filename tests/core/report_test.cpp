/*
 * These tests check the reports drawn from finished matches: per-player figures, the league table
 * and side trials. SmallMatch supplies one hand-worked result, which goes through FiguresOfSide,
 * PlayerStats or LeagueTable and is then compared as numbers, text or CSV. The trial tests instead
 * play real matches through RunSideTrials, using the squads under kShipped or an edited or empty
 * shelf. Teams are passed as positions in the fixed list, so 0 is Australia, 4 England and 10 New
 * Zealand, with the home side before the away side.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "core/report/LeagueTable.h"
#include "core/report/PlayerStats.h"
#include "core/report/SideTrial.h"
#include "setup_support.h"

namespace tidewick {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets/squads";

// A finished match, small enough to work out by hand: home made 30 for 2, away 25 for 5.
Match SmallMatch()
{
    Match match;
    match.Squads[kHome].PlayerName = {"H One", "H Two", "H, Three", "H Four", "H Five"};
    match.Squads[kAway].PlayerName = {"A One", "A Two", "A Three", "A Four", "A Five"};
    SideScoreboard& home = match.Side(kHome);
    // The fields are runs, balls faced and how out. The three innings add up to the side's own
    // totals: 12 + 10 + 8 = 30 runs and 6 + 3 + 4 = 13 balls. Players 4 and 5 keep an empty entry,
    // which must not count as an innings.
    home.Batting[0] = {12, 6, "b A Three"};
    home.Batting[1] = {10, 3, "c A One b A Four"};
    home.Batting[2] = {8, 4, "not out"};
    home.Total = 30;
    home.Wickets = 2;
    home.Balls = 13;
    // The fields are balls, runs and wickets, and the three slots belong to players 3, 4 and 5 in
    // that order. They must agree with the away innings below: 9 + 16 = 25 runs and 2 + 3 = 5
    // wickets.
    home.Bowling = {BowlingFigures{8, 9, 2}, BowlingFigures{8, 16, 3}, BowlingFigures{0, 0, 0}};
    SideScoreboard& away = match.Side(kAway);
    for (std::size_t i = 0; i < kPlayers; ++i) {
        // All five dismissals name H Three, yet his bowling entry holds 2 wickets, so a count
        // taken from these texts would show up as a wrong figure.
        away.Batting[i] = {5, 3, "lbw b H Three"};
    }
    away.Total = 25;
    away.Wickets = 5;
    away.Balls = 16;
    away.Bowling = {BowlingFigures{5, 12, 1}, BowlingFigures{8, 18, 1}, BowlingFigures{0, 0, 0}};
    return match;
}

TEST(PlayerFigures, AMatchCountsInningsOutsAndBowlingPerPlayer)
{
    const SideFigures home = FiguresOfSide(SmallMatch(), kHome);
    EXPECT_EQ(home.Names[2], "H, Three");
    // The order is innings, runs, outs, balls faced, balls bowled, runs conceded, wickets. Player
    // 3 batted without being out, so he has 1 innings and 0 outs, and the first bowling slot lands
    // on him.
    const PlayerFigures expected[kPlayers] = {{1, 12, 1, 6, 0, 0, 0},
                                              {1, 10, 1, 3, 0, 0, 0},
                                              {1, 8, 0, 4, 8, 9, 2},
                                              {0, 0, 0, 0, 8, 16, 3},
                                              {0, 0, 0, 0, 0, 0, 0}};
    for (std::size_t i = 0; i < kPlayers; ++i) {
        EXPECT_EQ(home.Players[i], expected[i]) << "player " << i + 1;
    }
}

TEST(PlayerFigures, AveragesRatesAndEconomyHaveNoValueWithoutTheirDivisor)
{
    // With 0 outs there is no batting average, but the other divisors exist: 40 x 100 / 16 = 250
    // and 31 / 4 = 7.75.
    const PlayerFigures bowler{3, 40, 0, 16, 20, 31, 4};
    EXPECT_EQ(FigureText(BattingAverage(bowler)), "-");
    EXPECT_EQ(FigureText(StrikeRate(bowler)), "250.00");
    EXPECT_EQ(FigureText(BowlingAverage(bowler)), "7.75");
    EXPECT_EQ(FigureText(Economy(bowler)), "12.40");  // 31 runs x 8 / 20 balls
    // The reverse case: 7 / 3 and 700 / 9 are rounded to two places, while no balls bowled and no
    // wickets leave both bowling figures without a value.
    const PlayerFigures batsman{2, 7, 3, 9, 0, 0, 0};
    EXPECT_EQ(FigureText(BattingAverage(batsman)), "2.33");
    EXPECT_EQ(FigureText(StrikeRate(batsman)), "77.78");
    EXPECT_EQ(FigureText(BowlingAverage(batsman)), "-");
    EXPECT_EQ(FigureText(Economy(batsman)), "-");
}

TEST(PlayerStats, TwoMatchesAddUpInTextAndCsv)
{
    PlayerStats stats;
    const Match match = SmallMatch();
    stats.AddMatch(match, 4, 0);  // England v Australia
    // The same match again doubles the counts but not the rates. A One goes from 5 runs off 3
    // balls to 10 off 6, still 166.67 per hundred balls.
    stats.AddMatch(match, 4, 0);
    const std::string text = PlayerStatsText(stats);
    EXPECT_NE(text.find("player Australia\tA One\tinnings 2 runs 10 outs 2 balls 6 average 5.00 "
                        "strike-rate 166.67 balls-bowled 0 runs-conceded 0 wickets 0 "
                        "bowling-average - economy -\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("player England\tH, Three\tinnings 2 runs 16 outs 0 balls 8 average - "
                        "strike-rate 200.00 balls-bowled 16 runs-conceded 18 wickets 4 "
                        "bowling-average 4.50 economy 9.00\n"),
              std::string::npos)
        << text;
    EXPECT_LT(text.find("player Australia"), text.find("player England"));  // list order
    // Five players for each of two sides give ten lines, including those who neither batted nor
    // bowled.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10);

    const std::string csv = PlayerStatsCsv(stats);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "side,player,innings,runs,outs,balls,batting_average,strike_rate,balls_bowled,"
              "runs_conceded,wickets,bowling_average,economy");
    // The comma in the name forces quotes around that field, and the missing batting average is an
    // empty field here, not the "-" of the text report.
    EXPECT_NE(csv.find("\nEngland,\"H, Three\",2,16,0,8,,200.00,16,18,4,4.50,9.00\n"),
              std::string::npos)
        << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 11);
}

TEST(LeagueTable, WinsLossesTiesAndRunsPerBall)
{
    LeagueTable table;
    Match homeWin = SmallMatch();  // 30 off 13 beats 25 off 16
    Match tie = SmallMatch();
    // Raising only the total to 30 makes the scores level; the balls stay at 13 and 16, so the tie
    // still gives the two sides different rates.
    tie.Side(kAway).Total = 30;
    table.AddMatch(homeWin, 4, 0);   // England beat Australia
    table.AddMatch(tie, 0, 4);       // Australia (30 off 13) tie England (30 off 16)
    table.AddMatch(homeWin, 10, 4);  // New Zealand beat England

    // Only sides that have played get a row, hence three.
    const std::vector<LeagueRow> rows = table.Standings();
    ASSERT_EQ(rows.size(), 3u);
    // England and New Zealand one win each; New Zealand lost none, so it stands first.
    EXPECT_EQ(rows[0].Team, 10);
    EXPECT_EQ(rows[1].Team, 4);
    EXPECT_EQ(rows[2].Team, 0);
    const LeagueRow& england = rows[1];
    EXPECT_EQ(england.Played, 3u);
    EXPECT_EQ(england.Won, 1u);
    EXPECT_EQ(england.Lost, 1u);
    EXPECT_EQ(england.Tied, 1u);
    // England batted first in the list of one home match and two away ones, so its own runs come
    // from the home board once and the away board twice.
    EXPECT_EQ(england.RunsFor, 30 + 30 + 25);
    EXPECT_EQ(england.BallsFaced, 13 + 16 + 16);
    EXPECT_EQ(england.RunsAgainst, 25 + 30 + 30);

    const std::string text = LeagueText(table);
    // The share of wins is 1 of 3, with the tie earning nothing. The rates are 85 / 45 = 1.889
    // scored and 85 / 42 = 2.024 conceded, where 42 is the 16 + 13 + 13 balls the opponents faced.
    EXPECT_NE(text.find("  2 England            3     1     1     1  33.3%     1.889         "
                        "2.024\n"),
              std::string::npos)
        << text;
}

// Two matches per pairing means two at home and two away, so four against each opponent. Runs that
// are compared with each other are given equal plans.
TrialPlan ShortPlan(int team)
{
    TrialPlan plan;
    plan.Team = team;
    plan.MatchesPerPairing = 2;
    plan.Watch.FirstPressMs = 43'200'000;
    return plan;
}

TEST(SideTrial, EveryPairingHomeAndAwayWhateverTheThreads)
{
    const std::atomic<bool> cancel{false};
    std::uint64_t lastDone = 0;
    std::uint64_t reportedTotal = 0;
    const TrialOutcome one = RunSideTrials(
        ShortPlan(4), {SquadShelf(kShipped)}, cancel,
        [&](std::uint64_t done, std::uint64_t total) {
            // Keeping the highest count makes the check independent of the order in which progress
            // is reported.
            lastDone = std::max(lastDone, done);
            reportedTotal = total;
        },
        1);
    const TrialOutcome four =
        RunSideTrials(ShortPlan(4), {SquadShelf(kShipped)}, cancel, nullptr, 4);
    ASSERT_FALSE(one.Error);
    // 19 opponents x 2 grounds x 2 matches = 76.
    EXPECT_EQ(lastDone, 76u);
    EXPECT_EQ(reportedTotal, 76u);
    const TrialResult& a = one.Results.at(0);
    const TrialResult& b = four.Results.at(0);
    EXPECT_EQ(a.Overall().Played, 76u);
    EXPECT_EQ(a.Against[4].Played, 0u);
    for (std::size_t opponent = 0; opponent < kTeamCount; ++opponent) {
        // A side does not meet itself, so its own place in the list stays at 0. Wins and ties are
        // compared per opponent, which would expose a result that depended on how the work was
        // split between threads.
        EXPECT_EQ(a.Against[opponent].Played, opponent == 4 ? 0u : 4u);
        EXPECT_EQ(a.Against[opponent].Won, b.Against[opponent].Won);
        EXPECT_EQ(a.Against[opponent].Tied, b.Against[opponent].Tied);
    }
    EXPECT_EQ(a.FirstInningsRuns, b.FirstInningsRuns);
    for (std::size_t i = 0; i < kPlayers; ++i) {
        EXPECT_EQ(a.Players.Players[i], b.Players.Players[i]);
        // Each player must have batted or bowled at least once over the trial, so equal figures
        // cannot simply be two sets of zeros.
        EXPECT_GT(a.Players.Players[i].Innings + a.Players.Players[i].BallsBowled, 0);
    }
}

TEST(SideTrial, AnEditedSidePlaysAsEditedBesideTheShippedOne)
{
    SquadShelf edited(kShipped);
    // England's batsmen made hopeless: every rating 0.
    std::string bytes;
    // The squad text is ten names, ten ratings and two colours, each line ended by CR LF. The
    // first name becomes player 1, as the check on Names[0] shows.
    for (const char* line : {"E1", "E2", "E3", "E4", "E5", "e1", "e2", "e3", "e4", "e5"}) {
        bytes += std::string(line) + "\r\n";
    }
    for (int i = 0; i < 10; ++i) {
        bytes += "0\r\n";
    }
    bytes += "clWhite\r\nclBlack\r\n";
    edited.Put(4, bytes);
    const std::atomic<bool> cancel{false};
    const TrialOutcome outcome =
        RunSideTrials(ShortPlan(4), {edited, SquadShelf(kShipped)}, cancel, nullptr, 2);
    ASSERT_EQ(outcome.Results.size(), 2u);
    EXPECT_EQ(outcome.Results[0].Players.Names[0], "E1");
    EXPECT_NE(outcome.Results[1].Players.Names[0], "E1");
    EXPECT_LT(*WinShare(outcome.Results[0].Overall()), *WinShare(outcome.Results[1].Overall()));
}

TEST(SideTrial, CancelStopsAndAMissingFileReportsTheGamesError)
{
    // The flag is set before the start, so no match is played, but the shelf still gets its result
    // entry with zero counts.
    const std::atomic<bool> cancelled{true};
    const TrialOutcome stopped =
        RunSideTrials(ShortPlan(0), {SquadShelf(kShipped)}, cancelled, nullptr, 2);
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_EQ(stopped.Results.at(0).Overall().Played, 0u);

    testing::ScratchDir dir;  // empty: no squad files at all
    const std::atomic<bool> cancel{false};
    const TrialOutcome failed =
        RunSideTrials(ShortPlan(0), {SquadShelf(dir.Path())}, cancel, nullptr, 2);
    // Team 0 is read first as the home side, so its file is the one named in the message.
    EXPECT_EQ(failed.Error, "Cannot read the home squad \"" +
                                (dir.Path() / "Australia.txt").string() + "\": File not found");
}

}  // namespace
}  // namespace tidewick
