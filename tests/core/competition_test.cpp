#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/competition/Competition.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/CompetitionTable.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "setup_support.h"
#include "shipped_squads.h"

namespace tidewick {
namespace {

using testing::ShippedSquads;

std::vector<int> FirstSides(int count)
{
    std::vector<int> sides(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        sides[static_cast<std::size_t>(i)] = i;
    }
    return sides;
}

Competition Make(const CompetitionFormat* format, int sides, int legs = 1, int bestOf = 3,
                 std::uint32_t startMs = 43200000)
{
    return Competition({format, FirstSides(sides), legs, bestOf, {}}, startMs);
}

// Every round: no side twice.
void ExpectNoSideTwiceInARound(const Competition& competition)
{
    std::map<int, std::set<int>> seen;
    for (const Fixture& f : competition.Fixtures()) {
        for (const Entrant& e : f.From) {
            if (e.From == Entrant::Team) {
                EXPECT_TRUE(seen[f.Round].insert(e.A).second)
                    << "side " << e.A << " twice in round " << f.Round;
            }
        }
    }
}

TEST(CompetitionFixtures, LeagueMeetsEveryPairingOncePerLegWithHomeAndAwayChangedOver)
{
    for (int sides = 3; sides <= kTeamCount; ++sides) {
        for (int legs = 1; legs <= 2; ++legs) {
            SCOPED_TRACE(::testing::Message() << sides << " sides, " << legs << " legs");
            const Competition league = Make(&LeagueFormat(), sides, legs);
            EXPECT_EQ(league.Fixtures().size(),
                      static_cast<std::size_t>(sides * (sides - 1) / 2 * legs));
            std::map<std::pair<int, int>, int> homeAway;
            int rounds = 0;
            for (const Fixture& f : league.Fixtures()) {
                ++homeAway[{f.Teams[0], f.Teams[1]}];
                EXPECT_EQ(f.Status, Fixture::Ready);
                rounds = std::max(rounds, f.Round + 1);
            }
            for (int a = 0; a < sides; ++a) {
                for (int b = a + 1; b < sides; ++b) {
                    const int ab = homeAway[{a, b}];
                    const int ba = homeAway[{b, a}];
                    EXPECT_EQ(ab + ba, legs);
                    if (legs == 2) {
                        EXPECT_EQ(ab, 1);
                    }
                }
            }
            EXPECT_EQ(rounds, ((sides + 1) / 2 * 2 - 1) * legs);
            ExpectNoSideTwiceInARound(league);
        }
    }
}

TEST(CompetitionFixtures, WorldCupHasFourGroupsOfFiveAndFortySevenMatches)
{
    const Competition cup = Make(&WorldCupFormat(), kTeamCount);
    ASSERT_EQ(cup.Fixtures().size(), 47u);
    ASSERT_EQ(cup.Tables().size(), 4u);
    std::set<int> everyone;
    for (const std::vector<int>& group : cup.Tables()) {
        EXPECT_EQ(group.size(), 5u);
        everyone.insert(group.begin(), group.end());
    }
    EXPECT_EQ(everyone.size(), 20u);
    std::map<int, int> perGroup;
    for (std::size_t i = 0; i < 40; ++i) {
        const Fixture& f = cup.Fixtures()[i];
        EXPECT_FALSE(f.KnockOut);
        ++perGroup[f.Table];
        const std::vector<int>& group = cup.Tables()[static_cast<std::size_t>(f.Table)];
        EXPECT_NE(std::find(group.begin(), group.end(), f.Teams[0]), group.end());
        EXPECT_NE(std::find(group.begin(), group.end(), f.Teams[1]), group.end());
        EXPECT_LT(f.Round, 5);
    }
    EXPECT_EQ(perGroup, (std::map<int, int>{{0, 10}, {1, 10}, {2, 10}, {3, 10}}));
    ExpectNoSideTwiceInARound(cup);

    // A1 v B2, B1 v A2, C1 v D2, D1 v C2; the winners of the first two meet, and of the last two.
    const std::array<std::array<Entrant, 2>, 7> bracket{{
        {{{Entrant::GroupPlace, 0, 1}, {Entrant::GroupPlace, 1, 2}}},
        {{{Entrant::GroupPlace, 1, 1}, {Entrant::GroupPlace, 0, 2}}},
        {{{Entrant::GroupPlace, 2, 1}, {Entrant::GroupPlace, 3, 2}}},
        {{{Entrant::GroupPlace, 3, 1}, {Entrant::GroupPlace, 2, 2}}},
        {{{Entrant::WinnerOf, 40, 0}, {Entrant::WinnerOf, 41, 0}}},
        {{{Entrant::WinnerOf, 42, 0}, {Entrant::WinnerOf, 43, 0}}},
        {{{Entrant::WinnerOf, 44, 0}, {Entrant::WinnerOf, 45, 0}}},
    }};
    for (std::size_t i = 0; i < bracket.size(); ++i) {
        const Fixture& f = cup.Fixtures()[40 + i];
        EXPECT_TRUE(f.KnockOut);
        EXPECT_EQ(f.From, bracket[i]) << f.Stage;
        EXPECT_EQ(f.Status, Fixture::Waiting);
    }
    EXPECT_EQ(cup.Fixtures()[46].Stage, "Final");
}

TEST(CompetitionFixtures, CupGivesTheFirstDrawnSidesByesUpToThePowerOfTwo)
{
    for (int sides = 2; sides <= kTeamCount; ++sides) {
        SCOPED_TRACE(::testing::Message() << sides << " sides");
        const Competition cup = Make(&CupFormat(), sides);
        int bracket = 1;
        while (bracket < sides) {
            bracket *= 2;
        }
        const int byes = bracket - sides;
        EXPECT_EQ(cup.Fixtures().size(), static_cast<std::size_t>(sides - 1));
        // The first round: every side without a bye, once.
        std::set<int> firstRound;
        std::vector<int> byeSides;
        for (const Fixture& f : cup.Fixtures()) {
            if (f.Round == 0) {
                firstRound.insert(f.Teams.begin(), f.Teams.end());
                EXPECT_EQ(f.Status, Fixture::Ready);
            }
            for (const Entrant& e : f.From) {
                if (f.Round == 1 && e.From == Entrant::Team) {
                    byeSides.push_back(e.A);
                }
            }
        }
        EXPECT_EQ(firstRound.size(), static_cast<std::size_t>(sides - byes));
        ASSERT_EQ(byeSides.size(), static_cast<std::size_t>(byes));
        for (const int side : byeSides) {
            EXPECT_FALSE(firstRound.contains(side));
        }
        EXPECT_EQ(cup.Fixtures().back().Stage, "Final");
        ExpectNoSideTwiceInARound(cup);
    }
}

TEST(CompetitionFixtures, SeriesAlternatesHomeSides)
{
    const Competition series = Make(&SeriesFormat(), 2, 1, 5);
    ASSERT_EQ(series.Fixtures().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(series.Fixtures()[i].Teams[0], static_cast<int>(i % 2));
        EXPECT_EQ(series.Fixtures()[i].Stage, "Match " + std::to_string(i + 1));
    }
}

TEST(CompetitionFixtures, ConditionsKeepTheConfigurationsRules)
{
    for (std::uint32_t start : {0u, 1234567u, 86399999u}) {
        const Competition league = Competition({&LeagueFormat(), FirstSides(20), 2, 3, {}}, start);
        for (const Fixture& f : league.Fixtures()) {
            if (f.Weather == kSnowy) {
                EXPECT_EQ(f.Season, kWinter);
                EXPECT_FALSE(IsOverseasVenue(f.Venue));
            }
            if (f.Venue == kBarbados) {
                EXPECT_EQ(f.Season, kSummer);
            }
        }
    }
}

TEST(CompetitionSetupChecks, RefusesWhatTheFormatsDoNotAllow)
{
    const std::vector<CompetitionSetup> refused{
        {&WorldCupFormat(), FirstSides(19), 1, 3, {}},
        {&LeagueFormat(), FirstSides(2), 1, 3, {}},
        {&LeagueFormat(), FirstSides(4), 3, 3, {}},
        {&CupFormat(), FirstSides(1), 1, 3, {}},
        {&SeriesFormat(), FirstSides(2), 1, 4, {}},
        {&SeriesFormat(), {3, 3}, 1, 3, {}},
        {&LeagueFormat(), FirstSides(4), 1, 3, {7}},
        {&LeagueFormat(), FirstSides(4), 1, 3, {1, 1}},
    };
    for (const CompetitionSetup& setup : refused) {
        EXPECT_THROW(Competition(setup, 0), Error);
    }
}

SideResult Innings(int runs, int wickets, int balls)
{
    SideResult side;
    side.Runs = runs;
    side.Wickets = wickets;
    side.Balls = balls;
    return side;
}

FixtureResult Score(SideResult home, SideResult away, int firstBat = kHome)
{
    FixtureResult result;
    result.Sides = {home, away};
    result.FirstBat = firstBat;
    return result;
}

// Records the result of the ready fixture between `a` (listed home) and `b`, whichever way
// round the fixture lists them.
void Record(Competition& competition, int a, int b, SideResult ofA, SideResult ofB)
{
    for (std::size_t i = 0; i < competition.Fixtures().size(); ++i) {
        const Fixture& f = competition.Fixtures()[i];
        if (f.Status != Fixture::Ready) {
            continue;
        }
        if (f.Teams[0] == a && f.Teams[1] == b) {
            competition.RecordResult(static_cast<int>(i), Score(ofA, ofB));
            return;
        }
        if (f.Teams[0] == b && f.Teams[1] == a) {
            competition.RecordResult(static_cast<int>(i), Score(ofB, ofA, kAway));
            return;
        }
    }
    FAIL() << "no ready fixture " << a << " v " << b;
}

std::vector<int> Order(const Competition& competition, int table = 0)
{
    std::vector<int> order;
    for (const TableRow& row : Standings(competition, table)) {
        order.push_back(row.Team);
    }
    return order;
}

TEST(CompetitionTable, NetRunRateCountsABowledOutSideAsTenOvers)
{
    Competition league = Make(&LeagueFormat(), 3);
    // 0 makes 120/3 in 80 balls; 1 is bowled out for 90 in 50 balls, counted as 80.
    Record(league, 0, 1, Innings(120, 3, 80), Innings(90, 5, 50));
    // 0 is bowled out for 60 in 40 balls (counted 80); 2 gets there at 61/1 in 30 balls.
    Record(league, 0, 2, Innings(60, 5, 40), Innings(61, 1, 30));

    std::map<int, TableRow> rows;
    for (const TableRow& row : Standings(league, 0)) {
        rows[row.Team] = row;
    }
    // 0: 180 in 20 overs = 9.0 an over; 151 conceded in 10 + 3.75 overs = 10.98181...
    EXPECT_EQ(rows[0].Rate.RunsFor, 180);
    EXPECT_EQ(rows[0].Rate.BallsFaced, 160);
    EXPECT_EQ(rows[0].Rate.RunsAgainst, 151);
    EXPECT_EQ(rows[0].Rate.BallsBowled, 110);
    EXPECT_EQ(NetRunRateText(rows[0].Rate), "-1.982");
    // 1: 90 in 10 overs less 120 in 10 overs.
    EXPECT_EQ(NetRunRateText(rows[1].Rate), "-3.000");
    // 2: 61 in 3.75 overs = 16.2666... less 60 in 10 overs.
    EXPECT_EQ(NetRunRateText(rows[2].Rate), "+10.267");
    EXPECT_EQ(Order(league), (std::vector<int>{2, 0, 1}));  // 2 pts, then 2 on rate, then 0
    EXPECT_EQ(rows[0].Points, 2);
    EXPECT_EQ(rows[0].Won, 1);
    EXPECT_EQ(rows[0].Lost, 1);
}

TEST(CompetitionTable, EachStepOfTheOrderDecides)
{
    const SideResult full = Innings(0, 2, 80);
    const auto runs = [&full](int r) {
        SideResult side = full;
        side.Runs = r;
        return side;
    };
    {
        SCOPED_TRACE("wins before run rate");
        Competition league = Make(&LeagueFormat(), 4);
        Record(league, 0, 2, runs(101), runs(100));  // 0 wins narrowly
        Record(league, 0, 3, runs(50), runs(150));   // and loses heavily
        Record(league, 1, 2, runs(100), runs(100));  // 1 ties twice: as many points, no win
        Record(league, 1, 3, runs(100), runs(100));
        EXPECT_EQ(Order(league), (std::vector<int>{3, 0, 1, 2}));
    }
    {
        SCOPED_TRACE("run rate before the matches among them");
        Competition league = Make(&LeagueFormat(), 4);
        Record(league, 0, 1, runs(100), runs(90));   // 0 beat 1 ...
        Record(league, 1, 2, runs(150), runs(100));  // ... but 1 won by more
        Record(league, 2, 3, runs(100), runs(90));
        Record(league, 3, 0, runs(100), runs(90));
        // All on 2 points from one win; rates: 1 +2.000, 0 and 3 0.000, 2 -2.000. Then 3 beat 0.
        EXPECT_EQ(Order(league), (std::vector<int>{1, 3, 0, 2}));
    }
    for (const bool firstBeatsSecond : {true, false}) {
        SCOPED_TRACE(firstBeatsSecond ? "the match between them: 0 won" : "1 won");
        Competition league = Make(&LeagueFormat(), 4);
        // 0 and 1 end level on points, wins and rate (net 0 runs in 20 overs each).
        Record(league, 0, 1, runs(firstBeatsSecond ? 110 : 100),
               runs(firstBeatsSecond ? 100 : 110));
        Record(league, 2, 0, runs(firstBeatsSecond ? 110 : 100),
               runs(firstBeatsSecond ? 100 : 110));
        Record(league, 1, 3, runs(firstBeatsSecond ? 110 : 100),
               runs(firstBeatsSecond ? 100 : 110));
        const std::vector<int> order = Order(league);
        const auto place = [&order](int team) {
            return std::find(order.begin(), order.end(), team) - order.begin();
        };
        EXPECT_EQ(place(0) < place(1), firstBeatsSecond);
    }
    {
        SCOPED_TRACE("run rate among them");
        Competition league = Make(&LeagueFormat(), 4);
        // 0, 1 and 2 beat one another in a ring and all beat 3: each 4 points, net +30 runs in
        // 30 overs. Among themselves 0 is +20, 2 is 0 and 1 is -20.
        Record(league, 0, 1, runs(130), runs(100));
        Record(league, 1, 2, runs(110), runs(100));
        Record(league, 2, 0, runs(110), runs(100));
        Record(league, 0, 3, runs(110), runs(100));
        Record(league, 1, 3, runs(150), runs(100));
        Record(league, 2, 3, runs(130), runs(100));
        const std::vector<TableRow> rows = Standings(league, 0);
        EXPECT_EQ(NetRunRateText(rows[0].Rate), "+1.000");
        EXPECT_EQ(NetRunRateText(rows[2].Rate), "+1.000");
        EXPECT_EQ(Order(league), (std::vector<int>{0, 2, 1, 3}));
    }
    {
        SCOPED_TRACE("lots");
        const Competition league = Make(&LeagueFormat(), 6);
        EXPECT_EQ(Order(league), league.Lots());
        EXPECT_NE(league.Lots(), FirstSides(6));  // drawn, not the order given
    }
}

TEST(CompetitionKnockOut, ATieGoesToFewerWicketsThenToABowlOut)
{
    Competition cup = Make(&CupFormat(), 2);
    const Fixture& final = cup.Fixtures()[0];
    const int home = final.Teams[0];
    cup.RecordResult(0, Score(Innings(100, 4, 80), Innings(100, 3, 80)));
    EXPECT_EQ(cup.Fixtures()[0].Result.Winner, kAway);
    EXPECT_EQ(cup.Champion(), cup.Fixtures()[0].Teams[1]);
    EXPECT_EQ(cup.Fixtures()[0].Result.Decider,
              std::string(TeamList[static_cast<std::size_t>(cup.Fixtures()[0].Teams[1])]) +
                  " won on fewer wickets lost");
    EXPECT_NE(cup.ResultLine(0).find("tied with"), std::string::npos);
    EXPECT_NE(cup.ResultLine(0).find("won on fewer wickets lost"), std::string::npos);

    std::set<std::string> deciders;
    for (std::uint32_t start = 0; start < 20; ++start) {
        Competition drawn = Make(&CupFormat(), 2, 1, 3, start * 997);
        drawn.RecordResult(0, Score(Innings(100, 5, 60), Innings(100, 5, 70)));
        const FixtureResult& result = drawn.Fixtures()[0].Result;
        ASSERT_GE(result.Winner, 0);
        int won = -1;
        int lost = -1;
        const std::string winner(
            TeamList[static_cast<std::size_t>(drawn.Fixtures()[0].Teams[result.Winner])]);
        ASSERT_EQ(std::sscanf(result.Decider.c_str(), (winner + " won the bowl-out %d-%d").c_str(),
                              &won, &lost),
                  2)
            << result.Decider;
        EXPECT_GT(won, lost);
        deciders.insert(result.Decider + std::to_string(result.Winner));
        // The same clock, the same bowl-out.
        Competition again = Make(&CupFormat(), 2, 1, 3, start * 997);
        again.RecordResult(0, Score(Innings(100, 5, 60), Innings(100, 5, 70)));
        EXPECT_EQ(again.Fixtures()[0].Result, result);
    }
    EXPECT_GT(deciders.size(), 3u);  // the clock decides, not a fixed rule
    (void)home;
}

TEST(CompetitionSeries, EndsWhenUncaughtAndHalvesATie)
{
    struct Case {
        int BestOf;
        std::vector<int> Winners;  // of matches in order: 0, 1 or -1 for a tie
        std::array<int, 2> Halves;
        std::size_t Played;
        std::optional<int> Champion;
    };
    const std::vector<Case> cases{
        {3, {0, 0}, {4, 0}, 2, 0},
        {3, {0, -1, 1}, {3, 3}, 3, std::nullopt},
        {3, {-1, -1, -1}, {3, 3}, 3, std::nullopt},
        {5, {1, -1, 1, 1}, {1, 7}, 4, 1},
        {7, {0, 1, 0, 1, 0, 1, 0}, {8, 6}, 7, 0},
    };
    for (const Case& c : cases) {
        Competition series = Make(&SeriesFormat(), 2, 1, c.BestOf);
        for (std::size_t i = 0; i < c.Winners.size(); ++i) {
            const Fixture& f = series.Fixtures()[i];
            ASSERT_EQ(f.Status, Fixture::Ready);
            SideResult of0 = Innings(100, 2, 80);
            SideResult of1 = Innings(c.Winners[i] == 0 ? 90 : c.Winners[i] == 1 ? 110 : 100, 2, 80);
            const bool zeroAtHome = f.Teams[0] == 0;
            series.RecordResult(static_cast<int>(i),
                                zeroAtHome ? Score(of0, of1) : Score(of1, of0));
        }
        EXPECT_EQ(series.SeriesHalves(), c.Halves);
        EXPECT_TRUE(series.Finished());
        EXPECT_EQ(series.Champion(), c.Champion);
        const auto played =
            std::count_if(series.Fixtures().begin(), series.Fixtures().end(),
                          [](const Fixture& f) { return f.Status == Fixture::Played; });
        EXPECT_EQ(static_cast<std::size_t>(played), c.Played);
    }
}

// Plays every fixture without a window, round by round, as the game moves on.
void PlayOut(Competition& competition)
{
    for (std::vector<int> round = competition.CurrentRound(); !round.empty();
         round = competition.CurrentRound()) {
        for (const int fixture : round) {
            SimulateFixture(competition, fixture, ShippedSquads());
        }
    }
}

TEST(CompetitionPlay, EveryFormatPlaysToTheEndAndReplaysFromItsStart)
{
    struct Case {
        const CompetitionFormat* Format;
        int Sides;
        int Legs;
        int BestOf;
        std::size_t Played;  // 0: as many as the series needed
    };
    for (const Case& c : {Case{&WorldCupFormat(), 20, 1, 3, 47}, Case{&LeagueFormat(), 5, 2, 3, 20},
                          Case{&CupFormat(), 11, 1, 3, 10}, Case{&SeriesFormat(), 2, 1, 7, 0}}) {
        SCOPED_TRACE(std::string(c.Format->Rules().Name));
        Competition first = Make(c.Format, c.Sides, c.Legs, c.BestOf, 3600000);
        PlayOut(first);
        EXPECT_TRUE(first.Finished());
        const auto played = static_cast<std::size_t>(
            std::count_if(first.Fixtures().begin(), first.Fixtures().end(),
                          [](const Fixture& f) { return f.Status == Fixture::Played; }));
        if (c.Played != 0) {
            EXPECT_EQ(played, c.Played);
            EXPECT_TRUE(first.Champion().has_value());
        }
        Competition again = Make(c.Format, c.Sides, c.Legs, c.BestOf, 3600000);
        PlayOut(again);
        EXPECT_EQ(CompetitionText(again), CompetitionText(first));
        Competition other = Make(c.Format, c.Sides, c.Legs, c.BestOf, 3600001);
        PlayOut(other);
        EXPECT_NE(CompetitionText(other), CompetitionText(first));
    }
}

TEST(CompetitionPlay, SimulatedMatchesSpreadLikePlayedOnes)
{
    // Matches played in a burst would all replay one millisecond's draws without the stepping
    // clock; with it, a league's totals differ from match to match.
    Competition league = Make(&LeagueFormat(), 6);
    PlayOut(league);
    std::set<std::pair<int, int>> totals;
    for (const Fixture& f : league.Fixtures()) {
        totals.insert({f.Result.Sides[0].Runs, f.Result.Sides[1].Runs});
        EXPECT_NE(f.Venue * 100 + f.Weather * 10 + f.Season, -1);
    }
    EXPECT_GT(totals.size(), 10u);
}

TEST(CompetitionFile, SavesLoadsAndSavesAgainByteForByte)
{
    for (const CompetitionFormat* format : {&WorldCupFormat(), &CupFormat(), &SeriesFormat()}) {
        Competition competition = Make(format, format == &SeriesFormat() ? 2 : 20);
        // Part-way: the first round played, the rest waiting.
        for (const int fixture : competition.CurrentRound()) {
            SimulateFixture(competition, fixture, ShippedSquads());
        }
        const std::string text = CompetitionText(competition);
        EXPECT_EQ(text.substr(0, 27), "Tidewick 2002 competition\r\n");
        const Competition loaded = ParseCompetition(text);
        EXPECT_EQ(CompetitionText(loaded), text);
        EXPECT_EQ(loaded.Fixtures(), competition.Fixtures());
        EXPECT_EQ(loaded.Clock(), competition.Clock());
        // Going on from the loaded copy is going on from the original.
        Competition a = competition;
        Competition b = loaded;
        PlayOut(a);
        PlayOut(b);
        EXPECT_EQ(CompetitionText(a), CompetitionText(b));
    }
}

TEST(CompetitionFile, ADamagedFileIsKeptAsABackupAndNamed)
{
    testing::ScratchDir dir;
    const std::filesystem::path file = dir.Path() / "competition.cfg";
    EXPECT_FALSE(LoadCompetition(file).has_value());

    const Competition league = Make(&LeagueFormat(), 4);
    SaveCompetition(file, league);
    ASSERT_TRUE(LoadCompetition(file).has_value());
    EXPECT_EQ(CompetitionText(*LoadCompetition(file)), CompetitionText(league));

    std::string text = CompetitionText(league);
    const std::vector<std::pair<std::string, std::string>> damage{
        {"format league", "format hockey"},
        {"fixtures 6", "fixtures 7"},
        {"legs 1", "legs x"},
        {"sides 4 0 1 2 3", "sides 4 0 1 2 2"},
    };
    for (const auto& [from, to] : damage) {
        SCOPED_TRACE(to);
        std::string damaged = text;
        ASSERT_NE(damaged.find(from), std::string::npos);
        damaged.replace(damaged.find(from), from.size(), to);
        dir.Write("competition.cfg", damaged);
        try {
            LoadCompetition(file);
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            EXPECT_NE(e.Message().find(file.string()), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("competition.cfg.bak"), std::string::npos);
            EXPECT_NE(e.Message().find("line "), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(file));
        std::ifstream kept(dir.Path() / "competition.cfg.bak", std::ios::binary);
        std::stringstream bytes;
        bytes << kept.rdbuf();
        EXPECT_EQ(bytes.str(), damaged);
    }
    // A text cut short anywhere before its last line end is refused, never half read.
    for (std::size_t cut = 0; cut + 2 < text.size(); cut += 7) {
        EXPECT_THROW(ParseCompetition(text.substr(0, cut)), Error) << cut;
    }

    SaveCompetition(file, league);
    KeepCompetitionAsBackup(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "competition.cfg.bak"));
}

TEST(CompetitionDraw, RedrawChangesTheGroupsUntilTheFirstMatch)
{
    Competition cup = Make(&WorldCupFormat(), 20);
    const auto groups = cup.Tables();
    cup.Redraw();
    EXPECT_NE(cup.Tables(), groups);
    SimulateFixture(cup, cup.CurrentRound().front(), ShippedSquads());
    EXPECT_THROW(cup.Redraw(), Error);
}

}  // namespace
}  // namespace tidewick

