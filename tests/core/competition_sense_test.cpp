#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/common/Error.h"
#include "core/competition/Competition.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/CompetitionSense.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/SquadFile.h"

namespace tidewick {
namespace {

std::vector<int> FirstSides(int count)
{
    std::vector<int> sides;
    for (int i = 0; i < count; ++i) {
        sides.push_back(i);
    }
    return sides;
}

Competition Make(const CompetitionFormat* format, int sides, int legs = 1, int bestOf = 3)
{
    return Competition({format, FirstSides(sides), legs, bestOf, {}}, 43200000);
}

SideResult Innings(int runs, int wickets, int balls)
{
    SideResult side;
    side.Runs = runs;
    side.Wickets = wickets;
    side.Balls = balls;
    return side;
}

// A result as a finished match gives it: the side batting first (the home side) uses its
// eighty balls; the side batting second passes the total early or bats its innings out.
FixtureResult Result(int home, int away)
{
    FixtureResult result;
    result.FirstBat = kHome;
    result.Sides = {Innings(home, 3, 80),
                    away > home ? Innings(away, 2, 61) : Innings(away, 5, 72)};
    return result;
}

std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.Message();
    }
    return "no error";
}

// What the file says of a competition once `mend` has been done to its parts.
std::string Loaded(const Competition& competition,
                   const std::function<void(Competition::Parts&)>& mend)
{
    Competition::Parts parts = competition.Save();
    mend(parts);
    const std::string text = CompetitionText(Competition::Restore(std::move(parts)));
    return ErrorOf([&] { ParseCompetition(text); });
}

