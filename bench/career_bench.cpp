// A career played a hundred seasons headless, and the save after a match in its first season
// beside the same save in its hundredth: the save must not grow with the career. And a match
// played in the window recorded in the career, beside the same fixture simulated.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/career/CareerFile.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/career/Rankings.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSeasons = 100;
constexpr int kMatchesIntoTheSeason = 60;
constexpr std::uint32_t kNoon = 43'200'000;

const tidewick::SquadSnapshot& Squads()
{
    static const tidewick::SquadSnapshot squads(TIDEWICK_SQUAD_DIR);
    return squads;
}

tidewick::CareerSeasons NewCareer()
{
    return tidewick::CareerSeasons({"Bench", {6}, 2002}, kNoon);
}

void PlaySeason(tidewick::CareerSeasons& career)
{
    while (career.NextFixture()) {
        tidewick::SimulateNextFixture(career, Squads());
    }
}

// A scratch folder for this run, removed at the end.
class Scratch {
public:
    Scratch()
        : path_(fs::temp_directory_path() / ("tidewick-career-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Scratch() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

const Scratch& Folder()
{
    static const Scratch scratch;
    return scratch;
}

// The career `seasons` seasons on, and kMatchesIntoTheSeason matches into the season after.
tidewick::CareerSeasons CareerAfter(int seasons)
{
    tidewick::CareerSeasons career = NewCareer();
    for (int i = 0; i < seasons; ++i) {
        PlaySeason(career);
        career.FinishSeason();
    }
    for (int i = 0; i < kMatchesIntoTheSeason; ++i) {
        tidewick::SimulateNextFixture(career, Squads());
    }
    return career;
}

// Every match simulated, every season's file written as the season closes, the rankings' leader
// counted at each season's end.
void BM_HundredSeasons(benchmark::State& state)
{
    std::array<int, tidewick::kTeamCount> tops{};
    int matches = 0;
    for (auto _ : state) {
        tops.fill(0);
        matches = 0;
        const fs::path folder = Folder().Path() / "hundred";
        tidewick::CareerSeasons career = NewCareer();
        for (int season = 0; season < kSeasons; ++season) {
            PlaySeason(career);
            const tidewick::SeasonSummary summary = tidewick::CloseSeason(folder, career);
            matches += summary.Matches;
            ++tops[static_cast<std::size_t>(tidewick::RankingOrder(summary.Final).front())];
        }
        fs::remove_all(folder);
    }
    state.counters["matches"] = matches;
    for (std::size_t side = 0; side < tops.size(); ++side) {
        if (tops[side] > 0) {
            state.counters["top " + std::string(tidewick::TeamList[side])] = tops[side];
        }
    }
}
BENCHMARK(BM_HundredSeasons)->Unit(benchmark::kMillisecond)->Iterations(1);

void SaveAfterAMatch(benchmark::State& state, const tidewick::CareerSeasons& career)
{
    const fs::path folder = Folder().Path() / ("save-" + std::to_string(career.Year()));
    for (auto _ : state) {
        tidewick::SaveCareer(folder, career);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(tidewick::CareerFileIn(folder)));
    state.counters["season"] = career.SeasonIndex() + 1;
}

// The baseline: the first season (2002, no World Cup).
void BM_SaveInTheFirstSeason(benchmark::State& state)
{
    static const tidewick::CareerSeasons career = CareerAfter(0);
    SaveAfterAMatch(state, career);
}
BENCHMARK(BM_SaveInTheFirstSeason)->Unit(benchmark::kMicrosecond);

// The hundredth season, 2101: no World Cup either, so the two seasons hold the same events.
void BM_SaveInTheHundredthSeason(benchmark::State& state)
{
    static const tidewick::CareerSeasons career = CareerAfter(kSeasons - 1);
    SaveAfterAMatch(state, career);
}
BENCHMARK(BM_SaveInTheHundredthSeason)->Unit(benchmark::kMicrosecond);

// The player's first fixture as it stands before it is played, with the match a player might
// have played in the window: the same fixture simulated from another clock.
struct PlayersFixture {
    tidewick::CareerSeasons Career = NewCareer();
    tidewick::SeasonFixtureRef Ref;
    tidewick::Match Played;
};

const PlayersFixture& FirstPlayersFixture()
{
    static const PlayersFixture fixture = [] {
        PlayersFixture f;
        while (!f.Career.IsPlayerFixture(*f.Career.NextFixture())) {
            tidewick::SimulateNextFixture(f.Career, Squads());
        }
        f.Ref = *f.Career.NextFixture();
        tidewick::CareerSeasons::Parts other = f.Career.Save();
        other.Clock.Ms += 1;
        tidewick::CareerSeasons elsewhere = tidewick::CareerSeasons::Restore(std::move(other));
        f.Played = tidewick::SimulateNextFixture(elsewhere, Squads());
        return f;
    }();
    return fixture;
}

// The baseline: the player's fixture simulated.
void BM_PlayersFixtureSimulated(benchmark::State& state)
{
    const PlayersFixture& fixture = FirstPlayersFixture();
    for (auto _ : state) {
        state.PauseTiming();
        tidewick::CareerSeasons career = fixture.Career;
        state.ResumeTiming();
        benchmark::DoNotOptimize(tidewick::SimulateNextFixture(career, Squads()));
    }
}
BENCHMARK(BM_PlayersFixtureSimulated)->Unit(benchmark::kMicrosecond);

// A match played in the window recorded: the fixture simulated for the clock alone, then the
// played result taken in.
void BM_PlayersPlayedMatchRecorded(benchmark::State& state)
{
    const PlayersFixture& fixture = FirstPlayersFixture();
    for (auto _ : state) {
        state.PauseTiming();
        tidewick::CareerSeasons career = fixture.Career;
        state.ResumeTiming();
        tidewick::RecordPlayedFixture(career, fixture.Ref, fixture.Played, tidewick::kHome,
                                      Squads());
        benchmark::DoNotOptimize(career.Clock());
    }
}
BENCHMARK(BM_PlayersPlayedMatchRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