namespace tidewick {
namespace {

TEST(CompetitionLeaders, AddUpOverTheCompetitionAndKeepTheBestInAMatch)
{
    Competition league = Make(&LeagueFormat(), 3);
    SideResult a = Innings(150, 2, 80);
    a.BatRuns = {100, 50, 0, 0, 0};
    a.BowlBalls = {24, 24, 0};
    a.BowlRuns = {20, 30, 0};
    a.BowlWickets = {3, 2, 0};
    SideResult b = Innings(50, 5, 48);
    b.BatRuns = {10, 10, 10, 10, 10};
    b.BowlBalls = {30, 30, 20};
    b.BowlRuns = {50, 60, 40};
    b.BowlWickets = {1, 1, 0};
    Record(league, 0, 1, a, b);
    SideResult c = Innings(90, 5, 60);
    c.BatRuns = {0, 80, 5, 5, 0};
    c.BowlBalls = {27, 27, 26};
    c.BowlRuns = {40, 40, 39};
    c.BowlWickets = {0, 0, 1};
    SideResult d = a;
    d.Runs = 120;
    d.BatRuns = {70, 50, 0, 0, 0};
    d.BowlRuns = {10, 30, 0};
    d.BowlWickets = {3, 2, 0};
    Record(league, 0, 2, d, c);
    const std::string text = LeadersText(league, [](int team, int player) {
        return "P" + std::to_string(team) + "." + std::to_string(player);
    });
    // Player 1 of Australia: 100 + 70; player 2 of Australia: 50 + 50; Canada's 2: 80. Australia's
    // player 3 took 3 + 3 wickets; his 3 for 10 beats 3 for 20.
    EXPECT_EQ(text.substr(0, text.find("Most wickets")),
              "Most runs\n  P0.1 (Australia) 170\n  P0.2 (Australia) 100\n  P2.2 (Canada) 80\n"
              "  P1.1 (Bangladesh) 10\n  P1.2 (Bangladesh) 10\n");
    EXPECT_NE(text.find("Most wickets\n  P0.3 (Australia) 6\n  P0.4 (Australia) 4\n"),
              std::string::npos);
    EXPECT_NE(text.find("Highest total\n  Australia 150/2 against Bangladesh\n"),
              std::string::npos);
    EXPECT_NE(text.find("Best bowling\n  P0.3 (Australia) 3/10 against Canada\n"),
              std::string::npos);
}

}  // namespace
}  // namespace tidewick

