#pragma once

#include "common/Random.h"

namespace tidewick {

// The arithmetic of one ball, kept apart from the press so each rule can be checked on its own.
// Every formula is evaluated in doubles in the order the game has always used, then truncated
// toward zero; a reordering would move results across whole-number boundaries.

// Which of the fielding side's players (3, 4 or 5) bowls ball `ball` (1 to 80) of an innings.
int BowlerOfBall(int ball);

// The random multipliers drawn from an aggression value a: 1 - s*a + u*2s*a, with s = 0.01 for
// batting and 0.02 for bowling, so aggression widens the spread without shifting the mean.
double BatFactor(double aggression, double u);
double BowlFactor(double aggression, double u);

// The terms of the runs formula for the side batting: `factorA` and `factorB` are the two
// aggression factors in the order the formula multiplies them.
struct RunsTerms {
    double BowlerRating = 0;
    double FactorA = 1;
    double FactorB = 1;
    double Difficulty = 1;
    double Conditions = 1;
    double BatsmanRating = 0;
};

// The real value whose truncation is the runs off the ball, for the draw u in [0, 1).
double RunsValue(const RunsTerms& terms, double u);

// Truncates the runs value. A raw 5 draws again and becomes 4, 5 or 6, and a 5 that stays is a
// wicket, so no ball ever scores 5.
int RunsOffBall(double value, Random& random);

// Truncate(total * 100 / balls).
int StrikeRateOf(int total, int balls);

// Truncate(needed / (80 - ball) * 100); only meaningful while balls remain.
int RequiredStrikeRateOf(int needed, int ball);

}  // namespace tidewick
