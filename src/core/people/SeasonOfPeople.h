#pragma once

#include <string>
#include <vector>

#include "core/career/CareerSeasons.h"
#include "core/people/CareerPeople.h"

namespace tidewick {

// A career's first pools, from the squad files in `squads` (a player's edited squads start his
// career), drawn on the career's clock.
void StartPools(CareerPeople& people, const SquadFiles& squads, CompetitionClock& clock);

// The winter after a finished season: everyone ages and develops by the season's matches,
// retirements and debuts, all on the career's clock, and the season's almanack page from
// `season` (its champions and rankings), the season's matches and the winter. The page is
// returned as its lines of text (what the export writes), kept in people.LastPage too, and the
// season's matches are let go.
std::vector<std::string> PassSeason(CareerPeople& people, const SeasonSummary& season,
                                    CompetitionClock& clock);

// The page's lines as the season file keeps them; and back to the export's text.
std::vector<std::string> PageLines(const std::string& almanackText);
std::string PageText(const std::vector<std::string>& lines);

// "India v Kenya (best of 3): India won 2-1", "World Cup: Australia".
std::vector<std::string> ChampionLines(const SeasonSummary& season);
// " 1  India           1234": the rankings at the season's end.
std::vector<std::string> RankingLines(const Ratings& ratings);

}  // namespace tidewick
