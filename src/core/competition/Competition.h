#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Random.h"
#include "core/competition/CompetitionFormat.h"
#include "core/competition/formats/BuiltInFormats.h"
#include "core/engine/Match.h"

namespace tidewick {

// A tied knock-out match that the wickets do not settle goes to a bowl-out: five balls a side at
// a single stump, each hitting one time in three, then one a side until one hits and one misses.
inline constexpr int kBowlOutBalls = 5;
inline constexpr int kBowlOutOdds = 3;

// Where a knock-out side comes from.
struct Entrant {
    enum Kind : int { Team = 0, GroupPlace = 1, WinnerOf = 2 };
    Kind From = Team;
    int A = -1;  // the side's place in the list; the group; the earlier fixture
    int B = 0;   // the place in the group

    friend bool operator==(const Entrant&, const Entrant&) = default;
};

// One side's part in a finished match, with what the leaders' lists need.
struct SideResult {
    int Runs = 0;
    int Wickets = 0;
    int Balls = 0;
    std::array<int, kPlayers> BatRuns{};
    std::array<int, kPlayers> BatFaced{};
    std::array<int, 3> BowlBalls{};  // players 3, 4, 5
    std::array<int, 3> BowlRuns{};
    std::array<int, 3> BowlWickets{};

    friend bool operator==(const SideResult&, const SideResult&) = default;
};

struct FixtureResult {
    std::array<SideResult, 2> Sides;  // the fixture's home side first
    int FirstBat = kHome;             // which of them batted first
    // -1 when the match is tied and stands tied; a knock-out tie always has a winner.
    int Winner = -1;
    std::string Decider;  // how a tied knock-out match was settled, shown in the result line

    friend bool operator==(const FixtureResult&, const FixtureResult&) = default;
};

struct Fixture {
    enum State : int { Waiting = 0, Ready = 1, Played = 2, Unneeded = 3 };
    int Round = 0;
    std::string Stage;  // "Group A", "Quarter-final 2", "Final", "Match 3"...
    int Table = -1;     // the group or league table it counts in; -1 for a knock-out tie
    bool KnockOut = false;
    std::array<Entrant, 2> From;
    std::array<int, 2> Teams{-1, -1};  // home, away, once known
    int Venue = 0;
    int Weather = 0;
    int Season = 0;
    State Status = Waiting;
    FixtureResult Result;

    friend bool operator==(const Fixture&, const Fixture&) = default;
};

// What a new competition is made of.
struct CompetitionSetup {
    const CompetitionFormat* Format = &WorldCupFormat();  // one of Formats()
    std::vector<int> Sides;        // places in the list; all twenty for the World Cup
    int Legs = 1;                  // league: once or twice (home and away)
    int BestOf = 3;                // series: 3, 5 or 7
    std::vector<int> PlayerSides;  // none, one or two sides steered by people
};

// The competition's own time and draws. Every draw it makes and every match it simulates reads
// this clock, which steps as a played match's clock would, so a competition replays byte for
// byte from its start value.
struct CompetitionClock {
    std::uint32_t StartMs = 0;
    std::uint32_t Ms = 0;
    std::uint32_t Seed = 0;
    std::uint64_t Jitter = 0;

    static constexpr std::uint32_t kPressMs = 3600;
    static constexpr std::uint32_t kJitterMs = 997;
    // A press of a person at the keyboard: 3.6 s and up to a second more, the extra drawn apart
    // from the game's generator so that its draws stay untouched.
    std::uint32_t NextGap();

    friend bool operator==(const CompetitionClock&, const CompetitionClock&) = default;
};

class Competition {
public:
    Competition() = default;
    // Checks the setup (a tidewick::Error in the game's words when it cannot stand), draws the
    // groups or the cup, the lots and every fixture's conditions from a clock started at
    // `startMs`.
    Competition(const CompetitionSetup& setup, std::uint32_t startMs);

    // The World Cup's groups or the cup's order drawn again, before the first match only.
    void Redraw();
    bool Started() const;

    const CompetitionSetup& Setup() const { return setup_; }
    const CompetitionFormat& Format() const { return *setup_.Format; }
    const FormatRules& Rules() const { return setup_.Format->Rules(); }
    const std::vector<Fixture>& Fixtures() const { return fixtures_; }
    const std::vector<std::vector<int>>& Tables() const { return tables_; }
    std::string TableName(int table) const;
    const std::vector<int>& Lots() const { return lots_; }
    CompetitionClock& Clock() { return clock_; }
    const CompetitionClock& Clock() const { return clock_; }

    // The fixtures still to play in the earliest round that has any; empty once it is over.
    std::vector<int> CurrentRound() const;
    bool Finished() const;
    // The champion; none while it goes on or when a series ends level.
    std::optional<int> Champion() const;
    bool IsPlayerSide(int team) const;
    bool IsPlayerFixture(int fixture) const;

    // A finished match of a ready fixture. A tied knock-out match is decided here (the decider
    // draws from the competition's clock), then the ties that now know their sides are drawn and
    // a series that can no longer be caught is closed.
    void RecordResult(int fixture, FixtureResult result);

    // "World Cup - Quarter-final 2"
    std::string Heading(int fixture) const;
    // "India 143/3 (10.0) beat Kenya 120/5 (10.0) by 23 runs"
    std::string ResultLine(int fixture) const;
    // The score between two sides, in halves of a win: a tie is half a win to each.
    std::array<int, 2> SeriesHalves() const;

    // For the file.
    struct Parts {
        CompetitionSetup Setup;
        std::vector<std::vector<int>> Tables;
        std::vector<int> Lots;
        CompetitionClock Clock;
        std::vector<Fixture> Fixtures;
    };
    Parts Save() const { return {setup_, tables_, lots_, clock_, fixtures_}; }
    static Competition Restore(Parts parts);

private:
    void Draw();
    void ResolveReady();
    std::optional<int> EntrantTeam(const Entrant& entrant) const;
    bool TableComplete(int table) const;
    void DrawConditions(Fixture& fixture);
    void DecideTie(Fixture& fixture);
    std::vector<int> Shuffled(std::vector<int> sides);
    template <typename Draws>
    void WithRandom(Draws draws);
    void StepClock();

    CompetitionSetup setup_;
    std::vector<std::vector<int>> tables_;  // the sides of each group or the league
    std::vector<int> lots_;                 // the last word in every table, drawn at the start
    CompetitionClock clock_;
    std::vector<Fixture> fixtures_;
};

// Whether the match in the window has been played to its result, not left part-way: only such a
// match counts in a competition.
bool MatchFinished(const Match& match);

// The leaders of the competition so far, as lines of text: most runs, most wickets, the highest
// total and the best bowling in a match. `playerName` gives a player's name from his side's
// place in the list and his number.
std::string LeadersText(const Competition& competition,
                        const std::function<std::string(int team, int player)>& playerName);

// The figures of a finished match as the fixture lists its sides: `matchHome` is the fixture
// side (kHome or kAway) that had the home side of the match window.
FixtureResult ResultOfMatch(const Match& match, int matchHome);

}  // namespace tidewick
