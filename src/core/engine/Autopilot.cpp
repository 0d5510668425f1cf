#include "Autopilot.h"

#include "common/NumberText.h"

namespace tidewick {

namespace {

// A chasing side's batting keeps pace with the required rate, and goes all out when behind it
// while the opponent bowls defensively.
void SteerChaseBatting(int& bat, int opponentBowl, int rate, int required, Random& random)
{
    if (rate < required) {
        bat = CheckedAdd(bat, 1);
    }
    if (rate > required) {
        bat = CheckedAdd(bat, -1);
    }
    if (opponentBowl < 7 && rate < required) {
        bat = 16 + random.RandomInt(4);
    }
}

// The bowling against a chase leans on the batsmen while they keep up with the rate.
void SteerChaseBowling(int& bowl, int rate, int required)
{
    if (rate < required) {
        bowl = CheckedAdd(bowl, 1);
    }
    if (rate > required) {
        bowl = CheckedAdd(bowl, -1);
    }
}

// A side batting first is held against a par of wickets: one by ball 15, two by 43, three by 63,
// four by 75.
void SteerFirstInningsBatting(int& bat, int opponentBowl, int w, int n, Random& random)
{
    const bool aheadOfPar =
        (w == 0 && n > 15) || (w == 1 && n > 43) || (w == 2 && n > 63) || (w == 3 && n > 75);
    if (aheadOfPar) {
        bat = CheckedAdd(bat, 1);
    }
    const bool behindPar =
        (w == 1 && n < 15) || (w == 2 && n < 43) || (w == 3 && n < 63) || (w == 4 && n < 75);
    if (behindPar) {
        bat = CheckedAdd(bat, -1);
    }
    if (opponentBowl < 7 && w < 2) {
        bat = 16 + random.RandomInt(4);
    }
    if (opponentBowl < 7 && w > 2) {
        bat = random.RandomInt(4);
    }
}

// The bowling against a side batting first attacks in set windows for its wicket count, eases
// off as wickets fail to come, and goes flat out once three and four are down.
void SteerFirstInningsBowling(int& bowl, int w, int n)
{
    const bool wicketsOverdue = (w == 0 && n > 34) || (w == 1 && n > 54) || (w == 2 && n > 69);
    if (wicketsOverdue) {
        bowl = CheckedAdd(bowl, -1);
    }
    const bool attackWindow = (w == 0 && 26 < n && n < 32) || (w == 1 && 41 < n && n < 46) ||
                              (w == 2 && 49 < n && n < 57);
    if (attackWindow) {
        bowl = CheckedAdd(bowl, 1);
    }
    const bool earlyWickets = (w == 1 && n < 12) || (w == 2 && n < 30);
    if (earlyWickets) {
        bowl = CheckedAdd(bowl, 1);
    }
    if (w == 3) {
        bowl = 18;
    }
    if (w == 4) {
        bowl = 20;
    }
}

// Steers side `steered`'s boxes by the one situation that holds: its own chase, the opponent's
// chase, its own first innings or the opponent's first innings.
void SteerSide(Match& match, int steered, Random& random)
{
    const int opponent = Other(steered);
    SideScoreboard& own = match.Side(steered);
    const SideScoreboard& other = match.Side(opponent);
    const bool ownFirst = match.FirstBatSide == steered;
    const bool otherFirst = match.FirstBatSide == opponent;
    const bool ownBatting = match.BattingSide == steered;
    const bool otherBatting = match.BattingSide == opponent;
    if (otherFirst && ownBatting) {
        SteerChaseBatting(own.BatAgg, other.BowlAgg, own.RunRate, match.RunRateReq, random);
    } else if (ownFirst && otherBatting) {
        SteerChaseBowling(own.BowlAgg, other.RunRate, match.RunRateReq);
    } else if (ownFirst && ownBatting) {
        SteerFirstInningsBatting(own.BatAgg, other.BowlAgg, own.Wickets, own.Balls, random);
    } else if (otherFirst && otherBatting) {
        SteerFirstInningsBowling(own.BowlAgg, other.Wickets, other.Balls);
    }
}

void Clamp(int& value)
{
    if (value < 1) {
        value = 1;
    }
    if (value > 20) {
        value = 20;
    }
}

}  // namespace

void SteerAggression(Match& match, Random& random)
{
    if (match.PlayerCount != 2) {
        SteerSide(match, kAway, random);
    }
    if (match.PlayerCount == 0) {
        SteerSide(match, kHome, random);
    }
}

void ClampAggression(Match& match)
{
    for (const int side : {kAway, kHome}) {
        Clamp(match.Side(side).BatAgg);
        Clamp(match.Side(side).BowlAgg);
    }
}

}  // namespace tidewick
