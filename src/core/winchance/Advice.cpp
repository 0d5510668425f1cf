/*
 * Finds the aggression setting from 1 to 20 that gives a side its best estimated chance, by
 * playing each one out on a copy of the match. The result keeps both the side's own setting and
 * the best, and one threshold on the gain between them decides what the text says and which
 * setting is put in the box.
 */
#include "core/winchance/Advice.h"

#include <cstdlib>

#include "core/common/NumberText.h"
#include "core/winchance/ChanceText.h"

namespace tidewick {

namespace {

constexpr int kLowest = 1;
constexpr int kHighest = 20;
constexpr double kWorthwhileGain = 0.01;

int& BoxOf(Match& state, int side, AggressionKind kind)
{
    SideScoreboard& board = state.Side(side);
    return kind == AggressionKind::Batting ? board.BatAgg : board.BowlAgg;
}

int ClampedSetting(int value)
{
    return value < kLowest ? kLowest : (value > kHighest ? kHighest : value);
}

// Is `value` with `chance` a better pick than the best so far? Higher first; on an equal chance
// the current setting, then the one nearer to it, so the advice never asks for a change the
// figures do not show.
bool Better(const Advice& best, int value, double chance)
{
    if (chance != best.BestChance) {
        return chance > best.BestChance;
    }
    // With 10 current and 4 the best so far, an equal chance at 12 wins, being 2 away rather than
    // 6. At equal distance the earlier and so lower setting stays: 8 is kept over 12.
    return std::abs(value - best.Current) < std::abs(best.Best - best.Current);
}

}  // namespace

AggressionKind KindInUse(const Match& state, int side)
{
    return state.BattingSide == side ? AggressionKind::Batting : AggressionKind::Bowling;
}

bool Advice::WorthChanging() const
{
    // Subtracting doubles can leave a gain of one point a hair under 0.01; the tiny allowance
    // still counts it.
    return Best != Current && BestChance - CurrentChance >= kWorthwhileGain - 1e-12;
}

std::optional<Advice> Advise(const Match& state, int side, const EstimatePlan& plan,
                             RolloutWorkers& workers, const std::atomic<bool>* stop)
{
    Advice advice;
    advice.Side = side;
    advice.Kind = KindInUse(state, side);
    Match trial = state;
    advice.Current = ClampedSetting(BoxOf(trial, side, advice.Kind));
    // The clamped value goes back into the copy so the baseline chance belongs to the setting
    // reported as current: a box at 25 is played, and compared, as 20.
    BoxOf(trial, side, advice.Kind) = advice.Current;
    const std::optional<WinChances> current = EstimateChances(trial, plan, workers, stop);
    if (!current) {
        return std::nullopt;
    }
    advice.CurrentChance = current->Of(side);
    advice.Best = advice.Current;
    advice.BestChance = advice.CurrentChance;
    for (int value = kLowest; value <= kHighest; ++value) {
        if (value == advice.Current) {
            continue;
        }
        BoxOf(trial, side, advice.Kind) = value;
        const std::optional<WinChances> chances = EstimateChances(trial, plan, workers, stop);
        if (!chances) {
            return std::nullopt;
        }
        if (Better(advice, value, chances->Of(side))) {
            advice.Best = value;
            advice.BestChance = chances->Of(side);
        }
    }
    return advice;
}

std::string AdviceText(const Advice& advice)
{
    // The first letter is left off because one sentence needs a small b and the other opens with a
    // capital.
    const std::string kind = advice.Kind == AggressionKind::Batting ? "atting" : "owling";
    const std::string from = IntToText(WholePercent(advice.CurrentChance)) + "%";
    if (!advice.WorthChanging()) {
        return "No b" + kind + " aggression makes a real difference: your chance stays about " +
               from;
    }
    return "B" + kind + " aggression " + IntToText(advice.Best) + " would raise your chance from " +
           from + " to " + IntToText(WholePercent(advice.BestChance)) + "%";
}

void FollowAdvice(Match& state, const Advice& advice)
{
    // Even when no change is worthwhile this writes the clamped current setting, so a box out of
    // range ends up within 1 to 20.
    BoxOf(state, advice.Side, advice.Kind) = advice.Setting();
}

}  // namespace tidewick
