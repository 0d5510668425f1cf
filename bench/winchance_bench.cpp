// The look ahead's cost after a ball: the win chance and the captain's advice from the first
// ball (moment 0), the middle of the first innings (1) and the middle of the chase (2), on one
// worker and on two,
// beside one whole match bowled by the engine as the baseline. Run it as a two-core machine
// would: taskset -c 0,1 build/bench/winchance_bench. The spread of repeated estimates of one
// state is reported as a counter (sd_points), for the rollout count's sake.

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/engine/Engine.h"
#include "core/report/WatchedMatches.h"
#include "core/setup/SquadFile.h"
#include "core/winchance/Advice.h"
#include "core/winchance/WinChance.h"

namespace {

using namespace tidewick;

// Where a state is taken: before the first ball, before ball 41 of the first innings, or before
// ball 41 of the chase.
enum Moment { kFirstBall = 0, kFirstInningsMiddle = 1, kChaseMiddle = 2 };

// Keeps the match as it stood before the press at `moment` of a watched England v Australia.
class StateCatcher final : public PressHook {
public:
    explicit StateCatcher(int moment) : moment_(moment) {}
    void BeforePress(Match& match) override
    {
        const bool chasing = match.BattingSide != match.FirstBatSide;
        const int balls = match.Side(match.BattingSide).Balls;
        const bool here = moment_ == kFirstBall
                              ? !chasing && balls == 0
                              : chasing == (moment_ == kChaseMiddle) && balls == 40;
        if (here) {
            caught_ = match;
        }
    }
    void AddToLog(const Match&, std::string&) override {}
    const Match& Caught() const { return caught_; }

private:
    int moment_;
    Match caught_;
};

// A match whose chase goes beyond 40 balls, so every moment comes.
Match StateAt(int moment)
{
    static const SquadSnapshot squads(TIDEWICK_SQUAD_DIR);
    WatchSettings settings;
    settings.Selections.PlayerCount = 1;
    settings.FirstPressMs = 43'200'000;
    settings.JitterMs = 997;
    settings.Seed = 3;
    StateCatcher catcher(moment);
    WatchedMatches matches(settings, squads, nullptr, &catcher);
    matches.PlayMatch();
    if (!catcher.Caught().NextBallEnabled) {
        throw std::runtime_error("the benchmark's match never came to that moment");
    }
    return catcher.Caught();
}

void BM_WholeMatchBaseline(benchmark::State& state)
{
    const Match start = StateAt(kFirstBall);
    ScriptedClock clock(1000);
    Random random(clock);
    for (auto _ : state) {
        Match match = start;
        while (match.NextBallEnabled) {
            BowlBall(match, random, PressOptions{false});
            clock.Advance(1234);
        }
        benchmark::DoNotOptimize(match.Board);
    }
}
BENCHMARK(BM_WholeMatchBaseline)->Unit(benchmark::kMicrosecond);

void BM_WinChance(benchmark::State& state)
{
    const Match match = StateAt(static_cast<int>(state.range(0)));
    RolloutWorkers workers(static_cast<unsigned>(state.range(1)));
    for (auto _ : state) {
        const auto chances =
            EstimateChances(match, {kEstimatePlayOuts, SeedOfState(match)}, workers);
        benchmark::DoNotOptimize(chances);
    }
}
BENCHMARK(BM_WinChance)
    ->ArgsProduct({{kFirstBall, kFirstInningsMiddle, kChaseMiddle}, {1, 2}})
    ->ArgNames({"moment", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_Advice(benchmark::State& state)
{
    const Match match = StateAt(static_cast<int>(state.range(0)));
    RolloutWorkers workers(static_cast<unsigned>(state.range(1)));
    for (auto _ : state) {
        const auto advice = Advise(match, kHome, {kEstimatePlayOuts, SeedOfState(match)}, workers);
        benchmark::DoNotOptimize(advice);
    }
}
BENCHMARK(BM_Advice)
    ->ArgsProduct({{kFirstBall, kFirstInningsMiddle, kChaseMiddle}, {1, 2}})
    ->ArgNames({"moment", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// 100 estimates of one state on 100 seeds: their standard deviation in points.
void BM_SpreadOfRepeatedEstimates(benchmark::State& state)
{
    const Match match = StateAt(static_cast<int>(state.range(0)));
    RolloutWorkers workers(2);
    double sd = 0;
    double mean = 0;
    for (auto _ : state) {
        std::vector<double> figures;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            figures.push_back(100 *
                              EstimateChances(match, {kEstimatePlayOuts, seed}, workers)->Home);
        }
        mean = 0;
        for (const double f : figures) {
            mean += f / 100;
        }
        double square = 0;
        for (const double f : figures) {
            square += (f - mean) * (f - mean);
        }
        sd = std::sqrt(square / 99);
    }
    state.counters["sd_points"] = sd;
    state.counters["mean_points"] = mean;
}
BENCHMARK(BM_SpreadOfRepeatedEstimates)
    ->Arg(kFirstBall)
    ->Arg(kFirstInningsMiddle)
    ->Arg(kChaseMiddle)
    ->ArgName("moment")
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
