// Opening a side's page over a long history: the figures kept from one opening to the next beside
// the page's former way, which read the whole file into records and worked out all twenty sides,
// keeping every result, each time the page opened. Histories of 0, 10,000, 100,000 and 180,000
// matches; the heap's peak during an opening and what stays held after it are counted by the
// allocator below, so each case's figures are its own whatever ran before it.
//
//   build/bench/side_stats_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "core/history/HistoryStats.h"
#include "core/history/MatchHistory.h"
#include "core/history/SideStatsKeeper.h"
#include "core/report/WatchedMatches.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* Counted(void* block)
{
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const std::size_t now = live += malloc_usable_size(block);
    std::size_t high = peak.load(std::memory_order_relaxed);
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
    return block;
}

// operator delete below hands back what operator new took from malloc, which the compiler cannot
// see through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void Uncounted(void* block)
{
    if (block != nullptr) {
        live -= malloc_usable_size(block);
        std::free(block);
    }
}

}  // namespace

void* operator new(std::size_t size)
{
    return Counted(std::malloc(size));
}
void* operator new[](std::size_t size)
{
    return Counted(std::malloc(size));
}
void operator delete(void* block) noexcept
{
    Uncounted(block);
}
void operator delete[](void* block) noexcept
{
    Uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    Uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    Uncounted(block);
}

namespace {

namespace fs = std::filesystem;

constexpr int kEngland = 4;
constexpr int kSizes[] = {0, 10'000, 100'000, 180'000};
// Played once and stamped anew as often as needed: the players of a long career come back.
constexpr int kPlayedMatches = 2'000;

// Counts the heap from where it stands now.
class HeapWatch {
public:
    HeapWatch() : start_(live.load()) { peak = start_; }
    double PeakBytes() const { return static_cast<double>(peak.load() - start_); }
    double HeldBytes() const { return static_cast<double>(std::max(live.load(), start_) - start_); }

private:
    std::size_t start_;
};

const fs::path& Folder()
{
    static const fs::path dir =
        fs::temp_directory_path() / ("tidewick-side-stats-bench-" + std::to_string(::getpid()));
    return dir;
}

fs::path HistoryOf(int matches)
{
    return Folder() / ("history-" + std::to_string(matches) + ".txt");
}

std::string Stamp(int match)
{
    // A match every hour from 2027 on; the date only needs to differ as a record's would.
    const int day = match / 24;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:00", 2027 + day / 336, 1 + day / 28 % 12,
                  1 + day % 28, match % 24);
    return text;
}

// Every history of kSizes, each the start of the next, written as the game appends; returns a
// match of England's from them.
const tidewick::MatchRecord& WriteHistories()
{
    static const tidewick::MatchRecord england = [] {
        fs::create_directories(Folder());
        const tidewick::SquadSnapshot squads(TIDEWICK_SQUAD_DIR);
        tidewick::WatchSettings settings;
        settings.Random = true;
        settings.FirstPressMs = 43'200'000;
        settings.JitterMs = 997;
        tidewick::WatchedMatches matches(settings, squads);
        std::vector<tidewick::MatchRecord> played;
        for (int i = 0; i < kPlayedMatches; ++i) {
            matches.PlayMatch();
            played.push_back(tidewick::RecordOfMatch(matches.LastMatch(), {}, ""));
        }
        std::ofstream out(HistoryOf(kSizes[std::size(kSizes) - 1]), std::ios::binary);
        for (int i = 0; i < kSizes[std::size(kSizes) - 1]; ++i) {
            for (int size : kSizes) {
                if (size == i && size > 0) {
                    out.flush();
                    fs::copy_file(HistoryOf(kSizes[std::size(kSizes) - 1]), HistoryOf(size));
                }
            }
            tidewick::MatchRecord record = played[static_cast<std::size_t>(i % kPlayedMatches)];
            record.PlayedAt = Stamp(i);
            out << tidewick::FormatRecord(record);
        }
        return *std::find_if(played.begin(), played.end(), [](const tidewick::MatchRecord& r) {
            return r.Sides[0].Team == "England" || r.Sides[1].Team == "England";
        });
    }();
    return england;
}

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
    const fs::path file = Folder() / "grown.txt";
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
