/*
 * Moves a player's batting and bowling ratings on by one season and words the reason for each
 * move. Develop adds up age, form against the season's means, a random draw and a pull towards the
 * side's level for the player's role, which LevelOfSquad takes from a squad. It changes the player
 * in place, so the Development it returns is what keeps the earlier ratings and age for the reason
 * texts.
 */
#include "core/people/Development.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tidewick {
namespace {

double Mean(double a, double b, double c)
{
    return (a + b + c) / 3.0;
}

// The form part: how far the player's average stood from the season's mean, as a share of the
// mean, scaled to kFormSpread. A player with too little play to judge gets none.
double BattingForm(const SeasonFigures& figures, const SeasonMeans& means)
{
    if (figures.Innings < 3 || means.BattingAverage <= 0.0) {
        return 0.0;
    }
    // A batsman never out is counted as out once, which avoids dividing by zero. An average of 45
    // against a mean of 30 earns half of kFormSpread; 60 or more earns all of it.
    const double average = figures.Runs / static_cast<double>(std::max(figures.Outs, 1));
    return kFormSpread * std::clamp(average / means.BattingAverage - 1.0, -1.0, 1.0);
}

double BowlingForm(const SeasonFigures& figures, const SeasonMeans& means)
{
    if (figures.BallsBowled < 48 || means.BowlingAverage <= 0.0) {
        return 0.0;
    }
    if (figures.Wickets == 0) {
        return -kFormSpread;
    }
    // A low average is the good one, so the ratio is turned over: against a mean of 30, an average
    // of 20 gives +0.5 and 60 gives -0.5. Having no wickets was settled above, as it would divide
    // by zero.
    const double average = figures.RunsConceded / static_cast<double>(figures.Wickets);
    if (average <= 0.0) {
        return kFormSpread;
    }
    return kFormSpread * std::clamp(means.BowlingAverage / average - 1.0, -1.0, 1.0);
}

RatingMove Move(double before, double age, double form, double level, double share, double highest,
                Random& rng)
{
    RatingMove change;
    change.Before = before;
    // The curve and the draw are in points of a rating of 15 and in proportion for others, so a
    // weak nation's players rise and fall no faster for their size than a strong one's.
    const double scale = level / kCurveRating;
    change.FromAge = age * scale;
    change.FromForm = form;
    // A RandomReal of 0.5 leaves the rating alone; lower values take away and higher ones add.
    change.FromDraw = (rng.RandomReal() * 2.0 - 1.0) * kDrawSpread * scale;
    change.FromLevel = kLevelPull * (level * share - before);
    // The cap is on the sum only. The four parts are stored uncapped, so they can add up to more
    // than the rating really moved.
    const double sum = std::clamp(change.FromAge + form + change.FromDraw + change.FromLevel,
                                  -kMaxSeasonChange, kMaxSeasonChange);
    change.After = std::clamp(before + sum, kLowestRating, highest);
    return change;
}

std::string Signed(double value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

std::string Reason(const char* what, const RatingMove& change, int age, const std::string& did)
{
    return std::string(what) + " " + Signed(change.Change()) + ": age " + std::to_string(age) +
           ", " + did;
}

}  // namespace

double NationLevel::BattingOf(PlayerRole role) const
{
    switch (role) {
        case PlayerRole::Opener:
            return OpenerBatting;
        case PlayerRole::Keeper:
            return KeeperBatting;
        case PlayerRole::Bowler:
            return BowlerBatting;
    }
    // Reached only by a value outside the three roles, which is treated as a bowler.
    return BowlerBatting;
}

double NationLevel::BowlingOf(PlayerRole role) const
{
    switch (role) {
        case PlayerRole::Opener:
            return OpenerBowling;
        case PlayerRole::Keeper:
            return KeeperBowling;
        case PlayerRole::Bowler:
            return BowlerBowling;
    }
    return BowlerBowling;
}

NationLevel LevelOfSquad(const Squad& shipped)
{
    NationLevel level;
    level.OpenerBatting = shipped.BatRating[0];
    level.OpenerBowling = shipped.BowlRating[0];
    level.KeeperBatting = shipped.BatRating[1];
    level.KeeperBowling = shipped.BowlRating[1];
    // Places 2 to 4 are the bowlers and share one level: ratings of 6, 4 and 2 make it 4.
    level.BowlerBatting = Mean(shipped.BatRating[2], shipped.BatRating[3], shipped.BatRating[4]);
    level.BowlerBowling = Mean(shipped.BowlRating[2], shipped.BowlRating[3], shipped.BowlRating[4]);
    return level;
}

// Each band includes its upper age: 21 gives 0.9 and 22 gives 0.6. Ages 28 to 30 stand still, and
// from 35 on it is -1.
double AgeCurve(int age)
{
    if (age <= 21)
        return 0.9;
    if (age <= 24)
        return 0.6;
    if (age <= 27)
        return 0.25;
    if (age <= 30)
        return 0.0;
    if (age <= 32)
        return -0.3;
    if (age <= 34)
        return -0.6;
    return -1.0;
}

Development Develop(CareerPlayer& player, const SeasonFigures& figures, const SeasonMeans& means,
                    const NationLevel& level, Random& rng)
{
    Development development;
    development.AgeBefore = player.Age;
    const double age = AgeCurve(player.Age);
    // Batting is moved before bowling, and each takes one draw from `rng`; swapping them would
    // change the results of a seeded run. Both use the age before the birthday added below.
    development.Batting =
        Move(player.Batting, age, BattingForm(figures, means), level.BattingOf(player.Role),
             kPoolBattingShare, kHighestBatting, rng);
    development.Bowling =
        Move(player.Bowling, age, BowlingForm(figures, means), level.BowlingOf(player.Role),
             kPoolBowlingShare, kHighestBowling, rng);
    player.Batting = development.Batting.After;
    player.Bowling = development.Bowling.After;
    player.Age += 1;
    return development;
}

std::string BattingReason(const Development& development, const SeasonFigures& figures)
{
    return Reason("batting", development.Batting, development.AgeBefore,
                  std::to_string(figures.Runs) + " runs");
}

std::string BowlingReason(const Development& development, const SeasonFigures& figures)
{
    return Reason("bowling", development.Bowling, development.AgeBefore,
                  std::to_string(figures.Wickets) + " wickets");
}

}  // namespace tidewick
