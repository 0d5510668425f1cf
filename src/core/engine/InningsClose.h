#pragma once

#include "engine/Match.h"
#include "engine/PressText.h"

namespace tidewick {

// After the ball's scoreboard update: closes the innings at the fifth wicket or the 80th ball,
// decides the match when the side batting second closes its innings or passes the target, and
// writes the announcement into the commentary line.
void CheckInningsAndResult(Match& match, int batting, PressText& text);

}  // namespace tidewick
