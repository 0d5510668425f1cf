#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/history/MatchHistory.h"
#include "core/report/PlayerStats.h"

namespace tidewick {

// One player's figures over a run of matches: a season, or a whole career.
struct PlayerLine {
    std::string Name;
    std::string Team;
    int Matches = 0;
    PlayerFigures Figures;
    int Highest = 0;
    bool HighestNotOut = false;
    int BestWickets = 0;
    int BestRuns = 0;  // conceded in his best bowling
    bool Bowled() const { return Figures.BallsBowled > 0; }
};

// Every player of `matches`, in the order they first appear. A player is known by his name,
// which a career never gives twice.
std::vector<PlayerLine> PlayersOf(const std::vector<MatchRecord>& matches);

// The five who scored most (ties: fewer innings, then the name) and the five who took most
// wickets (ties: fewer runs conceded, then the name).
std::vector<PlayerLine> LeadingRunScorers(const std::vector<PlayerLine>& players);
std::vector<PlayerLine> LeadingWicketTakers(const std::vector<PlayerLine>& players);

// A point a run and twenty a wicket: what the Cricketers of the Year are chosen by.
inline constexpr int kPointsPerWicket = 20;
std::int64_t PointsOf(const PlayerLine& player);

// The five Cricketers of the Year: the most points, no more than two from one side, ties going to
// the player who appears first.
std::vector<PlayerLine> CricketersOfTheYear(const std::vector<PlayerLine>& players);

// A career's thresholds for the Hall of Fame: 2,000 runs, or 150 wickets, or 1,000 runs and 75
// wickets. Those who passed them, the most points first.
inline constexpr int kFameRuns = 2000;
inline constexpr int kFameWickets = 150;
inline constexpr int kFameAllRoundRuns = 1000;
inline constexpr int kFameAllRoundWickets = 75;
std::vector<PlayerLine> HallOfFame(const std::vector<PlayerLine>& careers);

// "98*" or "98": an innings as the almanack writes it. Its bowling is written as the side pages
// write it (BowlingText: "5/12").
std::string InningsText(int runs, bool notOut);

// A career's mark: who set it, with the season's line he set it in, and in which year.
struct Mark {
    PlayerLine Who;
    int Year = 0;
};

// The marks a career has set so far, against which a season's are measured.
struct CareerMarks {
    std::optional<Mark> HighestInnings;  // Who.Highest, Who.HighestNotOut
    std::optional<Mark> BestBowling;     // Who.BestWickets, Who.BestRuns
    std::optional<Mark> MostRuns;        // in a season: Who.Figures.Runs
    std::optional<Mark> MostWickets;     // in a season: Who.Figures.Wickets
};

// The lines of the marks `season` (played in `year`) broke, and the marks after it. The first
// season a career plays sets its marks without breaking any.
std::vector<std::string> RecordsBroken(const std::vector<PlayerLine>& season, int year,
                                       CareerMarks& marks);

// A season's page in the almanack, as the window shows it and the export writes it.
struct AlmanackPage {
    int Year = 0;
    std::vector<std::string> Champions;  // a line each, as the career words them
    std::vector<std::string> Rankings;   // a line each, in order
    std::vector<PlayerLine> RunScorers;
    std::vector<PlayerLine> WicketTakers;
    std::optional<PlayerLine> BestInnings;
    std::optional<PlayerLine> BestBowling;
    std::vector<std::string> Debuts;       // "Name (Side), 19"
    std::vector<std::string> Retirements;  // "Name (Side), 36"
    std::vector<PlayerLine> CricketersOfTheYear;
    std::vector<std::string> RecordsBroken;
};

// Works out the page's leaders from the season's matches; the champions, rankings, debuts,
// retirements and records broken are the caller's.
void FillLeaders(AlmanackPage& page, const std::vector<MatchRecord>& seasonMatches);

// The page as Latin-1 text with CR LF line ends, as a scorecard is saved.
std::string AlmanackText(const AlmanackPage& page);

// Which of `names` a page's lines name, as places in `names`, in the order the page first names
// them. A name counts only where it stands whole: "Ann Lee" is not named by "Joann Lee" or by
// "Ann Leeds".
std::vector<std::size_t> NamedOnPage(const std::vector<std::string>& lines,
                                     const std::vector<std::string>& names);

}  // namespace tidewick
