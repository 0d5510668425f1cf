#include "Autopilot.h"

#include <limits>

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

// The par of a side batting first: its first wicket by ball 15, the second by 43, the third by 63,
// the fourth by 75.
constexpr int kParBall[4] = {15, 43, 63, 75};

// A side batting first is held against its par: it pushes on when ahead of it (w wickets down
// after ball kParBall[w]) and holds back when behind (w down before ball kParBall[w - 1]).
void SteerFirstInningsBatting(int& bat, int opponentBowl, int w, int n, Random& random)
{
    const bool aheadOfPar = w >= 0 && w <= 3 && n > kParBall[w];
    if (aheadOfPar) {
        bat = CheckedAdd(bat, 1);
    }
    const bool behindPar = w >= 1 && w <= 4 && n < kParBall[w - 1];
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

// The bowling against a side batting first, by the wickets w it has taken (0 to 2 here): it eases
// off once ball kOverdueAfter[w] passes without the next wicket, attacks strictly between the
// balls of its window, and keeps attacking while wickets come early.
constexpr int kOverdueAfter[3] = {34, 54, 69};
constexpr int kAttackAfter[3] = {26, 41, 49};
constexpr int kAttackBefore[3] = {32, 46, 57};
constexpr int kEarlyBefore[3] = {std::numeric_limits<int>::min(), 12, 30};

void SteerFirstInningsBowling(int& bowl, int w, int n)
{
    if (w >= 0 && w <= 2) {
        if (n > kOverdueAfter[w]) {
            bowl = CheckedAdd(bowl, -1);
        }
        if (kAttackAfter[w] < n && n < kAttackBefore[w]) {
            bowl = CheckedAdd(bowl, 1);
        }
        if (n < kEarlyBefore[w]) {
            bowl = CheckedAdd(bowl, 1);
        }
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

}  // namespace tidewick
