// A side's page as the player meets it: ShowSide and the paint that follows, in the real window
// on the offscreen platform, over histories of 0, 10,000, 100,000 and 180,000 matches. The first
// showing in a run reads the whole file; every later one reads the matches played since. The
// heap's peak during a showing is counted as in side_stats_bench.
//
//   build/bench/side_page_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <memory>

#include "app/records/SideStatsWindow.h"
#include "gui/pictures/Pictures.h"
#include "heap_count.h"
#include "history_fixture.h"

namespace {

using heapcount::HeapWatch;
using namespace historyfixture;

void Show(tidewick::SideStatsWindow& page)
{
    page.ShowSide(kEngland);
    page.show();
    QCoreApplication::processEvents();
}

// A new window each time: the first showing of England's page in a run.
void BM_FirstShowing(benchmark::State& state)
{
    WriteHistories();
    const fs::path folder = FolderOf(static_cast<int>(state.range(0)));
    double peakBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<tidewick::SideStatsWindow>(folder);
        const HeapWatch heap;
        state.ResumeTiming();
        Show(*page);
        state.PauseTiming();
        peakBytes = heap.PeakBytes();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(state.range(0));
    state.counters["peak_heap_MB"] = peakBytes / 1e6;
}

// The same window shown again after each match played since.
void BM_ShowingAfterAMatch(benchmark::State& state)
{
    tidewick::MatchRecord next = WriteHistories();
    const int matches = static_cast<int>(state.range(0));
    const fs::path folder = Folder() / "grown-page";
    fs::create_directories(folder);
    const fs::path file = tidewick::HistoryFileIn(folder);
    fs::remove(file);
    if (matches > 0) {
        fs::copy_file(HistoryOf(matches), file);
    }
    next.PlayedAt = Stamp(matches);
    tidewick::SideStatsWindow page(folder);
    Show(page);
    double peakBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        page.hide();
        tidewick::AppendRecord(file, next);
        const HeapWatch heap;
        state.ResumeTiming();
        Show(page);
        peakBytes = std::max(peakBytes, heap.PeakBytes());
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.counters["peak_heap_MB"] = peakBytes / 1e6;
    fs::remove_all(folder);
}

void Sizes(benchmark::internal::Benchmark* bench)
{
    for (int size : kSizes) {
        bench->Arg(size);
    }
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FirstShowing)->Apply(Sizes);
// A fixed count of appends keeps the largest history within the file's bound.
BENCHMARK(BM_ShowingAfterAMatch)->Apply(Sizes)->Iterations(200);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tidewick::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Folder());
    return 0;
}
