#include "core/setup/AggressionControls.h"

namespace tidewick {

namespace {

struct BoxParts {
    int side;
    int SideScoreboard::*value;
    bool AggressionButtons::*up;
    bool AggressionButtons::*down;
};

BoxParts PartsOf(AggressionBox box)
{
    switch (box) {
        case AggressionBox::HomeBat:
            return {kHome, &SideScoreboard::BatAgg, &AggressionButtons::HomeBatAggUp,
                    &AggressionButtons::HomeBatAggDown};
        case AggressionBox::HomeBowl:
            return {kHome, &SideScoreboard::BowlAgg, &AggressionButtons::HomeBowlAggUp,
                    &AggressionButtons::HomeBowlAggDown};
        case AggressionBox::AwayBat:
            return {kAway, &SideScoreboard::BatAgg, &AggressionButtons::AwayBatAggUp,
                    &AggressionButtons::AwayBatAggDown};
        case AggressionBox::AwayBowl:
            break;
    }
    return {kAway, &SideScoreboard::BowlAgg, &AggressionButtons::AwayBowlAggUp,
            &AggressionButtons::AwayBowlAggDown};
}

}  // namespace

int AggressionValue(const Match& match, AggressionBox box)
{
    const BoxParts parts = PartsOf(box);
    return match.Side(parts.side).*parts.value;
}

bool UpEnabled(const AggressionButtons& buttons, AggressionBox box)
{
    return buttons.*PartsOf(box).up;
}

bool DownEnabled(const AggressionButtons& buttons, AggressionBox box)
{
    return buttons.*PartsOf(box).down;
}

void AggressionUp(Match& match, AggressionButtons& buttons, AggressionBox box)
{
    const BoxParts parts = PartsOf(box);
    int& value = match.Side(parts.side).*parts.value;
    ++value;
    if (value == kHighestAggression) {
        buttons.*parts.up = false;
    }
    buttons.*parts.down = true;
}

void AggressionDown(Match& match, AggressionButtons& buttons, AggressionBox box)
{
    const BoxParts parts = PartsOf(box);
    int& value = match.Side(parts.side).*parts.value;
    --value;
    if (value == kLowestAggression) {
        buttons.*parts.down = false;
    }
    buttons.*parts.up = true;
}

AggressionButtons AggressionButtonsOf(const Match& match)
{
    const AggressionButtons steered = AggressionButtonsFor(match.PlayerCount);
    AggressionButtons buttons;
    for (const AggressionBox box : {AggressionBox::HomeBat, AggressionBox::HomeBowl,
                                    AggressionBox::AwayBat, AggressionBox::AwayBowl}) {
        const BoxParts parts = PartsOf(box);
        if (steered.*parts.up) {
            const int value = match.Side(parts.side).*parts.value;
            buttons.*parts.up = value != kHighestAggression;
            buttons.*parts.down = value != kLowestAggression;
        }
    }
    return buttons;
}

}  // namespace tidewick
