// A competition's save after one match, at the first match of a 380-match league and at the last:
// the whole file written again, as the game saved it before, beside one result appended to it.
// The syncs are timed apart from the rest, since they cost what the disk costs.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/competition/Competition.h"
#include "core/competition/CompetitionFile.h"
#include "core/history/MatchHistory.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/SquadFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMatches = 380;  // twenty sides, twice home and away

// One match's save: what the file takes in, the competition as it then stands.
struct Save {
    std::string Entry;
    tidewick::Competition::Parts After;  // kept for the first and the last save only
    std::string HistoryLine;
};

const fs::path& Folder()
{
    static const fs::path folder = [] {
        const fs::path dir = fs::temp_directory_path() /
                             ("tidewick-competition-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }();
    return folder;
}

// The league played once, every result and the competition after it kept.
const std::vector<Save>& League()
{
    static const std::vector<Save> saves = [] {
        using namespace tidewick;
        const SquadSnapshot squads(TIDEWICK_SQUAD_DIR);
        CompetitionSetup setup{&LeagueFormat(), {}, 2, 3, {}};
        for (int side = 0; side < 20; ++side) {
            setup.Sides.push_back(side);
        }
        Competition league(setup, 43'200'000);
        std::vector<Save> made;
        MatchOutlets outlets;
        outlets.PlayedAt = [] { return std::string("2027-01-02 10:00"); };
        outlets.Result = [&](int fixture, FixtureResult result, const MatchRecord* record) {
            Save save;
            save.HistoryLine = record != nullptr ? FormatRecord(*record) : std::string();
            save.Entry = JournalEntryText(fixture, league.Clock(), result, save.HistoryLine);
            league.RecordResult(fixture, std::move(result));
            if (made.empty() || made.size() + 1 == kMatches) {
                save.After = league.Save();
            }
            made.push_back(std::move(save));
        };
        for (std::vector<int> round = league.CurrentRound(); !round.empty();
             round = league.CurrentRound()) {
            for (const int fixture : round) {
                SimulateFixture(league, fixture, squads, outlets);
            }
        }
        return made;
    }();
    return saves;
}

const Save& SaveNumber(const benchmark::State& state)
{
    return League().at(static_cast<std::size_t>(state.range(0) - 1));
}

// Before: the whole file's text made again and written over the file, without the syncs.
void BM_WholeFileNoSync(benchmark::State& state)
{
    const Save& save = SaveNumber(state);
    const tidewick::Competition competition = tidewick::Competition::Restore(save.After);
    const fs::path file = Folder() / "whole.cfg";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (auto _ : state) {
        const std::string bytes =
            tidewick::CompetitionFileText(competition, nullptr, {save.HistoryLine});
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0));
    }
    ::close(fd);
    state.SetLabel(
        std::to_string(
            tidewick::CompetitionFileText(competition, nullptr, {save.HistoryLine}).size()) +
        " bytes");
}
BENCHMARK(BM_WholeFileNoSync)->Arg(1)->Arg(kMatches)->Unit(benchmark::kMicrosecond);

// After: the file's stamp looked at (is it still as this game left it?), the result's entry
// made and appended, without the sync.
void BM_AppendedResultNoSync(benchmark::State& state)
{
    const Save& save = SaveNumber(state);
    const fs::path file = Folder() / "journal.cfg";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    const tidewick::Competition competition = tidewick::Competition::Restore(save.After);
    const int fixture = std::stoi(save.Entry.substr(7));
    tidewick::FixtureResult result =
        competition.Fixtures()[static_cast<std::size_t>(fixture)].Result;
    result.Decider.clear();
    for (auto _ : state) {
        struct stat info {};
        benchmark::DoNotOptimize(::stat(file.c_str(), &info));
        const std::string entry =
            tidewick::JournalEntryText(fixture, competition.Clock(), result, save.HistoryLine);
        benchmark::DoNotOptimize(::write(fd, entry.data(), entry.size()));
    }
    ::close(fd);
    state.SetLabel(std::to_string(save.Entry.size()) + " bytes");
}
BENCHMARK(BM_AppendedResultNoSync)->Arg(1)->Arg(kMatches)->Unit(benchmark::kMicrosecond);

// The same two saves as the game makes them, syncs and all.
void BM_WholeFileSaved(benchmark::State& state)
{
    const Save& save = SaveNumber(state);
    const tidewick::Competition competition = tidewick::Competition::Restore(save.After);
    const fs::path file = Folder() / "saved.cfg";
    for (auto _ : state) {
        tidewick::SaveCompetition(file, competition, nullptr, {save.HistoryLine});
    }
}
BENCHMARK(BM_WholeFileSaved)->Arg(1)->Arg(kMatches)->Unit(benchmark::kMicrosecond);

void BM_AppendedResultSaved(benchmark::State& state)
{
    const Save& save = SaveNumber(state);
    const fs::path file = Folder() / "appended.cfg";
    ::close(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    for (auto _ : state) {
        tidewick::AppendCompetitionEntry(file, save.Entry);
    }
}
BENCHMARK(BM_AppendedResultSaved)->Arg(1)->Arg(kMatches)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    League();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Folder());
    return 0;
}
