#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "core/engine/Match.h"
#include "core/winchance/WinChance.h"

namespace tidewick {

enum class AggressionKind { Batting, Bowling };

// The box a side uses on the next ball: its batting while it bats, its bowling while it fields.
AggressionKind KindInUse(const Match& state, int side);

// The captain's view for one human side: its chance with the box in use left as it is, and the
// setting of that box (1 to 20) that gives the best chance from here.
struct Advice {
    int Side = kHome;
    AggressionKind Kind = AggressionKind::Batting;
    int Current = 10;
    double CurrentChance = 0;
    int Best = 10;
    double BestChance = 0;

    // A change is worth advising only for a gain of at least one point.
    bool WorthChanging() const;
    // The setting the side should play: the best one, or its own where none is worth a change.
    int Setting() const { return WorthChanging() ? Best : Current; }
};

// Every setting of the box is played out from the same press times, so the settings are compared
// on the same luck and a difference between them is the setting's own. Nothing in `state`
// changes. None when stopped.
std::optional<Advice> Advise(const Match& state, int side, const EstimatePlan& plan,
                             RolloutWorkers& workers, const std::atomic<bool>* stop = nullptr);

// "Bowling aggression 15 would raise your chance from 41% to 47%", or the same figures' word
// that no setting makes a real difference.
std::string AdviceText(const Advice& advice);

// Sets the box the advice is about to its advised setting, as the player would.
void FollowAdvice(Match& state, const Advice& advice);

}  // namespace tidewick
