#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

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
    explicit Random(Clock& clock) { SetClock(clock); }

    void Reseed() { seed_ = ClockReading(); }

    // What Reseed followed by one draw leaves, taken only when `draw` holds. Without a branch:
    // a press decides on the runs just drawn, and a branch on them would be a coin toss for the
    // processor to predict.
    void ReseedAndStepIf(bool draw)
    {
        const std::uint32_t drawn = ClockReading() * kMultiplier + kIncrement;
        const std::uint32_t keep = draw ? 0u : ~0u;
        seed_ = (seed_ & keep) | (drawn & ~keep);
    }

    // A whole number from 0 to n - 1 (0 when n is 0).
    int RandomInt(int n)
    {
        Advance();
        return IntOf(seed_, n);
    }

    // A real in [0, 1).
    double RandomReal()
    {
        Advance();
        return RealOf(seed_);
    }

    // The seeds of the next K draws, worked out side by side rather than one from the other, and
    // the generator left after the last of them; IntOf and RealOf turn each into its draw. The
    // draws are exactly those K calls of RandomInt or RandomReal would make.
    template <std::size_t K>
    std::array<std::uint32_t, K> NextSeeds()
    {
        const auto seeds = SeedsAfter<K>(seed_);
        seed_ = seeds[K - 1];
        return seeds;
    }

    // Passes over the next K draws in one step, as K draws whose values nobody needs would.
    template <std::size_t K>
    void Skip()
    {
        static_assert(K >= 1 && K <= kLongestJump);
        seed_ = kJump[K - 1].Multiplier * seed_ + kJump[K - 1].Increment;
    }

    // The seeds of the K draws that follow a generator standing at `seed`.
    template <std::size_t K>
    static std::array<std::uint32_t, K> SeedsAfter(std::uint32_t seed)
    {
        static_assert(K >= 1 && K <= kLongestJump);
        // Spelt out draw by draw rather than as a loop, so that the compiler keeps every seed in
        // a register instead of writing the array out and reading it back.
        return [seed]<std::size_t... k>(std::index_sequence<k...>)
        {
            return std::array<std::uint32_t, K>{
                (kJump[k].Multiplier * seed + kJump[k].Increment)...};
        }
        (std::make_index_sequence<K>{});
    }
    static int IntOf(std::uint32_t seed, int n)
    {
        return static_cast<int>((std::uint64_t{seed} * static_cast<std::uint32_t>(n)) >> 32);
    }
    static double RealOf(std::uint32_t seed) { return static_cast<double>(seed) / 4294967296.0; }

    std::uint32_t Seed() const { return seed_; }
    void SetSeed(std::uint32_t seed) { seed_ = seed; }
    Clock& ClockSource() const { return *clock_; }
    void SetClock(Clock& clock)
    {
        clock_ = &clock;
        scripted_ = dynamic_cast<ScriptedClock*>(&clock);
    }

private:
    static constexpr std::uint32_t kMultiplier = 134775813u;
    static constexpr std::uint32_t kIncrement = 1u;

    void Advance() { seed_ = seed_ * kMultiplier + kIncrement; }

    // A press reads the clock several times; on the simulator's scripted clock the reading is a
    // plain load rather than a call through the clock's table.
    std::uint32_t ClockReading() const
    {
        return scripted_ != nullptr ? scripted_->MillisecondsOfDay() : clock_->MillisecondsOfDay();
    }

    // Step k + 1 of the sequence in one go: seed * Multiplier + Increment.
    struct Jump {
        std::uint32_t Multiplier;
        std::uint32_t Increment;
    };
    static constexpr std::size_t kLongestJump = 8;
    static constexpr std::array<Jump, kLongestJump> kJump = [] {
        std::array<Jump, kLongestJump> jumps{};
        Jump step{kMultiplier, kIncrement};
        for (Jump& jump : jumps) {
            jump = step;
            step = {step.Multiplier * kMultiplier, step.Increment * kMultiplier + kIncrement};
        }
        return jumps;
    }();

    Clock* clock_ = nullptr;
    ScriptedClock* scripted_ = nullptr;  // the same clock when it is a scripted one
    std::uint32_t seed_ = 0;
};

}  // namespace tidewick
