#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "core/common/NumberText.h"
#include "core/common/Random.h"
#include "core/engine/Match.h"

namespace tidewick {

// The four aggression boxes, by side.
struct AggressionBoxes {
    std::array<int, 2> Bat{};
    std::array<int, 2> Bowl{};
};

inline AggressionBoxes AggressionOf(const Match& match)
{
    return {{match.Side(kHome).BatAgg, match.Side(kAway).BatAgg},
            {match.Side(kHome).BowlAgg, match.Side(kAway).BowlAgg}};
}

inline void SetAggression(Match& match, const AggressionBoxes& boxes)
{
    for (int side : {kHome, kAway}) {
        match.Side(side).BatAgg = boxes.Bat[static_cast<std::size_t>(side)];
        match.Side(side).BowlAgg = boxes.Bowl[static_cast<std::size_t>(side)];
    }
}

// The computer's steering of the aggression boxes at the start of a press, before the ball. It
// reads the scoreboard as the previous ball left it. With one human the away side is steered,
// with none both sides are, with two neither. Rules that set a value from 16 + RandomInt(4) or
// RandomInt(4) draw from the press's generator, so they shift every later draw of the press.
// SteeredAggression returns the boxes as the steering leaves them without writing them;
// SteerAggression writes them.
void SteerAggression(Match& match, Random& random);

// The rules sit here, inline, so that the press keeps the boxes in registers from the steering
// through the clamp to the factors: boxes passed through memory come back as one wide load that
// the store buffer cannot forward, and every press waited for the stores to drain.
namespace autopilot {

// A chasing side's batting keeps pace with the required rate, and goes all out when behind it
// while the opponent bowls defensively.
inline void SteerChaseBatting(int& bat, int opponentBowl, int rate, int required, Random& random)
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
inline void SteerChaseBowling(int& bowl, int rate, int required)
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
inline constexpr int kParBall[4] = {15, 43, 63, 75};

// A side batting first is held against its par: it pushes on when ahead of it (w wickets down
// after ball kParBall[w]) and holds back when behind (w down before ball kParBall[w - 1]).
inline void SteerFirstInningsBatting(int& bat, int opponentBowl, int w, int n, Random& random)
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
inline constexpr int kOverdueAfter[3] = {34, 54, 69};
inline constexpr int kAttackAfter[3] = {26, 41, 49};
inline constexpr int kAttackBefore[3] = {32, 46, 57};
inline constexpr int kEarlyBefore[3] = {std::numeric_limits<int>::min(), 12, 30};

inline void SteerFirstInningsBowling(int& bowl, int w, int n)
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

// One side's two boxes.
struct SideBoxes {
    int Bat = 10;
    int Bowl = 10;
};

// Side `steered`'s boxes after steering by the one situation that holds: its own chase, the
// opponent's chase, its own first innings or the opponent's first innings. The opponent's bowling
// box is passed as any steering earlier in the press left it. Returned by value, so that the
// boxes stay in registers. Always inlined: called twice, the compiler would otherwise make it a
// call that spills the boxes, and with both steered at once its branches fold away.
[[gnu::always_inline]] inline SideBoxes SteerSide(const Match& match, int steered, SideBoxes boxes,
                                                  int otherBowl, Random& random)
{
    const int opponent = Other(steered);
    const SideScoreboard& own = match.Side(steered);
    const SideScoreboard& other = match.Side(opponent);
    const bool ownFirst = match.FirstBatSide == steered;
    const bool otherFirst = match.FirstBatSide == opponent;
    const bool ownBatting = match.BattingSide == steered;
    const bool otherBatting = match.BattingSide == opponent;
    if (otherFirst && ownBatting) {
        SteerChaseBatting(boxes.Bat, otherBowl, own.RunRate, match.RunRateReq, random);
    } else if (ownFirst && otherBatting) {
        SteerChaseBowling(boxes.Bowl, other.RunRate, match.RunRateReq);
    } else if (ownFirst && ownBatting) {
        SteerFirstInningsBatting(boxes.Bat, otherBowl, own.Wickets, own.Balls, random);
    } else if (otherFirst && otherBatting) {
        SteerFirstInningsBowling(boxes.Bowl, other.Wickets, other.Balls);
    }
    return boxes;
}

}  // namespace autopilot

// Always inlined into the press: returned from a call, the four boxes come back in two registers
// that the clamp's vector code stores and reloads as one wide load, which the store buffer cannot
// forward, and that stall cost the press about a quarter of its time.
[[gnu::always_inline]] inline AggressionBoxes SteeredAggression(const Match& match, Random& random)
{
    const SideScoreboard& homeBoard = match.Side(kHome);
    const SideScoreboard& awayBoard = match.Side(kAway);
    autopilot::SideBoxes home{homeBoard.BatAgg, homeBoard.BowlAgg};
    autopilot::SideBoxes away{awayBoard.BatAgg, awayBoard.BowlAgg};
    if (match.PlayerCount != 2) {
        away = autopilot::SteerSide(match, kAway, away, home.Bowl, random);
    }
    if (match.PlayerCount == 0) {
        home = autopilot::SteerSide(match, kHome, home, away.Bowl, random);
    }
    return {{home.Bat, away.Bat}, {home.Bowl, away.Bowl}};
}

// Forces all four aggression boxes into 1 to 20, whoever set them.
inline AggressionBoxes Clamped(AggressionBoxes boxes)
{
    constexpr auto clamp = [](int& value) { value = value < 1 ? 1 : (value > 20 ? 20 : value); };
    for (std::size_t side = 0; side < 2; ++side) {
        clamp(boxes.Bat[side]);
        clamp(boxes.Bowl[side]);
    }
    return boxes;
}

inline void ClampAggression(Match& match)
{
    SetAggression(match, Clamped(AggressionOf(match)));
}

}  // namespace tidewick
