/*
 * Chooses a side's five from its pool and turns a five into the squad the engine plays with. A
 * five is a list of indexes, so it holds good only for the pool it was picked from, in the same
 * order. PickFive builds one by rule through repeated calls of BestLeft, IsFiveOfPool tests one
 * from elsewhere, and SquadOfFive copies the players' names and ratings out.
 */
#include "core/people/Selection.h"

#include <algorithm>
#include <functional>

namespace tidewick {
namespace {

// The best of the players not yet picked by `better`, preferring `role` when anyone holds it;
// the first listed wins a tie.
std::size_t BestLeft(const std::vector<CareerPlayer>& pool, const std::vector<bool>& picked,
                     const std::function<double(const CareerPlayer&)>& score,
                     const PlayerRole* role)
{
    // The pool's size stands for "nobody found yet". The second pass runs only when the first
    // found no one, and it drops the role, so a pool without a keeper still fills the place.
    std::size_t best = pool.size();
    for (int pass = 0; pass < 2 && best == pool.size(); ++pass) {
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (picked[i] || (pass == 0 && role != nullptr && pool[i].Role != *role)) {
                continue;
            }
            if (best == pool.size() || score(pool[i]) > score(pool[best])) {
                best = i;
            }
        }
    }
    return best;
}

double BattingOf(const CareerPlayer& player)
{
    return player.Batting;
}
double BowlingOf(const CareerPlayer& player)
{
    return player.Bowling;
}
double AllRoundOf(const CareerPlayer& player)
{
    return player.Batting + player.Bowling;
}

}  // namespace

FiveOfPool PickFive(const std::vector<CareerPlayer>& pool)
{
    std::vector<bool> picked(pool.size(), false);
    auto take = [&](std::size_t index) {
        picked[index] = true;
        return index;
    };
    FiveOfPool five{};
    const PlayerRole keeper = PlayerRole::Keeper;
    // The order of these picks is the rule itself, as each takes a player away from the next. A
    // keeper who is also the best bowler bats at 2 and does not bowl at 5.
    five[1] = take(BestLeft(pool, picked, BattingOf, &keeper));
    five[4] = take(BestLeft(pool, picked, BowlingOf, nullptr));
    five[3] = take(BestLeft(pool, picked, BowlingOf, nullptr));
    five[2] = take(BestLeft(pool, picked, AllRoundOf, nullptr));
    five[0] = take(BestLeft(pool, picked, BattingOf, nullptr));
    return five;
}

Squad SquadOfFive(const std::vector<CareerPlayer>& pool, const FiveOfPool& five,
                  const std::string& textColour, const std::string& backColour)
{
    Squad squad;
    for (std::size_t slot = 0; slot < five.size(); ++slot) {
        const CareerPlayer& player = pool.at(five[slot]);
        squad.PlayerName[slot] = player.FullName;
        squad.ShortName[slot] = player.ShortName;
        squad.BatRating[slot] = player.Batting;
        squad.BowlRating[slot] = player.Bowling;
    }
    squad.TextColour = textColour;
    squad.BackColour = backColour;
    return squad;
}

bool IsFiveOfPool(const std::vector<CareerPlayer>& pool, const FiveOfPool& five)
{
    // Sorting a copy leaves the batting order alone, puts the largest index last and brings equal
    // ones together: 7, 2, 0, 2, 5 becomes 0, 2, 2, 5, 7 and is refused.
    FiveOfPool sorted = five;
    std::sort(sorted.begin(), sorted.end());
    return sorted.back() < pool.size() &&
           std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

}  // namespace tidewick