namespace tidewick {
namespace {

TEST(CompetitionFormats, EachFormatSaysWhatItTakesAndHowItIsShown)
{
    const struct {
        const CompetitionFormat* Format;
        bool Legs, BestOf, EverySide, Redrawable, EveryResult;
        int DefaultSides;
    } cases[] = {
        {&WorldCupFormat(), false, false, true, true, false, 20},
        {&LeagueFormat(), true, false, false, false, false, 20},
        {&CupFormat(), false, false, false, true, false, 20},
        {&SeriesFormat(), false, true, false, false, true, 2},
    };
    for (const auto& c : cases) {
        const FormatRules& rules = c.Format->Rules();
        EXPECT_EQ(rules.TakesLegs, c.Legs) << rules.Name;
        EXPECT_EQ(rules.TakesBestOf, c.BestOf) << rules.Name;
        EXPECT_EQ(rules.EverySide, c.EverySide) << rules.Name;
        EXPECT_EQ(rules.Redrawable, c.Redrawable) << rules.Name;
        EXPECT_EQ(rules.ListsEveryResult, c.EveryResult) << rules.Name;
        EXPECT_EQ(rules.DefaultSides, c.DefaultSides) << rules.Name;
        // The sides it starts with when none are chosen make one.
        EXPECT_GE(rules.DefaultSides, rules.MinSides) << rules.Name;
        EXPECT_LE(rules.DefaultSides, rules.MaxSides) << rules.Name;
    }
}

// The lists the format box's description and the simulator's refusal give, in words.
TEST(CompetitionFormats, TheListsNameEveryFormatInItsOrder)
{
    EXPECT_EQ(FormatNamesList(), "World Cup, League, Knock-out Cup or Series");
    EXPECT_EQ(FormatKeysList(), "world-cup, league, cup or series");
}

TEST(CompetitionFormats, ASeriesScoreCountsATieAsHalfAWinToEach)
{
    Competition series({&SeriesFormat(), {4, 0}, 1, 5, {}}, 1000);
    EXPECT_EQ(series.Format().ScoreLine(series), "Series: England 0, Australia 0");
    FixtureResult tie;
    tie.Sides[0].Runs = 100;
    tie.Sides[1].Runs = 100;
    tie.Winner = -1;
    series.RecordResult(series.CurrentRound().front(), tie);
    EXPECT_EQ(series.Format().ScoreLine(series), "Series: England 0.5, Australia 0.5");
    FixtureResult englandWin = tie;
    englandWin.Sides[0].Runs = 120;
    englandWin.Winner = 0;
    series.RecordResult(series.CurrentRound().front(), englandWin);
    // The second match is won by its home side, the fixture's first.
    const Fixture& second = series.Fixtures()[1];
    const bool englandHome = second.Teams[0] == 4;
    EXPECT_EQ(series.Format().ScoreLine(series), englandHome
                                                     ? "Series: England 1.5, Australia 0.5"
                                                     : "Series: England 0.5, Australia 1.5");
    const Competition cup({&CupFormat(), {0, 1}, 1, 3, {}}, 0);
    EXPECT_EQ(cup.Format().ScoreLine(cup), "");
}

}  // namespace
}  // namespace tidewick
