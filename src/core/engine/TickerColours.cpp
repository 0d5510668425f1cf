/*
 * Turns a ball's four colour texts into values: batting colours for the normal pair, fielding
 * colours for the wicket pair.
 */
#include "core/engine/TickerColours.h"

namespace tidewick {

void TickerColours::TakeFrom(const TickerBall& ball)
{
    TickerBackColour = ColourFromText(ball.BattingBackColour);
    TickerTextColour = ColourFromText(ball.BattingTextColour);
    WicketBackColour = ColourFromText(ball.FieldingBackColour);
    WicketTextColour = ColourFromText(ball.FieldingTextColour);
}

}  // namespace tidewick
