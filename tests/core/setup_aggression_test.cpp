#include <gtest/gtest.h>

#include "core/engine/Match.h"
#include "core/setup/AggressionControls.h"
#include "core/setup/MatchStart.h"

namespace tidewick {
namespace {

// A one-player match at its start: every box at 10, the home side's four buttons enabled.
struct Steered {
    Match match;
    AggressionButtons buttons = AggressionButtonsFor(1);

    Steered()
    {
        for (int side : {kHome, kAway}) {
            match.Side(side).BatAgg = 10;
            match.Side(side).BowlAgg = 10;
        }
    }
};

// From 10, ten "+" presses reach 20 and nine "-" presses reach 1; there the button that would
// pass the limit is disabled, and one press the other way enables it again.
TEST(AggressionControls, PressesStopAtEachLimitAndComeBack)
{
    struct Case {
        const char* name;
        AggressionBox box;
        bool up;
        int presses;
        int limit;
    };
    for (const Case& c : {Case{"up", AggressionBox::HomeBat, true, 10, 20},
                          Case{"down", AggressionBox::HomeBowl, false, 9, 1}}) {
        Steered s;
        const auto press = [&](bool up) {
            up ? AggressionUp(s.match, s.buttons, c.box)
               : AggressionDown(s.match, s.buttons, c.box);
        };
        const auto towards = [&] {
            return c.up ? UpEnabled(s.buttons, c.box) : DownEnabled(s.buttons, c.box);
        };
        const auto away = [&] {
            return c.up ? DownEnabled(s.buttons, c.box) : UpEnabled(s.buttons, c.box);
        };
        for (int n = 0; n < c.presses; ++n) {
            press(c.up);
        }
        EXPECT_EQ(AggressionValue(s.match, c.box), c.limit) << c.name;
        EXPECT_FALSE(towards()) << c.name;
        EXPECT_TRUE(away()) << c.name;

        press(!c.up);
        EXPECT_EQ(AggressionValue(s.match, c.box), c.up ? 19 : 2) << c.name;
        EXPECT_TRUE(towards()) << c.name;
        EXPECT_TRUE(away()) << c.name;
    }
}

// Each pair acts on its own box alone: the other three values and buttons stay as they were.
TEST(AggressionControls, APressMovesOnlyItsOwnBox)
{
    const struct {
        AggressionBox box;
        int side;
        int SideScoreboard::*value;
    } boxes[] = {
        {AggressionBox::HomeBat, kHome, &SideScoreboard::BatAgg},
        {AggressionBox::HomeBowl, kHome, &SideScoreboard::BowlAgg},
        {AggressionBox::AwayBat, kAway, &SideScoreboard::BatAgg},
        {AggressionBox::AwayBowl, kAway, &SideScoreboard::BowlAgg},
    };
    for (const auto& pressed : boxes) {
        Steered s;
        s.buttons = AggressionButtonsFor(2);
        AggressionUp(s.match, s.buttons, pressed.box);
        for (const auto& other : boxes) {
            const int expected = other.box == pressed.box ? 11 : 10;
            EXPECT_EQ(s.match.Side(other.side).*other.value, expected);
            EXPECT_TRUE(UpEnabled(s.buttons, other.box));
            EXPECT_TRUE(DownEnabled(s.buttons, other.box));
        }
    }
}

}  // namespace
}  // namespace tidewick
