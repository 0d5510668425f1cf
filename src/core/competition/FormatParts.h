#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/competition/Competition.h"

// The pieces formats are built from: a round robin, a knock-out's round names, the final's
// winner. Any format may use them; none has to.
namespace tidewick {

// Every side of `sides` meets every other `legs` times in rounds from `firstRound`, no side
// playing twice in a round; the fixtures count in `table`. "Round" as the stage numbers the
// rounds ("Round 3"); any other stage is given as it is ("Group A").
void LayOutRoundRobin(std::vector<Fixture>& fixtures, const std::vector<int>& sides, int table,
                      int legs, int firstRound, const std::string& stage);

// "Final", "Semi-final", "Quarter-final", or "Round 2" further from the final.
std::string KnockOutRoundName(int roundsLeft, int roundNumber);

// The winner of the last fixture, a knock-out's final; none before it is played.
std::optional<int> FinalWinner(const Competition& competition);

// Whether the tables hold every side of the set-up once and nothing else.
bool SharesOutSides(const CompetitionSetup& setup, const std::vector<std::vector<int>>& tables);

}  // namespace tidewick
