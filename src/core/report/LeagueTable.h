#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/Match.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

struct LeagueRow {
    int Team = 0;  // place in the list of sides
    std::uint64_t Played = 0;
    std::uint64_t Won = 0;
    std::uint64_t Lost = 0;
    std::uint64_t Tied = 0;
    std::int64_t RunsFor = 0;
    std::int64_t BallsFaced = 0;
    std::int64_t RunsAgainst = 0;
    std::int64_t BallsBowled = 0;
};

// Wins, losses and runs of every side over a run of matches.
class LeagueTable {
public:
    LeagueTable();

    // A finished match; the indexes are the sides' places in the list.
    void AddMatch(const Match& match, int homeTeam, int awayTeam);

    // The side at this place in the list, whether or not it has played.
    const LeagueRow& Row(int team) const { return rows_[static_cast<std::size_t>(team)]; }

    // The sides that played, most wins first; equal wins go to the side with fewer losses, then
    // to the side earlier in the list.
    std::vector<LeagueRow> Standings() const;

private:
    std::array<LeagueRow, kTeamCount> rows_;
};

// The standings as a table: place, side, played, won, lost, tied, win share, and runs for and
// against per ball.
std::string LeagueText(const LeagueTable& table);

}  // namespace tidewick
