#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/CareerPlayer.h"
#include "core/people/Pools.h"
#include "core/people/Selection.h"

namespace tidewick {

// A player's own pick of his side's five is kept as places in the side's pool, which stand only
// until the winter moves the pool. Across the winter it is carried by the players' names (never
// given twice in a career): it stands while all five are still in the pool, in the same batting
// order, and falls when any of them has gone.
struct PickAfterWinter {
    std::optional<FiveOfPool> Five;  // none: the side is back to the computer's pick
    std::vector<std::string> Gone;   // the picked players no longer in the pool, in batting order
};
PickAfterWinter PickThroughWinter(const std::vector<CareerPlayer>& before, const FiveOfPool& pick,
                                  const std::vector<CareerPlayer>& after);

// Every side's pick carried through the winter that made `after` of `before`: those that stand
// move to their players' new places, those that fall are let go. Returns what the player is
// told of each that fell, in the team list's order.
std::vector<std::string> CarryPicks(std::array<std::optional<FiveOfPool>, kTeamCount>& picks,
                                    const NationPools& before, const NationPools& after);

// What the player is told when his pick has fallen: "Your pick of England's five no longer
// stands: Tomas Varne retired at the winter. England play the computer's pick until you pick
// again."
std::string FallenPickText(int team, const std::vector<std::string>& gone);

// A pick as its line of the career file, "pick 4 2 0 5 3 1": the side, then the five's places in
// the side's pool as the same file lists it, in batting order.
inline constexpr std::string_view kPickKeyword = "pick";
std::string PickLine(int team, const FiveOfPool& five);

struct ReadPick {
    int Team = 0;
    FiveOfPool Five{};
};
// A pick line read against the pools it was written with; `pickable` holds the sides a player
// steers. Raises an Error saying what is wrong with it (the caller names the line).
ReadPick ParsePickLine(const std::string& line, const NationPools& pools,
                       const std::vector<int>& pickable);

}  // namespace tidewick
