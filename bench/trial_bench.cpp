// A side's trial against the other nineteen on one worker thread and on more, side by side, so
// the gain from every core is seen on the machine at hand.

#include <benchmark/benchmark.h>

#include <atomic>

#include "core/report/SideTrial.h"

namespace {

void BM_SideTrial(benchmark::State& state)
{
    const tidewick::SquadShelf shelf(TIDEWICK_SQUAD_DIR);
    tidewick::TrialPlan plan;
    plan.Team = 4;  // England
    plan.MatchesPerPairing = 5;
    plan.Watch.FirstPressMs = 43'200'000;
    const std::atomic<bool> cancel{false};
    std::uint64_t matches = 0;
    for (auto _ : state) {
        const auto outcome = tidewick::RunSideTrials(plan, {shelf}, cancel, nullptr,
                                                     static_cast<unsigned>(state.range(0)));
        matches += outcome.Results[0].Overall().Played;
        benchmark::DoNotOptimize(outcome.Results[0].FirstInningsRuns);
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SideTrial)->Arg(1)->Arg(2)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
