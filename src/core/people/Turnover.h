#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/people/CareerPlayer.h"
#include "core/people/Development.h"

namespace tidewick {

// A pool never holds fewer than eight players, so a side can always field five with cover, and
// never more than ten.
inline constexpr std::size_t kSmallestPool = 8;
inline constexpr std::size_t kLargestPool = 10;
inline constexpr int kYoungestDebut = 18;
inline constexpr int kOldestDebut = 22;

// Every full name given in a career, so none is given twice: the statistics know a player by his
// name alone.
class NameBook {
public:
    void Take(const std::string& fullName) { taken_.insert(fullName); }
    bool IsTaken(const std::string& fullName) const { return taken_.count(fullName) != 0; }
    const std::set<std::string>& Taken() const { return taken_; }

    // A new player's full and short names from the nation's pool: a full name nobody in the
    // career has had, and a surname no one in `side` goes by. Raises an Error when the pool has
    // no such name left.
    std::pair<std::string, std::string> NewName(int team, const std::vector<CareerPlayer>& side,
                                                Random& rng);

private:
    std::set<std::string> taken_;
};

// The chance that a player retires after a season he played at `age`: none before 30, then
// rising to certain at 38, and a tenth more when both his ratings fell by more than a point.
double RetirementChance(int age, const Development& development);

// A debutant of `role`, aged 18 to 22, whose ratings are a share of his nation's level for the
// role: 74% at 18 and three points more for each year older, give or take six, so the age curve
// lifts him to his nation's level by his peak.
CareerPlayer MakeDebutant(int team, PlayerRole role, const NationLevel& level,
                          const std::vector<CareerPlayer>& side, NameBook& names, Random& rng);

// A career's first pool for a side: the five of its squad file (player 1 an opener, 2 the keeper,
// 3 to 5 bowlers, each aged 22 to 32) and four debutants in reserve (an opener, a keeper and two
// bowlers).
std::vector<CareerPlayer> StartingPool(const Squad& squad, int team, NameBook& names, Random& rng);

// What one winter did to a side, for the almanack and the players' pages.
struct Winter {
    std::vector<std::pair<CareerPlayer, Development>> Developed;  // as they stand after it
    std::vector<CareerPlayer> Retired;
    std::vector<CareerPlayer> Debuts;
};

// One winter for one side: everyone develops and ages a year (figures[i] is pool[i]'s season),
// those who retire leave, and debutants fill the pool back to eight, the role most short first
// (two keepers, four bowlers, two openers), and with a chance of one in three one more while it
// holds fewer than ten.
Winter PassWinter(std::vector<CareerPlayer>& pool, const std::vector<SeasonFigures>& figures,
                  const SeasonMeans& means, const NationLevel& level, int team, NameBook& names,
                  Random& rng);

}  // namespace tidewick
