#pragma once

// England against Australia at Great Yarmouth with the game's own squads, as the configuration
// leaves a friendly, for the benchmarks that open the match window.

#include "app/base/AppState.h"
#include "core/engine/Match.h"

namespace bench {

inline void SetEnglandAustralia(tidewick::AppState& state)
{
    state.StartupDir = TIDEWICK_SQUAD_DIR;
    tidewick::MatchHeader& header = state.CurrentMatch.Header;
    header.FriendlyHomeTeamDisplayed = "England";
    header.FriendlyAwayTeamDisplayed = "Australia";
    header.MatchTeams = "England vs Australia";
    header.WeatherDisplayed = "Fine";
    header.VenueDisplayed = "Gt Yarmouth";
    header.DateDisplayed = "14 June";
    header.TempDisplayed = "17C (62F)";
    header.Batbowl = "bat";
    header.TemperatureC = 17;
    header.TemperatureF = 62;
}

}  // namespace bench
