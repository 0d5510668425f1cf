// The match history as the statistics read it: a player's ten thousand matches, read from the
// file and worked into every side's figures, as opening a side's page does.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/common/TextFile.h"
#include "core/history/HistoryStats.h"
#include "core/history/MatchHistory.h"
#include "core/report/WatchedMatches.h"
#include "core/setup/SquadFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMatches = 10'000;

// Ten thousand watched matches of random selections, written once as the game appends them.
const fs::path& HistoryOfTenThousand()
{
    // The static's initialiser runs once, on the first call. Each benchmark calls this before its
    // timed loop, so playing the matches is never counted, however often the library reruns a
    // function.
    static const fs::path file = [] {
        // The process id keeps runs going on at the same time out of each other's files.
        const fs::path dir =
            fs::temp_directory_path() / ("tidewick-history-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const fs::path history = tidewick::HistoryFileIn(dir);
        fs::remove(history);
        const tidewick::SquadSnapshot squads(TIDEWICK_SQUAD_DIR);
        tidewick::WatchSettings settings;
        settings.Random = true;
        settings.FirstPressMs = 43'200'000;
        settings.JitterMs = 997;
        tidewick::WatchedMatches matches(settings, squads);
        std::string bytes;
        for (int i = 0; i < kMatches; ++i) {
            matches.PlayMatch();
            // The minute runs from 10 to 59, so it always has two digits: match 0 gets 15:10,
            // match 49 gets 15:59 and match 50 gets 15:10 again.
            bytes += tidewick::FormatRecord(tidewick::RecordOfMatch(
                matches.LastMatch(), {}, "2026-12-16 15:" + std::to_string(10 + i % 50)));
        }
        tidewick::WriteFileAtomically(history, bytes);
        return history;
    }();
    return file;
}

void BM_ReadHistory(benchmark::State& state)
{
    const fs::path& file = HistoryOfTenThousand();
    for (auto _ : state) {
        const tidewick::HistoryContents history = tidewick::ReadHistory(file);
        benchmark::DoNotOptimize(history.Records.data());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_ReadHistory)->Unit(benchmark::kMillisecond);

void BM_ReadHistoryAndWorkOutFigures(benchmark::State& state)
{
    const fs::path& file = HistoryOfTenThousand();
    for (auto _ : state) {
        const tidewick::HistoryContents history = tidewick::ReadHistory(file);
        // Built inside the loop, so reading and working out are timed together; the excess over
        // BM_ReadHistory is the cost of the figures.
        const tidewick::HistoryStats stats(history.Records);
        benchmark::DoNotOptimize(stats.Side(4).All.Played);
    }
}
BENCHMARK(BM_ReadHistoryAndWorkOutFigures)->Unit(benchmark::kMillisecond);

void BM_AppendOneMatch(benchmark::State& state)
{
    // A folder of its own, so that the appends leave the shared history at its ten thousand
    // matches for the reading benchmarks.
    const fs::path dir = HistoryOfTenThousand().parent_path() / "append";
    fs::create_directories(dir);
    const tidewick::HistoryContents history = tidewick::ReadHistory(HistoryOfTenThousand());
    for (auto _ : state) {
        tidewick::AppendRecord(tidewick::HistoryFileIn(dir), history.Records.front());
    }
    // The library may call this function several times; removing the folder lets each call start
    // without the records of the last.
    fs::remove_all(dir);
}
BENCHMARK(BM_AppendOneMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Must come after the last benchmark. If a filter skipped them all, this call itself builds
    // the history before removing it.
    fs::remove_all(HistoryOfTenThousand().parent_path());
    return 0;
}
