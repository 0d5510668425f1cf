#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/engine/Match.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

// One player's figures summed over matches.
struct PlayerFigures {
    std::int64_t Innings = 0;  // he came in to bat
    std::int64_t Runs = 0;
    std::int64_t Outs = 0;
    std::int64_t Balls = 0;
    std::int64_t BallsBowled = 0;
    std::int64_t RunsConceded = 0;
    std::int64_t Wickets = 0;

    PlayerFigures& operator+=(const PlayerFigures& other);
    friend bool operator==(const PlayerFigures&, const PlayerFigures&) = default;
};

// Runs per out; none before his first out.
std::optional<double> BattingAverage(const PlayerFigures& figures);
// Runs per 100 balls faced.
std::optional<double> StrikeRate(const PlayerFigures& figures);
// Runs conceded per wicket.
std::optional<double> BowlingAverage(const PlayerFigures& figures);
// An over of this game is eight balls.
inline constexpr int kBallsPerOver = 8;
// Runs conceded per over, as a competition's net run rate counts overs.
std::optional<double> Economy(const PlayerFigures& figures);

// A figure as the reports write it: two decimals, or "-" when there is none.
std::string FigureText(std::optional<double> value);

// A side's five players in batting order, named as in the last match that counted.
struct SideFigures {
    bool Met = false;
    std::array<std::string, kPlayers> Names;
    std::array<PlayerFigures, kPlayers> Players;

    SideFigures& operator+=(const SideFigures& other);
};

// The figures of what one side did in a finished match: its innings and its bowlers' work.
SideFigures FiguresOfSide(const Match& match, int side);

// Every player of every side met, by side in list order.
class PlayerStats {
public:
    // Both sides of a finished match; the indexes are the sides' places in the list.
    void AddMatch(const Match& match, int homeTeam, int awayTeam);
    void AddSide(int team, const SideFigures& figures);

    const SideFigures& Side(int team) const { return sides_[static_cast<std::size_t>(team)]; }

private:
    std::array<SideFigures, kTeamCount> sides_;
};

// One line per player: the side and the player's name (each ending at a tab, for they hold
// blanks), then innings, runs, outs, balls, average, strike rate, balls bowled, runs conceded,
// wickets, bowling average and economy.
std::string PlayerStatsText(const PlayerStats& stats);

// The same rows as CSV, with a header line.
std::string PlayerStatsCsv(const PlayerStats& stats);

}  // namespace tidewick
