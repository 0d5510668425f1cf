// How fast the engine bowls: single presses and whole watched matches, with and without the
// commentary texts. Presses are spaced 1.733 s apart on a scripted clock, as a brisk watcher
// would press, so every ball draws from a fresh seed.
#include <benchmark/benchmark.h>

#include "core/common/Random.h"
#include "core/engine/Engine.h"
#include "core/engine/Match.h"

namespace tidewick {
namespace {

constexpr std::uint32_t kPressGapMs = 1733;

void FillSquad(Squad& squad, const char* const (&names)[5][2], double batBase)
{
    for (std::size_t i = 0; i < 5; ++i) {
        squad.PlayerName[i] = names[i][0];
        squad.ShortName[i] = names[i][1];
        squad.BatRating[i] = batBase - 4.0 * static_cast<double>(i);
        squad.BowlRating[i] = i < 2 ? 10.0 : 40.0 + 4.0 * static_cast<double>(i);
    }
}

// A watched friendly as match start leaves it, ready for its first ball.
Match PreparedMatch()
{
    static const char* const home[5][2] = {{"Marcus Trescothick", "Trescothick"},
                                           {"Alec Stewart", "Stewart"},
                                           {"Andrew Flintoff", "Flintoff"},
                                           {"Darren Gough", "Gough"},
                                           {"Andrew Caddick", "Caddick"}};
    static const char* const away[5][2] = {{"Matthew Hayden", "Hayden"},
                                           {"Adam Gilchrist", "Gilchrist"},
                                           {"Shane Warne", "Warne"},
                                           {"Jason Gillespie", "Gillespie"},
                                           {"Glenn McGrath", "McGrath"}};
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "England";
    match.Header.FriendlyAwayTeamDisplayed = "Australia";
    FillSquad(match.Squads[kHome], home, 45);
    FillSquad(match.Squads[kAway], away, 46);
    match.Squads[kHome].TextColour = "clNavy";
    match.Squads[kHome].BackColour = "clWhite";
    match.Squads[kAway].TextColour = "clYellow";
    match.Squads[kAway].BackColour = "clGreen";
    match.PlayerCount = 0;
    match.ConditionsFactor = 1.11;
    match.FirstBatSide = kHome;
    match.BattingSide = kHome;
    match.NextBallEnabled = true;
    return match;
}

// Presses one ball at a time; a decided match is set back to its start, which costs about as
// much as one press and happens once in some 150.
void BM_Press(benchmark::State& state, bool text)
{
    const Match prepared = PreparedMatch();
    Match match = prepared;
    ScriptedClock clock(36000000);
    Random random(clock);
    const PressOptions options{.Text = text};
    for (auto _ : state) {
        if (!match.NextBallEnabled) {
            match = prepared;
        }
        clock.Advance(kPressGapMs);
        BowlBall(match, random, options);
        benchmark::DoNotOptimize(match.BallRuns);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = balls");
}

// From a prepared match to its result, pressing until the button is disabled.
void BM_WatchedMatch(benchmark::State& state, bool text)
{
    const Match prepared = PreparedMatch();
    Match match = prepared;
    ScriptedClock clock(36000000);
    Random random(clock);
    const PressOptions options{.Text = text};
    std::int64_t balls = 0;
    for (auto _ : state) {
        match = prepared;
        while (match.NextBallEnabled) {
            clock.Advance(kPressGapMs);
            BowlBall(match, random, options);
            ++balls;
        }
        benchmark::DoNotOptimize(match.Board);
    }
    state.SetItemsProcessed(balls);
    state.counters["balls_per_match"] =
        benchmark::Counter(static_cast<double>(balls) / static_cast<double>(state.iterations()));
    state.SetLabel("items = balls; iterations = matches");
}

BENCHMARK_CAPTURE(BM_Press, without_text, false);
BENCHMARK_CAPTURE(BM_Press, with_text, true);
BENCHMARK_CAPTURE(BM_WatchedMatch, without_text, false);
BENCHMARK_CAPTURE(BM_WatchedMatch, with_text, true);

}  // namespace
}  // namespace tidewick

BENCHMARK_MAIN();
