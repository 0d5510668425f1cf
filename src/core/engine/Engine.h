#pragma once

#include "core/common/Random.h"
#include "core/engine/Match.h"

namespace tidewick {

struct PressOptions {
    // Whether the press builds its commentary: the headline, the runs and dismissal phrases, the
    // ticker's texts and CommentaryA. Without it those stay empty and CommentaryB holds only an
    // innings or result message; every scoreboard figure and how-out text is the same either way,
    // and so are the draws.
    bool Text = true;
};

// One press of "&Next Ball": bowls one ball to the side batting, with the aggression autopilot
// before it and the innings close and result after it, and hands the ball to the ticker
// (Match::Ticker, whose Shown says whether this press handed one over). A press while
// NextBallEnabled is false bowls nothing, as the disabled button would. An Error raised on the way
// (a number beyond 32 bits from absurd ratings) ends the press where it stands, with what it had
// already done left done. The old form called it NextBallClick.
void BowlBall(Match& match, Random& random, const PressOptions& options = {});

}  // namespace tidewick
