#pragma once

#include <string>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/setup/TossState.h"

namespace tidewick {

// The choices shown on the configuration window: indexes into the fixed lists and the number of
// human players (0 watch, 1 one player, 2 two players).
struct FriendlySelections {
    int HomeTeam = 4;  // England
    int AwayTeam = 0;  // Australia
    int Venue = 1;     // Cleethorpes
    int Weather = 0;   // Sunny
    int Season = 1;    // Summer
    int PlayerCount = 1;

    friend bool operator==(const FriendlySelections&, const FriendlySelections&) = default;
};

// What "&Play Match" worked out, kept until the next "&Play Match".
struct FriendlyConfig {
    int PlayerCount = 0;
    int TemperatureC = 0;
    int TemperatureF = 0;
    int HomeTeamIndex = 0;
    std::string HomeTeamName;
    int AwayTeamIndex = 0;
    std::string AwayTeamName;
    int VenueIndex = 0;
    std::string VenueName;
    int WeatherIndex = 0;
    std::string WeatherName;
    int SeasonIndex = 0;
    std::string SeasonName;
    int MonthNumber = 0;
    std::string MonthName;
    int MatchDay = 0;
};

enum class NextWindow {
    CoinToss,     // a played match: the toss decides the batting order
    VenueScreen,  // a watched match: the configuration window hides, the venue screen shows
};

struct PlayMatchOutcome {
    NextWindow Next;
    int VenueIndex;  // the venue whose screen comes next (now, or after the toss)
};

// The rules of the configuration window, free of any widget. The window writes the user's pick
// through the handlers and shows `Selections()` afterwards; setting its lists from here must not
// fire their change events again.
class FriendlyConfiguration {
public:
    const FriendlySelections& Selections() const { return selections_; }
    const FriendlyConfig& Config() const { return config_; }

    // The user's own picks.
    void PickHomeTeam(int picked, Random& random);
    void PickAwayTeam(int picked, Random& random);
    void PickVenue(int picked, Random& random);
    void PickWeather(int picked, Random& random);
    void PickSeason(int picked, Random& random);
    void SetPlayerCount(int playerCount) { selections_.PlayerCount = playerCount; }

    // The "Random" buttons.
    void MakeRandomSelection(Random& random);
    void DrawHomeTeam(Random& random);
    void DrawAwayTeam(Random& random);
    void DrawVenue(Random& random);
    void DrawWeather(Random& random);
    void DrawSeason(Random& random);

    // Hands the configuration on to the match: its header, PlayerCount and, for a watched
    // match, the batting order drawn into `toss.ChoiceDraw` and written into Batbowl. The old
    // form called it PlayMatchClick.
    PlayMatchOutcome HandOverToMatch(Match& match, Random& random, TossState& toss);

    // Takes the selections as given, without any rule (for the simulator and tests).
    void SetSelections(const FriendlySelections& selections) { selections_ = selections; }

private:
    void ApplyCoherenceRules(Random& random);
    void SnowMeansWinter();
    void NoSnowOverseas(Random& random);
    void BarbadosInSummer();
    void DrawDateAndTemperature(Random& random);
    void WriteHeader(MatchHeader& header) const;

    FriendlySelections selections_;
    FriendlyConfig config_;
};

}  // namespace tidewick
