#pragma once

#include <cstdint>

namespace tidewick {

// Milliseconds elapsed in the current UTC day. Injected so that tests and the simulator can
// script time: the game's draws depend on when the reseeds happen.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t MillisecondsOfDay() = 0;
};

class SystemClock final : public Clock {
public:
    std::uint32_t MillisecondsOfDay() override;
};

// A clock that reads whatever the test or the simulator set, until it is set again.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(std::uint32_t ms = 0) : ms_(ms) {}
    std::uint32_t MillisecondsOfDay() override { return ms_; }
    void Set(std::uint32_t ms) { ms_ = ms % kMillisecondsPerDay; }
    void Advance(std::uint32_t ms)
    {
        // The simulator moves the clock on after every press; a step shorter than a day, as
        // they all are, wraps with a subtraction instead of a division.
        std::uint64_t next = std::uint64_t{ms_} + ms;
        if (next >= kMillisecondsPerDay) {
            next -= kMillisecondsPerDay;
            if (next >= kMillisecondsPerDay) {
                next %= kMillisecondsPerDay;
            }
        }
        ms_ = static_cast<std::uint32_t>(next);
    }

    static constexpr std::uint32_t kMillisecondsPerDay = 24u * 60u * 60u * 1000u;

private:
    std::uint32_t ms_;
};

// The game's one random generator: a 32-bit linear congruential sequence whose exact draws are
// part of the game's behaviour, because reseeding from the clock within one millisecond repeats
// them.
class Random {
public:
    explicit Random(Clock& clock) : clock_(&clock) {}

    void Reseed() { seed_ = clock_->MillisecondsOfDay(); }

    // A whole number from 0 to n - 1 (0 when n is 0).
    int RandomInt(int n)
    {
        Advance();
        return static_cast<int>((std::uint64_t{seed_} * static_cast<std::uint32_t>(n)) >> 32);
    }

    // A real in [0, 1).
    double RandomReal()
    {
        Advance();
        return static_cast<double>(seed_) / 4294967296.0;
    }

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    Clock& ClockSource() const { return *clock_; }
    void SetClock(Clock& clock) { clock_ = &clock; }

private:
    void Advance() { seed_ = seed_ * 134775813u + 1u; }

    Clock* clock_;
    std::uint32_t seed_ = 0;
};

}  // namespace tidewick
