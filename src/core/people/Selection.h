#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/engine/Match.h"
#include "core/people/CareerPlayer.h"

namespace tidewick {

// The five a computer side fields, as indexes into its pool in batting order (player 1 first).
// Players 5 and 4 bowl 32 balls each and player 3 bowls 16, so the rule is:
//   - the keeper bats at 2: the best batsman among the keepers (among everyone, if the pool has
//     no keeper);
//   - the best bowler of the rest bats at 5, the next best at 4;
//   - player 3 bats high and bowls 16 balls: the best of the rest by batting and bowling added;
//   - the best batsman left opens at 1.
// Ties go to the player listed first in the pool. The pool must hold at least five players.
using FiveOfPool = std::array<std::size_t, kPlayers>;
FiveOfPool PickFive(const std::vector<CareerPlayer>& pool);

// The squad the engine plays with: the five's names and ratings in batting order, and the side's
// colours, exactly as a squad file would give them.
Squad SquadOfFive(const std::vector<CareerPlayer>& pool, const FiveOfPool& five,
                  const std::string& textColour, const std::string& backColour);

// Whether `five` names five different players of `pool`: what a player's own pick must be.
bool IsFiveOfPool(const std::vector<CareerPlayer>& pool, const FiveOfPool& five);

}  // namespace tidewick
