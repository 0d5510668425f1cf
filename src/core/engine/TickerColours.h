#pragma once

#include "core/common/Colour.h"
#include "core/engine/Match.h"

namespace tidewick {

// The colours the commentary ticker keeps from ball to ball: black until its first activation.
struct TickerColours {
    ColourValue TickerBackColour = 0;
    ColourValue TickerTextColour = 0;
    ColourValue WicketBackColour = 0;
    ColourValue WicketTextColour = 0;

    // Takes the four colour texts of the ball the match handed over, batting background first.
    // They are converted one at a time, so a text that is no colour raises its Error after the
    // ones before it have taken effect, and leaves itself and the ones after it as they were.
    void TakeFrom(const TickerBall& ball);

    // The strip and both labels: the batting side's colours, and for the phrase of a ball that
    // took a wicket, the fielding side's.
    struct Pair {
        ColourValue Back;
        ColourValue Text;
    };
    Pair Normal() const { return {TickerBackColour, TickerTextColour}; }
    Pair Wicket() const { return {WicketBackColour, WicketTextColour}; }
};

}  // namespace tidewick
