#include "core/engine/WormSteps.h"

#include <algorithm>
#include <cstddef>

namespace tidewick {

std::vector<WormStep> WormSteps(const Match& match, int side)
{
    const auto& worm = match.Worm[static_cast<std::size_t>(side)];
    // An innings has no more than 80 balls; the records hold no more.
    const int balls = std::min(match.Side(side).Balls, kInningsBalls);
    std::vector<WormStep> steps;
    int total = 0;
    for (int ball = 1; ball <= balls; ++ball) {
        const int runs = static_cast<int>(worm[static_cast<std::size_t>(ball)]);
        total += runs;
        steps.push_back({ball, total, runs == 0});
    }
    return steps;
}

}  // namespace tidewick
