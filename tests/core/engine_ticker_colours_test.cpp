/*
 * Checks how the colour texts in a TickerBall become the four numeric colours of the ticker, two
 * for a normal ball and two for a wicket. TakeFrom converts them one at a time into the same
 * object, so a failure partway leaves a mixture of new and old values, and the tests pin down
 * which is which.
 */
#include <gtest/gtest.h>

#include "core/engine/TickerColours.h"
#include "error_text.h"

namespace tidewick {
namespace {

// All four parameters have the same type, so swapped arguments still compile. The text colour
// comes before the background here, the reverse of the order in which TakeFrom converts.
TickerBall BallIn(const char* battingText, const char* battingBack, const char* fieldingText,
                  const char* fieldingBack)
{
    TickerBall ball;
    ball.BattingTextColour = battingText;
    ball.BattingBackColour = battingBack;
    ball.FieldingTextColour = fieldingText;
    ball.FieldingBackColour = fieldingBack;
    return ball;
}

TEST(TickerColours, BlackUntilTheFirstBallAndThenTheSquadsColours)
{
    TickerColours colours;
    EXPECT_EQ(colours.Normal().Back, 0u);
    EXPECT_EQ(colours.Wicket().Text, 0u);

    // clNavy is 0x800000, $0000FF and 255 are pure red, clWhite 0xFFFFFF.
    colours.TakeFrom(BallIn("clWhite", "clNavy", "$0000FF", "65280"));
    EXPECT_EQ(colours.Normal().Back, 0x800000u);
    EXPECT_EQ(colours.Normal().Text, 0xFFFFFFu);
    // 65280 is 0x00FF00 in decimal, so a colour name, a $ hexadecimal and a plain decimal are all
    // accepted.
    EXPECT_EQ(colours.Wicket().Back, 0x00FF00u);
    EXPECT_EQ(colours.Wicket().Text, 0x0000FFu);
}

// The conversions run batting background, batting text, fielding background, fielding text; a
// text that is no colour stops them there, with the ones before it already taken.
TEST(TickerColours, ABadTextKeepsItselfAndTheLaterOnesAsTheyWere)
{
    struct Case {
        TickerBall ball;
        const char* error;
        TickerColours expected;
    };
    // Four different values, none of them 255, show field by field which were kept.
    const TickerColours before{1, 2, 3, 4};
    const Case cases[] = {
        {BallIn("255", "navy", "255", "255"), "'navy' is not a valid integer value", {1, 2, 3, 4}},
        {BallIn("x", "255", "255", "255"), "'x' is not a valid integer value", {255, 2, 3, 4}},
        {BallIn("255", "255", "255", "clnever"),
         "'clnever' is not a valid integer value",
         {255, 255, 3, 4}},
        {BallIn("255", "255", "", "255"), "'' is not a valid integer value", {255, 255, 255, 4}},
    };
    for (const Case& c : cases) {
        // A new copy for each case, since TakeFrom may change part of it before it throws.
        TickerColours colours = before;
        EXPECT_EQ(ErrorOf([&] { colours.TakeFrom(c.ball); }), c.error);
        EXPECT_EQ(colours.TickerBackColour, c.expected.TickerBackColour) << c.error;
        EXPECT_EQ(colours.TickerTextColour, c.expected.TickerTextColour) << c.error;
        EXPECT_EQ(colours.WicketBackColour, c.expected.WicketBackColour) << c.error;
        EXPECT_EQ(colours.WicketTextColour, c.expected.WicketTextColour) << c.error;
    }
}

}  // namespace
}  // namespace tidewick
