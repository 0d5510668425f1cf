#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/career/CareerSeasons.h"
#include "core/career/Rankings.h"
#include "core/engine/Match.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// One line of the rankings window.
struct RankingRow {
    int Position = 0;
    int Side = 0;
    int Rating = 0;
    int Movement = 0;  // places gained since `before` (negative: lost)
    friend bool operator==(const RankingRow&, const RankingRow&) = default;
};

// The rankings from the top, with each side's movement from its place in `before`.
std::vector<RankingRow> RankingTable(const Ratings& now, const Ratings& before);
// "+2", "-1", or "=" for no movement.
std::string MovementText(int movement);

struct RatingPoint {
    int Year = 0;
    int Rating = 0;
    friend bool operator==(const RatingPoint&, const RatingPoint&) = default;
};
// A side's rating at the end of each finished season, then as it stands in the season in play.
std::vector<RatingPoint> RatingOverSeasons(const std::vector<SeasonSummary>& seasons,
                                           const CareerSeasons& career, int side);

// The season in play as the careers window lists it: each series with its score so far, then
// the World Cup's matches.
std::string SeasonListText(const CareerSeasons& career);
// "India v Kenya (best of 5): India won 3-1", "... drawn 1.5-1.5", "... 1-0 so far"
std::string SeriesScoreText(const SeriesOutcome& series, bool finished);
// The World Cup's champion and each series' winner of a finished season, as lines.
std::string ChampionsText(const SeasonSummary& season);

// The career's matches simulated, in the calendar's order, up to the next fixture of a player's
// side (which is left to play) or the season's end. `completed` hears of each match as it ends.
// Returns how many were played.
int SimulateToPlayerFixture(CareerSeasons& career, const SquadFiles& squads,
                            const std::function<void(SeasonFixtureRef, const Match&)>& completed);

}  // namespace tidewick
