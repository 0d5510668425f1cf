#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tidewick {

class Competition;

// Net run rate as an exact fraction, so that two sides level on it really are level: runs per
// ball faced minus runs per ball bowled, which eight times over is the rate per eight-ball over.
struct RunRate {
    std::int64_t RunsFor = 0;
    std::int64_t BallsFaced = 0;
    std::int64_t RunsAgainst = 0;
    std::int64_t BallsBowled = 0;

    double PerOver() const;
    // -1, 0 or 1 as this rate is below, level with or above the other.
    int Compare(const RunRate& other) const;
};

// "+1.234", "-0.500", "+0.000"
std::string NetRunRateText(const RunRate& rate);

// A bowled-out side used its whole quota: its innings counts eighty balls, for it and against
// the other side, however soon it ended.
int BallsCounted(int balls, int wickets);

struct TableRow {
    int Team = 0;
    int Played = 0;
    int Won = 0;
    int Lost = 0;
    int Tied = 0;
    int Points = 0;
    RunRate Rate;
};

inline constexpr int kPointsForWin = 2;
inline constexpr int kPointsForTie = 1;

// The sides of one group or league in order: points, wins, net run rate, then the matches among
// the sides still level (points, then net run rate among them), then the lots drawn at the start.
std::vector<TableRow> Standings(const Competition& competition, int table);

// One line per side: position, side, played, won, lost, tied, points, net run rate.
std::string TableText(const Competition& competition, int table);

}  // namespace tidewick
