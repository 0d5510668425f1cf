#pragma once

#include <array>
#include <vector>

#include "core/setup/FixedLists.h"

namespace tidewick {

// The world rankings. Every side starts at kStartRating. After every match the winner takes
// points from the loser: round(kRatingStep * (1 - E)), where E = 1 / (1 + 10^((Rl - Rw) / 400))
// is the winner's expected share given both ratings before the match (Rw the winner's, Rl the
// loser's); a tie moves round(kRatingStep * (0.5 - E)) points from the first side to the second,
// E being the first side's expected share. Beating a stronger side gains more than beating a
// weaker one, and the points taken are the points lost. At the start of every season each
// rating keeps three quarters of its distance from kStartRating (rounded towards it), so a
// season's results weigh three quarters as much a season later, nine sixteenths two seasons
// later, and so on: recent seasons count more.
inline constexpr int kStartRating = 1000;
inline constexpr int kRatingStep = 32;
inline constexpr int kCarryNumerator = 3;
inline constexpr int kCarryDenominator = 4;

using Ratings = std::array<int, kTeamCount>;

Ratings StartingRatings();

// The points the first side gains (negative: loses) from a match against the second, with
// `score` 1 for a win, 0.5 for a tie and 0 for a defeat.
int RatingChange(int rating, int opponentRating, double score);

// `winner` 0 when `first` won, 1 when `second` did, -1 for a tie.
void RateMatch(Ratings& ratings, int first, int second, int winner);

// What a rating carries into the next season.
int CarriedOver(int rating);
void CarryOver(Ratings& ratings);

// The sides from the highest rating down; equal ratings keep the order of the list of sides.
std::vector<int> RankingOrder(const Ratings& ratings);

// Each side's position, 1 for the top.
std::array<int, kTeamCount> Positions(const Ratings& ratings);

}  // namespace tidewick
