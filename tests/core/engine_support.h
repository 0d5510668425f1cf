#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/common/Random.h"
#include "core/engine/Engine.h"
#include "core/engine/Match.h"

namespace tidewick::testing {

// England (home): Adam Abbott, Ben Barker, Carl Cook, Dan Dyer, Ed Evans.
// Australia (away): Fred Fox, Greg Gray, Hal Hunt, Ian Innes, Jack Jones.
// Commentary names are the surnames. Every rating starts at 0 and the aggression is 1 all round
// with two humans, so nobody steers and the aggression factors stay within 2% of 1.
inline Match PreparedMatch()
{
    Match match;
    match.Header.FriendlyHomeTeamDisplayed = "England";
    match.Header.FriendlyAwayTeamDisplayed = "Australia";
    const std::array<std::array<std::string, 5>, 2> first{
        {{"Adam", "Ben", "Carl", "Dan", "Ed"}, {"Fred", "Greg", "Hal", "Ian", "Jack"}}};
    const std::array<std::array<std::string, 5>, 2> last{
        {{"Abbott", "Barker", "Cook", "Dyer", "Evans"}, {"Fox", "Gray", "Hunt", "Innes", "Jones"}}};
    for (std::size_t side = 0; side < 2; ++side) {
        for (std::size_t i = 0; i < 5; ++i) {
            match.Squads[side].PlayerName[i] = first[side][i] + " " + last[side][i];
            match.Squads[side].ShortName[i] = last[side][i];
        }
        match.NameBoxes[side] = match.Squads[side].PlayerName;
        match.Board[side].BatAgg = 1;
        match.Board[side].BowlAgg = 1;
    }
    match.Squads[kHome].TextColour = "clNavy";
    match.Squads[kHome].BackColour = "clWhite";
    match.Squads[kAway].TextColour = "clYellow";
    match.Squads[kAway].BackColour = "clGreen";
    match.PlayerCount = 2;
    match.FirstBatSide = kHome;
    match.BattingSide = kHome;
    match.NextBallEnabled = true;
    return match;
}

// With a batting rating of 0 the random term vanishes and a ball's runs are fixed by the bowler:
// truncate(1 - rating * 0.01). These ratings give 0 (a wicket), 1, 2, 3, 4, a raw 5, 6 and 7.
inline double BowlerRatingForRuns(int runs)
{
    return 100.0 - 100.0 * runs;
}

inline void SetBowlerRating(Match& match, int side, int player, double rating)
{
    match.Squads[static_cast<std::size_t>(side)].BowlRating[static_cast<std::size_t>(player - 1)] =
        rating;
}

inline void SetBowlersForRuns(Match& match, int side, int runs)
{
    for (int player = 3; player <= 5; ++player) {
        SetBowlerRating(match, side, player, BowlerRatingForRuns(runs));
    }
}

// Puts the innings of `batting` at `balls` balls, `wickets` down for `total`, as the scoreboard
// would show it, with the batsmen out so far credited nothing.
inline void SetInnings(Match& match, int batting, int balls, int wickets, int total)
{
    match.BattingSide = batting;
    match.InningsBalls = balls;
    match.InningsWickets = wickets;
    match.InningsTotal = total;
    SideScoreboard& board = match.Side(batting);
    board.Balls = balls;
    board.Wickets = wickets;
    board.Total = total;
    board.RunRate = balls == 0 ? 0 : total * 100 / balls;
    for (int player = 1; player <= wickets; ++player) {
        board.Batsman(player).HowOut = "b Someone";
    }
    if (wickets < 5 && balls > 0) {
        board.Batsman(wickets + 1).HowOut = "not out";
        board.Batsman(wickets + 1).Runs = total;
        board.Batsman(wickets + 1).Faced = balls;
    }
}

// Presses once with the clock standing at `ms` for the whole press.
inline void PressAt(Match& match, std::uint32_t ms, const PressOptions& options = {})
{
    ScriptedClock clock(ms);
    Random random(clock);
    BowlBall(match, random, options);
}

}  // namespace tidewick::testing
