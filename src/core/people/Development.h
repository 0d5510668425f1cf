#pragma once

#include <string>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/people/CareerPlayer.h"

namespace tidewick {

// A nation's character: the ratings of its shipped side by role (player 1 the opener, 2 the
// keeper, 3 to 5 the bowlers). Its players develop toward these, and its debutants are made from
// them, so a nation stays itself however many seasons go by.
struct NationLevel {
    double OpenerBatting = 0.0;
    double OpenerBowling = 0.0;
    double KeeperBatting = 0.0;
    double KeeperBowling = 0.0;
    double BowlerBatting = 0.0;
    double BowlerBowling = 0.0;

    double BattingOf(PlayerRole role) const;
    double BowlingOf(PlayerRole role) const;
    friend bool operator==(const NationLevel&, const NationLevel&) = default;
};
NationLevel LevelOfSquad(const Squad& shipped);

// What a player did in the season just played.
struct SeasonFigures {
    int Innings = 0;
    int Runs = 0;
    int Outs = 0;
    int BallsBowled = 0;
    int RunsConceded = 0;
    int Wickets = 0;
};

// The season's averages over every player, against which a player's form is judged.
struct SeasonMeans {
    double BattingAverage = 0.0;  // runs per dismissal
    double BowlingAverage = 0.0;  // runs conceded per wicket
};

// The four parts of one rating's change over a winter, so the player's page can say why.
struct RatingMove {
    double Before = 0.0;
    double After = 0.0;
    double FromAge = 0.0;    // the age curve: young players improve, the thirties decline
    double FromForm = 0.0;   // the season's average against the season's mean
    double FromDraw = 0.0;   // the career clock's draw
    double FromLevel = 0.0;  // a tenth of the way back toward the nation's level
    double Change() const { return After - Before; }
};

struct Development {
    int AgeBefore = 0;
    RatingMove Batting;
    RatingMove Bowling;
};

// The bounds of one winter's change, and of the ratings themselves.
inline constexpr double kCurveRating = 15.0;  // the age curve and the draw are for this level
inline constexpr double kDrawSpread = 0.5;    // the draw lies in [-0.5, +0.5) at that level
inline constexpr double kFormSpread = 0.3;    // form adds at most 0.3 either way
inline constexpr double kLevelPull = 0.1;     // share of the gap to the nation's level
// A pool of eight to ten fields its best five, so its players are drawn toward a little under the
// shipped five's ratings, and the five it fields come out near them. Batting is drawn higher than
// bowling: the five are picked for bowling first (the best two bowl most), so at one share for
// both the picked bowling stood above the shipped and the batting below, and a hundred seasons
// lost four runs an innings; at these two the world's first-innings total stays the shipped one.
inline constexpr double kPoolBattingShare = 0.92;
inline constexpr double kPoolBowlingShare = 0.80;
inline constexpr double kMaxSeasonChange = 2.0;  // one winter never moves a rating further
inline constexpr double kLowestRating = 3.5;
inline constexpr double kHighestBatting = 19.0;
inline constexpr double kHighestBowling = 22.0;

// What the age curve adds to a rating after a season played at `age`.
double AgeCurve(int age);

// One winter for one player: his ratings move by the age curve, his form, one draw each from
// `rng` (batting's first) and the pull toward his nation's level; the sum is bounded by
// kMaxSeasonChange and the result by the ratings' range. The player is a year older after it.
Development Develop(CareerPlayer& player, const SeasonFigures& figures, const SeasonMeans& means,
                    const NationLevel& level, Random& rng);

// Why a rating moved, as the player's page shows it: the change with the age he played the
// season at and what he did in it ("batting +1.2: age 23, 612 runs", "bowling -0.4: age 31, 9
// wickets").
std::string BattingReason(const Development& development, const SeasonFigures& figures);
std::string BowlingReason(const Development& development, const SeasonFigures& figures);

}  // namespace tidewick
