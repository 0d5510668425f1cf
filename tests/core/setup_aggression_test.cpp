#include <gtest/gtest.h>

#include "engine/Match.h"
#include "setup/AggressionControls.h"
#include "setup/MatchStart.h"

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

TEST(AggressionControls, TenPlusPressesReachTwentyAndOneMinusComesBack)
{
    Steered s;
    for (int press = 0; press < 10; ++press) {
        AggressionUp(s.match, s.buttons, AggressionBox::HomeBat);
    }
    EXPECT_EQ(AggressionValue(s.match, AggressionBox::HomeBat), 20);
    EXPECT_FALSE(UpEnabled(s.buttons, AggressionBox::HomeBat));
    EXPECT_TRUE(DownEnabled(s.buttons, AggressionBox::HomeBat));

    AggressionDown(s.match, s.buttons, AggressionBox::HomeBat);
    EXPECT_EQ(AggressionValue(s.match, AggressionBox::HomeBat), 19);
    EXPECT_TRUE(UpEnabled(s.buttons, AggressionBox::HomeBat));
    EXPECT_TRUE(DownEnabled(s.buttons, AggressionBox::HomeBat));
}

TEST(AggressionControls, NineMinusPressesReachOneAndStop)
{
    Steered s;
    for (int press = 0; press < 9; ++press) {
        AggressionDown(s.match, s.buttons, AggressionBox::HomeBowl);
    }
    EXPECT_EQ(AggressionValue(s.match, AggressionBox::HomeBowl), 1);
    EXPECT_FALSE(DownEnabled(s.buttons, AggressionBox::HomeBowl));
    EXPECT_TRUE(UpEnabled(s.buttons, AggressionBox::HomeBowl));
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
