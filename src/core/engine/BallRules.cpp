#include "BallRules.h"

#include "common/NumberText.h"
#include "engine/Match.h"

namespace tidewick {

int BowlerOfBall(int ball)
{
    // Eight-ball overs; player 5 opens, player 4 takes overs 2, 4, 6 and 9, player 3 the 8th and
    // the 10th.
    static constexpr int kBowlerOfOver[10] = {5, 4, 5, 4, 5, 4, 5, 3, 4, 3};
    const int over = (ball - 1) / 8;
    return kBowlerOfOver[over < 0 ? 0 : (over > 9 ? 9 : over)];
}

double BatFactor(double aggression, double u)
{
    return 1 - 0.01 * aggression + u * 0.02 * aggression;
}

double BowlFactor(double aggression, double u)
{
    return 1 - 0.02 * aggression + u * 0.04 * aggression;
}

double RunsValue(const RunsTerms& terms, double u)
{
    return (1 - terms.BowlerRating * 0.01) + terms.FactorA * terms.FactorB * terms.Difficulty *
                                                 terms.Conditions * 3 *
                                                 (terms.BatsmanRating * 0.1) * u;
}

int RunsOffBall(double value, Random& random)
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

int StrikeRateOf(int total, int balls)
{
    return Truncate(static_cast<double>(total) * 100 / balls);
}

int RequiredStrikeRateOf(int needed, int ball)
{
    return Truncate(static_cast<double>(needed) / (kInningsBalls - ball) * 100);
}

}  // namespace tidewick
