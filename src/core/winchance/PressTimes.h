#pragma once

#include <cstdint>

#include "core/common/Random.h"

namespace tidewick {

// The estimator's own generator (splitmix64), kept apart from the game's so that looking ahead
// never moves a draw of the match being played.
class RolloutRandom {
public:
    explicit RolloutRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to n - 1.
    std::uint32_t Below(std::uint32_t n)
    {
        return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
    }

private:
    std::uint64_t state_;
};

// When a player presses "&Next Ball". The engine reseeds from the clock's milliseconds at every
// press, so a look ahead needs the clock of every press still to come: the first at any moment of
// the day, the rest after a pause of between a quick double-click and a long look at the
// scoreboard. Any spread of many milliseconds gives the same outcomes in the long run; what it
// must never do is repeat a reading, which would replay a ball.
class PressTimes {
public:
    static constexpr std::uint32_t kShortestGapMs = 250;
    static constexpr std::uint32_t kGapSpreadMs = 4000;

    explicit PressTimes(std::uint64_t seed) : random_(seed)
    {
        clock_.Set(random_.Below(ScriptedClock::kMillisecondsPerDay));
    }

    ScriptedClock& Clock() { return clock_; }
    void NextPress() { clock_.Advance(kShortestGapMs + random_.Below(kGapSpreadMs)); }

private:
    RolloutRandom random_;
    ScriptedClock clock_;
};

}  // namespace tidewick
