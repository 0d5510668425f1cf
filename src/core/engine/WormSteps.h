#pragma once

#include <vector>

#include "core/engine/Match.h"

namespace tidewick {

// One ball of a side's worm: the running total after it, and whether a wicket fell on it.
struct WormStep {
    int Ball = 0;
    int Total = 0;
    bool Wicket = false;

    friend bool operator==(const WormStep&, const WormStep&) = default;
};

// A side's worm, ball by ball from ball 1. Only as many balls count as its balls box shows: the
// records beyond may be left from an earlier match. Each record is taken as whole runs, and a
// ball of no runs is the ball a wicket fell on.
std::vector<WormStep> WormSteps(const Match& match, int side);

}  // namespace tidewick
