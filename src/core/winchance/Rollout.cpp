#include "core/winchance/Rollout.h"

#include "core/engine/Engine.h"
#include "core/winchance/PressTimes.h"

namespace tidewick {

MatchOutcome OutcomeOf(const Match& finished)
{
    const int home = finished.Side(kHome).Total;
    const int away = finished.Side(kAway).Total;
    if (home > away) {
        return MatchOutcome::HomeWin;
    }
    return away > home ? MatchOutcome::AwayWin : MatchOutcome::Tie;
}

MatchOutcome PlayOut(Match& match, std::uint64_t seed)
{
    PressTimes times(seed);
    Random random(times.Clock());
    const PressOptions quiet{false};
    // Two innings of 80 balls are the most a match can hold; the bound keeps a state that never
    // closes (hand-made, with no batsman left) from spinning.
    for (int press = 0; match.NextBallEnabled && press < 2 * kInningsBalls; ++press) {
        BowlBall(match, random, quiet);
        times.NextPress();
    }
    return OutcomeOf(match);
}

}  // namespace tidewick
