#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/engine/Match.h"
#include "core/winchance/RolloutWorkers.h"

namespace tidewick {

// Each side's chance of winning and the chance of a tie, as shares of 1.
struct WinChances {
    double Home = 0;
    double Away = 0;
    double Tie = 0;

    double Of(int side) const { return side == kHome ? Home : Away; }
};

// The look ahead plays the rest of the match out this many times. The standard deviation of an
// estimate is sqrt(p(1 - p) / N), at most 0.5 / sqrt(N): 6,000 play-outs keep it under 0.65
// points wherever the match stands.
inline constexpr int kEstimatePlayOuts = 6000;

struct EstimatePlan {
    int PlayOuts = kEstimatePlayOuts;
    // The look ahead's own generator starts here: the same state and seed give the same figures.
    std::uint64_t Seed = 0;
};

// The seed the game uses for a state: drawn from its scoreboard, so that an estimate is a
// function of the match alone and a window test sees the same figures every run.
std::uint64_t SeedOfState(const Match& state);

// The chances from `state`, each play-out on a copy of it. A match already decided gives its
// result for certain. `stop`, when it turns true, abandons the estimate: none is returned.
std::optional<WinChances> EstimateChances(const Match& state, const EstimatePlan& plan,
                                          RolloutWorkers& workers,
                                          const std::atomic<bool>* stop = nullptr);

}  // namespace tidewick
