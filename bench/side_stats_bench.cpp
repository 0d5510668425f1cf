// Opening a side's page over a long history: the figures kept from one opening to the next beside
// the page's former way, which read the whole file into records and worked out all twenty sides,
// keeping every result, each time the page opened. Histories of 0, 10,000, 100,000 and 180,000
// matches; the heap's peak during an opening and what stays held after it are counted by the
// allocator of heap_count.h, so each case's figures are its own whatever ran before it.
//
//   build/bench/side_stats_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/history/HistoryStats.h"
#include "core/history/MatchHistory.h"
#include "core/history/SideStatsKeeper.h"
#include "core/setup/FixedLists.h"
#include "heap_count.h"
#include "history_fixture.h"

namespace {

namespace fs = std::filesystem;
using heapcount::HeapWatch;

using namespace historyfixture;

// The page's former way, kept here alone to measure against: the whole file read into records,
// every side worked out with every result it ever had, one of them shown.
struct FormerFigures {
    std::array<tidewick::SideStats, tidewick::kTeamCount> Sides;
    std::array<std::vector<tidewick::SideMatchResult>, tidewick::kTeamCount> AllResults;
};

void FormerOpening(const fs::path& file, FormerFigures& figures)
{
    const tidewick::HistoryContents history = tidewick::ReadHistory(file);
    for (const tidewick::MatchRecord& record : history.Records) {
        for (int side : {tidewick::kHome, tidewick::kAway}) {
            const auto team =
                tidewick::TeamIndexOf(record.Sides[static_cast<std::size_t>(side)].Team);
            if (team) {
                const auto at = static_cast<std::size_t>(*team);
                tidewick::AddToSide(figures.Sides[at], record, side);
                figures.AllResults[at].push_back(figures.Sides[at].Results.back());
            }
        }
    }
    benchmark::DoNotOptimize(tidewick::SkippedWarning(history.Skipped));
}

void BM_FormerOpening(benchmark::State& state)
{
    WriteHistories();
    const fs::path file = HistoryOf(static_cast<int>(state.range(0)));
    double peakBytes = 0;
    double heldBytes = 0;
    for (auto _ : state) {
        const HeapWatch heap;
        {
            FormerFigures figures;
            FormerOpening(file, figures);
            benchmark::DoNotOptimize(figures.Sides[kEngland].All.Played);
            heldBytes = heap.HeldBytes();
        }
        peakBytes = heap.PeakBytes();
    }
    state.counters["matches"] = static_cast<double>(state.range(0));
    state.counters["peak_heap_MB"] = peakBytes / 1e6;
    state.counters["held_KB"] = heldBytes / 1e3;
}

// The first opening of the page in a run: the whole file, one side worked out.
void BM_FirstOpening(benchmark::State& state)
{
    WriteHistories();
    const fs::path file = HistoryOf(static_cast<int>(state.range(0)));
    double peakBytes = 0;
    double heldBytes = 0;
    for (auto _ : state) {
        const HeapWatch heap;
        auto keeper = std::make_unique<tidewick::SideStatsKeeper>();
        benchmark::DoNotOptimize(keeper->Side(file, kEngland).All.Played);
        benchmark::DoNotOptimize(tidewick::SkippedWarning(keeper->Skipped(kEngland)));
        peakBytes = heap.PeakBytes();
        heldBytes = heap.HeldBytes();
        state.PauseTiming();
        keeper.reset();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(state.range(0));
    state.counters["file_MB"] =
        fs::exists(file) ? static_cast<double>(fs::file_size(file)) / 1e6 : 0;
    state.counters["peak_heap_MB"] = peakBytes / 1e6;
    state.counters["held_KB"] = heldBytes / 1e3;
}

// Every later opening, after one more match was played: what the player meets most.
void BM_OpeningAfterAMatch(benchmark::State& state)
{
    const int matches = static_cast<int>(state.range(0));
    const fs::path file = Folder() / "grown" / "history.txt";
    fs::create_directories(file.parent_path());
    fs::remove(file);
    if (matches > 0) {
        fs::copy_file(HistoryOf(matches), file);
    }
    tidewick::MatchRecord next = WriteHistories();
    next.PlayedAt = Stamp(matches);
    tidewick::SideStatsKeeper keeper;
    const HeapWatch heap;
    keeper.Side(file, kEngland);
    double peakBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tidewick::AppendRecord(file, next);
        const HeapWatch opening;
        state.ResumeTiming();
        benchmark::DoNotOptimize(keeper.Side(file, kEngland).All.Played);
        benchmark::DoNotOptimize(tidewick::SkippedWarning(keeper.Skipped(kEngland)));
        peakBytes = std::max(peakBytes, opening.PeakBytes());
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.counters["peak_heap_MB"] = peakBytes / 1e6;
    state.counters["held_KB"] = heap.HeldBytes() / 1e3;
    fs::remove(file);
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    for (int size : kSizes) {
        bench->Arg(size);
    }
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FormerOpening)->Apply(Sizes);
BENCHMARK(BM_FirstOpening)->Apply(Sizes);
// A fixed count of appends keeps the largest history within the file's bound.
BENCHMARK(BM_OpeningAfterAMatch)->Apply(Sizes)->Iterations(500);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Folder());
    return 0;
}
