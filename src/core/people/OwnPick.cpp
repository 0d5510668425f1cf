/*
 * Carries a player's own five through the winter by looking up each picked name in the new pool,
 * and turns a pick into a line of text and back. CarryPicks goes through the sides and
 * PickThroughWinter does one of them; a single name not found drops the whole pick and leads to
 * FallenPickText. A place has meaning only against the pool it was taken from, so the old pools
 * must be kept until the picks are carried, and ParsePickLine needs its pools first.
 */
#include "core/people/OwnPick.h"

#include <algorithm>
#include <charconv>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/common/TextFile.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

std::string TeamName(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

// "A", "A and B", "A, B and C".
std::string NamesText(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            text += i + 1 == names.size() ? " and " : ", ";
        }
        text += names[i];
    }
    return text;
}

std::optional<std::size_t> PlaceOf(const std::vector<CareerPlayer>& pool, const std::string& name)
{
    const auto found = std::find_if(pool.begin(), pool.end(), [&name](const CareerPlayer& player) {
        return player.FullName == name;
    });
    if (found == pool.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - pool.begin());
}

// The whole word must be the number: for "7x" the conversion succeeds but stops at the x, so the
// end is compared too. An empty word or one too large for an int is caught by the error code.
int Number(const std::string& word, int low, int high, const char* what)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
        throw Error("the pick's " + std::string(what) + " '" + Excerpt(word) +
                    "' is not a number from " + IntToText(low) + " to " + IntToText(high));
    }
    return value;
}

}  // namespace

PickAfterWinter PickThroughWinter(const std::vector<CareerPlayer>& before, const FiveOfPool& pick,
                                  const std::vector<CareerPlayer>& after)
{
    PickAfterWinter carried;
    // Filled slot by slot and handed over only if nobody is gone, so a half-filled five never gets
    // out. A man picked at place 5 who now stands at 4 keeps his slot and gets 4.
    FiveOfPool five{};
    for (std::size_t slot = 0; slot < pick.size(); ++slot) {
        const std::string& name = before.at(pick[slot]).FullName;
        if (const std::optional<std::size_t> place = PlaceOf(after, name)) {
            five[slot] = *place;
        } else {
            carried.Gone.push_back(name);
        }
    }
    if (carried.Gone.empty()) {
        carried.Five = five;
    }
    return carried;
}

std::vector<std::string> CarryPicks(std::array<std::optional<FiveOfPool>, kTeamCount>& picks,
                                    const NationPools& before, const NationPools& after)
{
    std::vector<std::string> fallen;
    for (std::size_t team = 0; team < picks.size(); ++team) {
        if (!picks[team]) {
            continue;
        }
        PickAfterWinter carried =
            PickThroughWinter(before.Pools[team], *picks[team], after.Pools[team]);
        // One assignment serves both outcomes: a pick that stands gets its new places, and one
        // that fell becomes empty.
        picks[team] = carried.Five;
        if (!carried.Five) {
            fallen.push_back(FallenPickText(static_cast<int>(team), carried.Gone));
        }
    }
    return fallen;
}

std::string FallenPickText(int team, const std::vector<std::string>& gone)
{
    return "Your pick of " + TeamName(team) + "'s five no longer stands: " + NamesText(gone) +
           " retired at the winter. " + TeamName(team) +
           " play the computer's pick until you pick again.";
}

std::string PickLine(int team, const FiveOfPool& five)
{
    std::string line = std::string(kPickKeyword) + " " + IntToText(team);
    for (const std::size_t place : five) {
        line += " " + IntToText(static_cast<int>(place));
    }
    return line;
}

ReadPick ParsePickLine(const std::string& line, const NationPools& pools,
                       const std::vector<int>& pickable)
{
    const std::vector<std::string> words = Words(line);
    if (words.size() != static_cast<std::size_t>(kPlayers) + 2 || words[0] != kPickKeyword) {
        throw Error("a pick is \"pick\", the side and five places in its pool");
    }
    ReadPick pick;
    // The range is checked before anything else uses the side, because TeamName and the pool
    // lookup below index with it directly.
    pick.Team = Number(words[1], 0, kTeamCount - 1, "side");
    if (std::find(pickable.begin(), pickable.end(), pick.Team) == pickable.end()) {
        throw Error("a pick for " + TeamName(pick.Team) + ", which no player steers");
    }
    const std::vector<CareerPlayer>& pool = pools.Pools[static_cast<std::size_t>(pick.Team)];
    for (std::size_t slot = 0; slot < pick.Five.size(); ++slot) {
        // The limit comes from this side's own pool, so with eight players the places run from 0
        // to 7.
        pick.Five[slot] = static_cast<std::size_t>(
            Number(words[slot + 2], 0, static_cast<int>(pool.size()) - 1, "place"));
    }
    if (!IsFiveOfPool(pool, pick.Five)) {
        throw Error("the pick of " + TeamName(pick.Team) + " names one player twice");
    }
    return pick;
}

}  // namespace tidewick
