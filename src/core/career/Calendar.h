#pragma once

#include <vector>

namespace tidewick {

// A season's bilateral series between the twenty sides. The pairings come from one ring of the
// circle method (nineteen rounds in which every side meets every other once and no side plays
// twice in a round), taken kSeriesPerSeason rounds a season and carried on where the last season
// stopped, so any kSeasonsToMeetAll seasons in a row hold every pairing at least once. Each time
// the ring comes round again the hosts change over.
inline constexpr int kSeriesPerSeason = 4;
inline constexpr int kSeasonsToMeetAll = 5;
inline constexpr int kSeriesRounds = 19;  // of the ring of twenty
// A side's first and third series of a season are the best of five, the others the best of three.
inline constexpr int kLongSeries = 5;
inline constexpr int kShortSeries = 3;
// A World Cup is played in every year that leaves 3 when divided by four (2003, 2007...).
inline constexpr int kWorldCupCycle = 4;
inline constexpr int kWorldCupRemainder = 3;

struct SeriesSlot {
    int Host = 0;  // at home in the series' first, third and fifth match
    int Visitor = 0;
    int BestOf = kShortSeries;
    int FirstRound = 0;  // the season's round of the series' first match; one a match after it

    friend bool operator==(const SeriesSlot&, const SeriesSlot&) = default;
};

// The series of the career's season `seasonIndex` (0 for its first), in the order they are
// played: by round, then as the ring lists them.
std::vector<SeriesSlot> SeasonSeries(int seasonIndex);

// The rounds the series of a season take; a World Cup's rounds come after them.
int SeriesRoundsInSeason();

bool IsWorldCupYear(int year);

}  // namespace tidewick
