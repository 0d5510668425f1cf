#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/report/PlayerStats.h"
#include "core/report/SquadShelf.h"
#include "core/report/WatchedMatches.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

// A side tried against each of the other nineteen, at home and away: for every pairing a run of
// watched matches from the same start of the clock, so each run is the simulator's
//   tidewick-sim --home H --away A --matches N --clock C --seed S
// on the same squad files and gives the same figures.
struct TrialPlan {
    int Team = 0;
    std::uint64_t MatchesPerPairing = 10;
    // Venue, weather, season, clock, seed and pace of every run; the sides are the trial's own.
    WatchSettings Watch;
};

struct PairingRecord {
    std::uint64_t Played = 0;
    std::uint64_t Won = 0;
    std::uint64_t Tied = 0;
};

struct TrialResult {
    std::array<PairingRecord, kTeamCount> Against{};  // by the opponent's place in the list
    std::uint64_t FirstInnings = 0;                   // matches in which the side batted first
    std::int64_t FirstInningsRuns = 0;
    SideFigures Players;

    PairingRecord Overall() const;
    std::optional<double> MeanFirstInningsTotal() const;
};

// A win share in per cent, ties counting as no win; none before the first match.
std::optional<double> WinShare(const PairingRecord& record);

struct TrialOutcome {
    std::vector<TrialResult> Results;  // one per shelf, in the order given
    bool Cancelled = false;
    std::optional<std::string> Error;  // a squad file the game could not load, in its words
};

// Plays the trial of `plan.Team` once for each shelf (the edited side and the shipped one, say)
// on `threads` threads. `progress` is called from the worker threads with the matches finished
// and the matches in all; `cancel` set from anywhere stops the trial after the matches under way.
TrialOutcome RunSideTrials(const TrialPlan& plan, std::vector<SquadShelf> shelves,
                           const std::atomic<bool>& cancel,
                           const std::function<void(std::uint64_t, std::uint64_t)>& progress,
                           unsigned threads);

}  // namespace tidewick