// A World Cup's file, nothing played: fifteen lines of setup (four of them its groups), then a
// line for each of the 47 fixtures, fixture k on line 15 + k. Its 40 group matches come eight a
// round in rounds 1 to 5, then the quarter-finals (41-44), semi-finals (45, 46) and the final.
TEST(CompetitionSense, AWorldCupThatContradictsItselfIsRefusedNamingTheLine)
{
    const Competition cup = Make(&WorldCupFormat(), 20);
    struct Case {
        const char* What;
        std::function<void(Competition::Parts&)> Mend;
        std::string Error;
    };
    const std::vector<Case> cases{
        {"a group match moved from round 4 to round 8",
         [](Competition::Parts& p) { p.Fixtures[24].Round = 7; },
         "line 56: fixture 41: round 6 comes before the matches that decide its sides"},
        {"a round beyond the fixtures", [](Competition::Parts& p) { p.Fixtures[3].Round = 900; },
         "line 19: fixture 4: round 901 is beyond the fixtures"},
        {"a side meeting itself",
         [](Competition::Parts& p) {
             p.Fixtures[0].From[1] = p.Fixtures[0].From[0];
             p.Fixtures[0].Teams[1] = p.Fixtures[0].Teams[0];
         },
         "line 16: fixture 1: a side meets itself"},
        {"sides that are not the fixture's",
         [](Competition::Parts& p) { std::swap(p.Fixtures[2].Teams[0], p.Fixtures[2].Teams[1]); },
         "line 18: fixture 3: the sides are not the ones its places give"},
        {"a match waiting for sides it has",
         [](Competition::Parts& p) {
             p.Fixtures[5].Status = Fixture::Waiting;
             p.Fixtures[5].Teams = {-1, -1};
         },
         "line 21: fixture 6: waits for sides that are already known"},
        {"a fixture lost", [](Competition::Parts& p) { p.Fixtures.pop_back(); },
         "line 15: a World Cup of these sides has 47 fixtures, not 46"},
        {"a quarter-final's winner fed twice",
         [](Competition::Parts& p) { p.Fixtures[45].From[0] = p.Fixtures[44].From[0]; },
         "line 61: fixture 46: a side that already has its place in another tie"},
        {"a side moved into a second group",
         [](Competition::Parts& p) { p.Tables[1][0] = p.Tables[0][0]; },
         "line 8: the tables do not share out the sides of a World Cup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Loaded(cup, c.Mend), c.Error);
    }
}

// The first match played: it takes five lines (fixture, result, two sides, decider), so fixture
// k > 1 stands on line 19 + k.
TEST(CompetitionSense, AResultTheScoresContradictIsRefused)
{
    Competition cup = Make(&WorldCupFormat(), 20);
    cup.RecordResult(0, Result(150, 120));
    struct Case {
        const char* What;
        std::function<void(Competition::Parts&)> Mend;
        std::string Error;
    };
    const std::vector<Case> cases{
        {"the loser named the winner",
         [](Competition::Parts& p) { p.Fixtures[0].Result.Winner = kAway; },
         "line 16: fixture 1: the winner is not the one the scores give"},
        {"a tie given a winner",
         [](Competition::Parts& p) {
             p.Fixtures[0].Result.Sides[1] = Innings(150, 5, 80);
             p.Fixtures[0].Result.Winner = kHome;
         },
         "line 16: fixture 1: the winner is not the one the scores give"},
        {"a side that never batted",
         [](Competition::Parts& p) { p.Fixtures[0].Result.Sides[1].Balls = 0; },
         "line 16: fixture 1: a result in which a side never batted"},
        {"a chase stopped short",
         [](Competition::Parts& p) { p.Fixtures[0].Result.Sides[1] = Innings(120, 2, 40); },
         "line 16: fixture 1: the side batting second stopped with balls and wickets left"},
        {"a match of round 2 played before round 1 is over",
         [](Competition::Parts& p) {
             p.Fixtures[8].Status = Fixture::Played;
             p.Fixtures[8].Result = Result(100, 90);
             p.Fixtures[8].Result.Winner = kHome;
         },
         "line 28: fixture 9: played before fixture 2 of an earlier round"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Loaded(cup, c.Mend), c.Error);
    }
}

// A cup of two is its final alone, on line 12 (eleven lines of setup, no tables); a series of
// three has its one table on line 9 and its matches from line 13, five lines to a played one.
TEST(CompetitionSense, KnockOutTiesAndSeriesCloseOnlyAsPlayWouldCloseThem)
{
    Competition final = Make(&CupFormat(), 2);
    FixtureResult tie = Result(100, 100);
    final.RecordResult(0, tie);  // tied on five wickets to three: the home side goes through
    ASSERT_EQ(final.Fixtures()[0].Result.Winner, kHome);
    EXPECT_EQ(Loaded(final, [](Competition::Parts&) {}), "no error");
    EXPECT_EQ(Loaded(final, [](Competition::Parts& p) { p.Fixtures[0].Result.Decider.clear(); }),
              "line 12: fixture 1: the winner is not the one the scores give");
    EXPECT_EQ(Loaded(final, [](Competition::Parts& p) { p.Fixtures[0].Result.Winner = kAway; }),
              "line 12: fixture 1: the winner is not the one the scores give");

    const Competition series = Make(&SeriesFormat(), 2);
    EXPECT_EQ(
        Loaded(series, [](Competition::Parts& p) { p.Fixtures[2].Status = Fixture::Unneeded; }),
        "line 15: fixture 3: the series is closed before it is decided");
    Competition won = Make(&SeriesFormat(), 2);
    won.RecordResult(0, Result(150, 100));
    won.RecordResult(1, Result(100, 150));  // side 0 bats second here and wins again
    ASSERT_EQ(won.Fixtures()[2].Status, Fixture::Unneeded);
    EXPECT_EQ(Loaded(won, [](Competition::Parts& p) { p.Fixtures[2].Status = Fixture::Ready; }),
              "line 23: fixture 3: the series goes on after it is decided");
}

// Plays every ready fixture with results of every kind (wins both ways, ties), reading the file
// back after each one: every state play reaches is one the file accepts.
void PlayOutReadingBack(Competition& competition, int seed)
{
    int step = seed;
    for (std::vector<int> round = competition.CurrentRound(); !round.empty();
         round = competition.CurrentRound()) {
        for (const int fixture : round) {
            const int kind = step++ % 3;
            competition.RecordResult(fixture, kind == 0   ? Result(140, 120)
                                              : kind == 1 ? Result(110, 130)
                                                          : Result(125, 125));
            const std::string text = CompetitionText(competition);
            ASSERT_EQ(ErrorOf([&] { ParseCompetition(text); }), "no error")
                << "after fixture " << fixture + 1;
        }
    }
}

TEST(CompetitionSense, EveryStatePlayReachesIsAccepted)
{
    struct Case {
        const CompetitionFormat* Format;
        int Sides;
        int Legs;
        int BestOf;
    };
    for (const Case& c :
         {Case{&WorldCupFormat(), 20, 1, 3}, Case{&LeagueFormat(), 5, 1, 3},
          Case{&LeagueFormat(), 6, 2, 3}, Case{&CupFormat(), 2, 1, 3}, Case{&CupFormat(), 11, 1, 3},
          Case{&CupFormat(), 20, 1, 3}, Case{&SeriesFormat(), 2, 1, 7}}) {
        for (int seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(::testing::Message()
                         << c.Format->Rules().Name << " of " << c.Sides << ", seed " << seed);
            Competition competition = Make(c.Format, c.Sides, c.Legs, c.BestOf);
            EXPECT_EQ(ErrorOf([&] { ParseCompetition(CompetitionText(competition)); }), "no error");
            PlayOutReadingBack(competition, seed);
            EXPECT_TRUE(competition.Finished());
        }
    }
}

// The same with the matches simulated ball by ball, as the game and the simulator play them.
TEST(CompetitionSense, SimulatedMatchesGiveResultsTheFileAccepts)
{
    const SquadSnapshot squads(std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets" / "squads");
    Competition cup = Make(&CupFormat(), 8);
    for (std::vector<int> round = cup.CurrentRound(); !round.empty(); round = cup.CurrentRound()) {
        for (const int fixture : round) {
            SimulateFixture(cup, fixture, squads);
            EXPECT_EQ(ErrorOf([&] { ParseCompetition(CompetitionText(cup)); }), "no error");
        }
    }
    EXPECT_TRUE(cup.Champion().has_value());
}

}  // namespace
}  // namespace tidewick
