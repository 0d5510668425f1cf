// A side's page as the player meets it: ShowSide and the paint that follows, in the real window
// on the offscreen platform, over histories of 0, 10,000, 100,000 and 180,000 matches. The first
// showing in a run reads the whole file; every later one reads the matches played since. The
// heap's peak during a showing is counted as in side_stats_bench.
//
// A long read goes off the interface thread, so BM_FirstShowing times what the interface thread
// spends before it is free again; BM_FirstShowingUntilReady times the wait until the figures are
// on the page, and the longest the event loop went without turning meanwhile (its showing, or
// the longest gap between ticks of a millisecond's timer).
//
//   build/bench/side_page_bench --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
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

// Shown, and waited on until England's figures are on the page.
void ShowUntilReady(tidewick::SideStatsWindow& page)
{
    bool ready = false;
    QEventLoop wait;
    QObject::connect(&page, &tidewick::SideStatsWindow::figuresShown, &wait, [&] {
        ready = true;
        wait.quit();
    });
    Show(page);
    if (!ready) {
        wait.exec();
    }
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

// A new window each time, waited on until England's figures are on it.
void BM_FirstShowingUntilReady(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    WriteHistories();
    const fs::path folder = FolderOf(static_cast<int>(state.range(0)));
    Clock::duration longest{};
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<tidewick::SideStatsWindow>(folder);
        bool ready = false;
        QEventLoop wait;
        QObject::connect(page.get(), &tidewick::SideStatsWindow::figuresShown, &wait, [&] {
            ready = true;
            wait.quit();
        });
        // A tick every millisecond: a timer of 0 would spin the interface thread against the
        // reading threads and slow the very read it watches.
        QTimer turn;
        turn.setTimerType(Qt::PreciseTimer);
        turn.setInterval(1);
        Clock::time_point last;
        QObject::connect(&turn, &QTimer::timeout, [&] {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, now - last);
            last = now;
        });
        state.ResumeTiming();
        last = Clock::now();
        Show(*page);
        longest = std::max(longest, Clock::now() - last);
        last = Clock::now();
        turn.start();
        if (!ready) {
            wait.exec();
        }
        turn.stop();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    state.counters["matches"] = static_cast<double>(state.range(0));
    state.counters["longest_block_ms"] = std::chrono::duration<double, std::milli>(longest).count();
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
    ShowUntilReady(page);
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
BENCHMARK(BM_FirstShowingUntilReady)->Apply(Sizes);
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
