#pragma once

#include "common/Random.h"
#include "engine/Match.h"

namespace tidewick {

// The computer's steering of the aggression boxes at the start of a press, before the ball. It
// reads the scoreboard as the previous ball left it. With one human the away side is steered,
// with none both sides are, with two neither. Rules that set a value from 16 + RandomInt(4) or
// RandomInt(4) draw from the press's generator, so they shift every later draw of the press.
void SteerAggression(Match& match, Random& random);

// Forces all four aggression boxes into 1 to 20, whoever set them. Inline so that the press reads
// the clamped values straight back rather than from memory just written.
inline void ClampAggression(Match& match)
{
    for (SideScoreboard& side : match.Board) {
        side.BatAgg = side.BatAgg < 1 ? 1 : (side.BatAgg > 20 ? 20 : side.BatAgg);
        side.BowlAgg = side.BowlAgg < 1 ? 1 : (side.BowlAgg > 20 ? 20 : side.BowlAgg);
    }
}

}  // namespace tidewick
