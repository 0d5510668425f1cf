#pragma once

#include "core/common/NumberText.h"
#include "core/common/Random.h"
#include "core/engine/Match.h"

namespace tidewick {

// The arithmetic of one ball, kept apart from the press so each rule can be checked on its own.
// Every formula is evaluated in doubles in the order the game has always used, then truncated
// toward zero; a reordering would move results across whole-number boundaries. They sit in the
// header because a press runs them tens of millions of times a second in the simulator.

// Which of the fielding side's players (3, 4 or 5) bowls ball `ball` (1 to 80) of an innings:
// eight-ball overs, player 5 opening, player 4 taking overs 2, 4, 6 and 9, player 3 the 8th and
// the 10th.
inline int BowlerOfBall(int ball)
{
    static constexpr int kBowlerOfOver[10] = {5, 4, 5, 4, 5, 4, 5, 3, 4, 3};
    const int over = (ball - 1) / 8;
    return kBowlerOfOver[over < 0 ? 0 : (over > 9 ? 9 : over)];
}

// The random multipliers drawn from an aggression value a: 1 - s*a + u*2s*a, with s = 0.01 for
// batting and 0.02 for bowling, so aggression widens the spread without shifting the mean.
inline double BatFactor(double aggression, double u)
{
    return 1 - 0.01 * aggression + u * 0.02 * aggression;
}

inline double BowlFactor(double aggression, double u)
{
    return 1 - 0.02 * aggression + u * 0.04 * aggression;
}

// The terms of the runs formula for the side batting; FactorA and FactorB are the two aggression
// factors in the order the formula multiplies them.
struct RunsTerms {
    double BowlerRating = 0;
    double FactorA = 1;
    double FactorB = 1;
    double Difficulty = 1;
    double Conditions = 1;
    double BatsmanRating = 0;
};

// The real value whose truncation is the runs off the ball, for the draw u in [0, 1).
inline double RunsValue(const RunsTerms& terms, double u)
{
    return (1 - terms.BowlerRating * 0.01) + terms.FactorA * terms.FactorB * terms.Difficulty *
                                                 terms.Conditions * 3 *
                                                 (terms.BatsmanRating * 0.1) * u;
}

// Truncates the runs value. A raw 5 draws again and becomes 4, 5 or 6, and a 5 that stays is a
// wicket, so no ball ever scores 5.
inline int RunsOffBall(double value, Random& random)
{
    int runs = Truncate(value);
    if (runs == 5) {
        runs = 4 + random.RandomInt(3);
        if (runs == 5) {
            runs = 0;
        }
    }
    return runs;
}

// Truncate(total * 100 / balls).
inline int StrikeRateOf(int total, int balls)
{
    return Truncate(static_cast<double>(total) * 100 / balls);
}

// Truncate(needed / (80 - ball) * 100); only meaningful while balls remain.
inline int RequiredStrikeRateOf(int needed, int ball)
{
    return Truncate(static_cast<double>(needed) / (kInningsBalls - ball) * 100);
}

}  // namespace tidewick
