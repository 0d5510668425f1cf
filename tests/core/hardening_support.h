#pragma once

#include <cstdint>
#include <string>

#include "core/engine/Match.h"

namespace tidewick::testing {

// Checks that a scoreboard adds up, from the figures alone: what the batsmen made and what the
// bowlers conceded both come to the total, the balls faced and bowled to the balls box, and no
// innings holds more than 5 wickets or 80 balls. Returns the first thing that does not add up,
// or an empty text. Shared by the tests and the fuzz targets.
inline std::string ScoreboardFault(const Match& match)
{
    for (const int side : {kHome, kAway}) {
        const SideScoreboard& board = match.Side(side);
        const SideScoreboard& fielders = match.Side(Other(side));
        const std::string name = side == kHome ? "home" : "away";
        std::int64_t runs = 0, faced = 0, conceded = 0, bowled = 0, bowlerWickets = 0;
        int out = 0;
        for (const BattingFigures& batsman : board.Batting) {
            runs += batsman.Runs;
            faced += batsman.Faced;
            out += !batsman.HowOut.empty() && batsman.HowOut != "not out";
        }
        for (const BowlingFigures& bowler : fielders.Bowling) {
            conceded += bowler.Runs;
            bowled += bowler.Balls;
            bowlerWickets += bowler.Wickets;
        }
        if (board.Wickets < 0 || board.Wickets > kPlayers) {
            return name + " wickets " + std::to_string(board.Wickets);
        }
        if (board.Balls < 0 || board.Balls > kInningsBalls) {
            return name + " balls " + std::to_string(board.Balls);
        }
        double worm = 0;
        for (int ball = 1; ball <= board.Balls; ++ball) {
            worm += match.Worm[static_cast<std::size_t>(side)][static_cast<std::size_t>(ball)];
        }
        if (runs != board.Total || conceded != board.Total || worm != board.Total) {
            return name + " total " + std::to_string(board.Total) + " but batsmen " +
                   std::to_string(runs) + ", bowlers " + std::to_string(conceded) + ", worm " +
                   std::to_string(worm);
        }
        if (faced != board.Balls || bowled != board.Balls) {
            return name + " balls " + std::to_string(board.Balls) + " but faced " +
                   std::to_string(faced) + ", bowled " + std::to_string(bowled);
        }
        if (out != board.Wickets || bowlerWickets > board.Wickets) {
            return name + " wickets " + std::to_string(board.Wickets) + " but " +
                   std::to_string(out) + " out, " + std::to_string(bowlerWickets) +
                   " to the bowlers";
        }
    }
    return {};
}

}  // namespace tidewick::testing
