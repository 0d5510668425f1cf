#pragma once

#include <string>
#include <string_view>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/engine/PressText.h"

namespace tidewick {

inline constexpr int kRunOut = 9;

// The scorecard entry for dismissal kind 1 to 9, from short names: bowler W, fielder F and the
// wicket-keeper K.
std::string HowOutText(int kind, std::string_view bowler, std::string_view fielder,
                       std::string_view keeper);

// The same entry written over `text`; an unknown kind leaves `text` as it was.
void WriteHowOutText(std::string& text, int kind, std::string_view bowler, std::string_view fielder,
                     std::string_view keeper);

// Dismisses the batsman on strike after a ball of no runs: draws the fielder and the kind, writes
// his how-out text, counts the wicket and credits the bowler unless it was a run out. `batting`
// is the side batting and the current batsman and bowler are those of the ball in hand.
void DismissBatsman(Match& match, Random& random, int batting, PressText& text);

}  // namespace tidewick
