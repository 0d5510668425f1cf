#pragma once

#include <string>

namespace tidewick {

// What a player is picked for: an opener bats at the top, a keeper keeps wicket at 2, a bowler is
// one of the three who bowl (players 3, 4 and 5 of the five).
enum class PlayerRole { Opener, Keeper, Bowler };

// One player of a side's pool in a career. Ratings are on the squad files' scales: the engine
// reads them as it reads a squad file's.
struct CareerPlayer {
    std::string FullName;
    std::string ShortName;
    int Age = 18;
    double Batting = 0.0;
    double Bowling = 0.0;
    PlayerRole Role = PlayerRole::Bowler;

    bool operator==(const CareerPlayer&) const = default;
};

}  // namespace tidewick
