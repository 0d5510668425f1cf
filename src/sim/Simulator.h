#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "common/Random.h"
#include "engine/Match.h"
#include "setup/FixedLists.h"
#include "setup/FriendlyConfiguration.h"
#include "setup/Options.h"
#include "setup/SquadFile.h"
#include "setup/TossState.h"
#include "sim/SimSettings.h"

namespace tidewick::sim {

struct TeamTally {
    std::uint64_t Played = 0;
    std::uint64_t Won = 0;
    std::uint64_t Tied = 0;
};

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
    std::array<TeamTally, kTeamCount> Teams{};
};

// Plays matches the way the game does when the user watches: the configuration is handed on,
// the match window opens (match start), and "&Next Ball" is pressed until the match is decided.
// Time is a scripted clock that moves on by a fixed step after every press.
class Simulator {
public:
    // `log`, when given, receives one line per press.
    Simulator(const SimSettings& settings, std::uint32_t firstPressMs, std::FILE* log);

    // One match; a squad file that fails raises its Error.
    void PlayMatch();

    const SimTotals& Totals() const { return totals_; }
    // The match as its window stands after the last ball.
    const Match& LastMatch() const { return match_; }

private:
    void ConfigureMatch();
    void PressUntilDecided();
    void LogPress();
    void Tally();
    std::uint32_t NextPressGap();

    const SimSettings& settings_;
    std::FILE* log_;
    // Read once: the game reads the files at every match start, and a long run would spend much
    // of its time doing so.
    SquadSnapshot squads_;
    ScriptedClock clock_;
    Random random_{clock_};
    Options options_;
    FriendlyConfiguration configuration_;
    TossState toss_;
    Match match_;
    SimTotals totals_;
    std::uint64_t jitterState_;
};

}  // namespace tidewick::sim
