#include "core/winchance/WinChance.h"

#include <array>
#include <exception>
#include <vector>

#include "core/winchance/PressTimes.h"
#include "core/winchance/Rollout.h"

namespace tidewick {

namespace {

// Play-outs are dealt in blocks with seeds of their own, so the figures do not depend on which
// thread played which block.
constexpr int kBlockPlayOuts = 200;

std::uint64_t BlockSeed(std::uint64_t seed, int block)
{
    RolloutRandom mix(seed ^ (0xD1B54A32D192ED03u * static_cast<std::uint64_t>(block + 1)));
    return mix.Next();
}

using Tally = std::array<int, 3>;  // home wins, away wins, ties

bool Stopped(const std::atomic<bool>* stop)
{
    return stop != nullptr && stop->load(std::memory_order_relaxed);
}

Tally PlayBlock(const Match& state, int playOuts, std::uint64_t seed, const std::atomic<bool>* stop)
{
    Tally tally{};
    RolloutRandom seeds(seed);
    Match work;
    for (int i = 0; i < playOuts && !Stopped(stop); ++i) {
        work = state;
        ++tally[static_cast<std::size_t>(PlayOut(work, seeds.Next()))];
    }
    return tally;
}

}  // namespace

std::uint64_t SeedOfState(const Match& state)
{
    // Every figure of the scoreboard that moves from ball to ball, so that two matches at the
    // same ball seldom share their luck.
    std::uint64_t seed = 0x7469646577696368u;
    for (const SideScoreboard& board : state.Board) {
        for (const int figure :
             {board.Balls, board.Wickets, board.Total, board.BatAgg, board.BowlAgg}) {
            seed = RolloutRandom(seed ^ static_cast<std::uint64_t>(figure)).Next();
        }
    }
    return seed;
}

std::optional<WinChances> EstimateChances(const Match& state, const EstimatePlan& plan,
                                          RolloutWorkers& workers, const std::atomic<bool>* stop)
{
    if (!state.NextBallEnabled) {
        const MatchOutcome outcome = OutcomeOf(state);
        return WinChances{outcome == MatchOutcome::HomeWin ? 1.0 : 0.0,
                          outcome == MatchOutcome::AwayWin ? 1.0 : 0.0,
                          outcome == MatchOutcome::Tie ? 1.0 : 0.0};
    }
    const int playOuts = plan.PlayOuts < 1 ? 1 : plan.PlayOuts;
    const int blocks = (playOuts + kBlockPlayOuts - 1) / kBlockPlayOuts;
    std::vector<Tally> tallies(static_cast<std::size_t>(blocks));
    // A ball the engine refuses (absurd ratings beyond 32 bits) fails the real press too; the
    // estimate then has nothing to say rather than a figure without those play-outs.
    std::atomic<bool> failed{false};
    workers.ForEach(blocks, [&](int block) {
        const int size =
            block + 1 < blocks ? kBlockPlayOuts : playOuts - kBlockPlayOuts * (blocks - 1);
        try {
            tallies[static_cast<std::size_t>(block)] =
                PlayBlock(state, size, BlockSeed(plan.Seed, block), stop);
        } catch (const std::exception&) {
            failed = true;
        }
    });
    if (Stopped(stop) || failed) {
        return std::nullopt;
    }
    Tally total{};
    for (const Tally& tally : tallies) {
        for (std::size_t i = 0; i < total.size(); ++i) {
            total[i] += tally[i];
        }
    }
    const double n = playOuts;
    return WinChances{total[0] / n, total[1] / n, total[2] / n};
}

}  // namespace tidewick
