#pragma once

// A finished match as the history keeps it, with figures easy to add up by hand, for the tests
// of the pages that read the history.

#include <string>

#include "core/history/MatchHistory.h"

namespace recordtest {

// `home` bat first and make 100/5 in 70 balls; `away` are all out for 60 in 50: won by 40 runs,
// every batsman of the home side 20 off 14 and every one of the away side's 12 off 10, each named
// by his side's initial and his number ("E1").
inline tidewick::MatchRecord HomeWinsBy40Runs(const std::string& home, const std::string& away,
                                              std::string playedAt)
{
    tidewick::MatchRecord record;
    record.PlayedAt = std::move(playedAt);
    record.Venue = "Cleethorpes";
    record.Weather = "Sunny";
    record.FirstBatSide = tidewick::kHome;
    record.Result = tidewick::Outcome::HomeWon;
    const struct {
        const std::string& team;
        int runs, balls;
    } sides[] = {{home, 20, 14}, {away, 12, 10}};
    for (std::size_t side = 0; side < 2; ++side) {
        tidewick::SideRecord& kept = record.Sides[side];
        kept.Team = sides[side].team;
        for (std::size_t player = 0; player < tidewick::kPlayers; ++player) {
            kept.Batting[player] = {sides[side].team.substr(0, 1) + std::to_string(player + 1),
                                    tidewick::Batted::Out, sides[side].runs, sides[side].balls};
        }
        kept.Total = sides[side].runs * tidewick::kPlayers;
        kept.Wickets = tidewick::kPlayers;
        kept.Balls = sides[side].balls * tidewick::kPlayers;
    }
    return record;
}

}  // namespace recordtest
