#pragma once

#include "core/engine/Match.h"
#include "core/setup/MatchStart.h"

namespace tidewick {

// The four aggression boxes, by the "+"/"-" pair that steers each.
enum class AggressionBox { HomeBat, HomeBowl, AwayBat, AwayBowl };

inline constexpr int kLowestAggression = 1;
inline constexpr int kHighestAggression = 20;

// The value a box shows.
int AggressionValue(const Match& match, AggressionBox box);

// Whether the box's "+" and "-" can be pressed.
bool UpEnabled(const AggressionButtons& buttons, AggressionBox box);
bool DownEnabled(const AggressionButtons& buttons, AggressionBox box);

// One press moves the box by exactly one. The pressed button gives out at its limit ("20" for
// "+", "1" for "-") and the opposite one can be pressed again, so a human's boxes never leave 1
// to 20 and the engine's clamp never has to touch them.
void AggressionUp(Match& match, AggressionButtons& buttons, AggressionBox box);
void AggressionDown(Match& match, AggressionButtons& buttons, AggressionBox box);

// The buttons as the presses since match start have left them: a human's side can be pressed
// either way except at its limits, a computer's not at all. A match put back without match start
// gets its buttons from here.
AggressionButtons AggressionButtonsOf(const Match& match);

}  // namespace tidewick
