#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/engine/Match.h"
#include "core/report/LeagueTable.h"
#include "core/report/PlayerStats.h"
#include "core/report/WatchedMatches.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"
#include "sim/LookAhead.h"
#include "sim/SimSettings.h"

namespace tidewick::sim {

struct SimTotals {
    std::uint64_t Matches = 0;
    std::uint64_t Balls = 0;
    std::uint64_t HomeWins = 0;
    std::uint64_t AwayWins = 0;
    std::uint64_t Ties = 0;
    std::int64_t FirstInningsRuns = 0;
    std::int64_t FirstInningsBalls = 0;
    std::int64_t SecondInningsRuns = 0;
    std::int64_t SecondInningsBalls = 0;
};

// The watched matches of one run and what the run reports of them: the summary, every player's
// figures and the league table.
class Simulator {
public:
    // `log`, when given, receives one line per press.
    Simulator(const SimSettings& settings, std::uint32_t firstPressMs, std::FILE* log);

    // One match of the configured sides; a squad file that fails raises its Error.
    void PlayMatch();
    // One match of the sides at these places in the list.
    void PlayMatch(int homeTeam, int awayTeam);
    // The last match goes to the records, the history and the rest (MatchSession::Complete).
    void CompleteLast(const MatchOutlets& outlets) { matches_.CompleteLast(outlets); }

    const SimTotals& Totals() const { return totals_; }
    const PlayerStats& Players() const { return players_; }
    // Every side's results, league or not: the summary's lines are read from it.
    const LeagueTable& League() const { return league_; }
    // The match as its window stands after the last ball.
    const Match& LastMatch() const { return matches_.LastMatch(); }

private:
    void Tally();

    bool playerStats_;
    // Read once: the game reads the files at every match start, and a long run would spend much
    // of its time doing so.
    SquadSnapshot squads_;
    // Only when asked for: without it a run starts no threads.
    std::unique_ptr<LookAhead> lookAhead_;
    WatchedMatches matches_;
    SimTotals totals_;
    PlayerStats players_;
    LeagueTable league_;
};

}  // namespace tidewick::sim
