#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/career/Rankings.h"
#include "core/competition/Competition.h"
#include "core/people/CareerPeople.h"

namespace tidewick {

// What a new career is made of.
struct CareerSetup {
    std::string Name;
    std::vector<int> PlayerSides;  // none, one or two sides steered by people
    int FirstYear = 2002;
};

inline constexpr int kFirstCareerYear = 1900;
inline constexpr int kLastCareerYear = 9999;

// A match of the season: the series (or, last, the World Cup) and its fixture.
struct SeasonFixtureRef {
    int Event = 0;
    int Fixture = 0;
    friend bool operator==(const SeasonFixtureRef&, const SeasonFixtureRef&) = default;
};

// How one series of a finished season ended, in halves of a win (a tie is half to each).
struct SeriesOutcome {
    int Host = 0;
    int Visitor = 0;
    int BestOf = 3;
    std::array<int, 2> Halves{};  // host's, visitor's
    friend bool operator==(const SeriesOutcome&, const SeriesOutcome&) = default;
};

// What a finished season leaves for good: its champions and the rankings at its end.
struct SeasonSummary {
    int Year = 0;
    int Matches = 0;
    std::vector<SeriesOutcome> Series;
    std::optional<int> WorldCupChampion;
    Ratings Final{};
    // The season's almanack page as its lines of text, when the career's players live.
    std::vector<std::string> Almanack;
    friend bool operator==(const SeasonSummary&, const SeasonSummary&) = default;
};

// A career: one season in play at a time, its series and, in a World Cup year, the World Cup,
// all drawn and simulated on the career's one clock, so that a career replays byte for byte from
// its start value. Finished seasons leave the career as SeasonSummary values; the career keeps
// only what the season in play needs, so saving it costs the same in its hundredth season as in
// its first.
class CareerSeasons {
public:
    CareerSeasons() = default;
    // Checks the setup (a tidewick::Error in the game's words) and lays out the first season.
    CareerSeasons(const CareerSetup& setup, std::uint32_t startMs);

    const CareerSetup& Setup() const { return setup_; }
    int Year() const { return year_; }
    int SeasonIndex() const { return year_ - setup_.FirstYear; }
    const std::vector<Competition>& Events() const { return events_; }
    bool HasWorldCup() const { return hasWorldCup_; }
    const Ratings& CurrentRatings() const { return ratings_; }
    // The rankings as the last season ended, before the carry into this one; the starting
    // ratings in the first season.
    const Ratings& LastSeasonRatings() const { return lastSeason_; }
    const CompetitionClock& Clock() const { return clock_; }
    bool IsPlayerSide(int team) const;

    // The next match of the season: the earliest round that has one, then the series in their
    // order, the World Cup last. None once the season is over.
    std::optional<SeasonFixtureRef> NextFixture() const;
    bool SeasonOver() const;
    bool IsPlayerFixture(SeasonFixtureRef ref) const;
    // The season's round of a fixture: one round a match of a series, the World Cup's rounds
    // after the series.
    int SeasonRound(SeasonFixtureRef ref) const;
    const Fixture& FixtureAt(SeasonFixtureRef ref) const;
    // "Series 2002: India v Kenya - Match 2", "World Cup 2003 - Final"
    std::string Heading(SeasonFixtureRef ref) const;

    // The event's competition with the career's clock handed to it, for a match to be played on
    // it; Settle takes the clock back and moves the ratings once the result is in.
    Competition& LendClock(int event);
    void Settle(SeasonFixtureRef ref);

    // The finished season's summary; the career moves on to the next season, its ratings
    // carried over. Raises an Error while the season still has matches to play.
    SeasonSummary FinishSeason();
    // The summary of the season in play as it now stands.
    SeasonSummary Summary() const;

    // The career's living players; none until StartPools (or the file) gives them.
    const CareerPeople& People() const { return people_; }
    CareerPeople& People() { return people_; }
    // Starts the pools from the squad files, on the career's clock.
    void StartPools(const SquadFiles& squads);
    // A match of the season in play, kept for the winter after it and the almanack.
    void KeepRecord(MatchRecord record);

    // For the file.
    struct Parts {
        CareerSetup Setup;
        int Year = 0;
        CompetitionClock Clock;
        Ratings Current{};
        Ratings LastSeason{};
        bool HasWorldCup = false;
        std::vector<Competition> Events;
        CareerPeople People;
    };
    Parts Save() const;
    static CareerSeasons Restore(Parts parts);

private:
    void LayOutSeason();
    Competition MakeEvent(const CompetitionSetup& setup);
    int PlayedInSeason() const;

    CareerSetup setup_;
    int year_ = 0;
    CompetitionClock clock_;
    Ratings ratings_{};
    Ratings lastSeason_{};
    bool hasWorldCup_ = false;
    std::vector<Competition> events_;  // the season's series, then its World Cup
    CareerPeople people_;
};

// A career's name must make a folder name: letters, digits, spaces, '-' and '_', at most this
// long, not starting with a space.
inline constexpr std::size_t kMaxCareerNameLength = 40;
bool IsCareerName(const std::string& name);

}  // namespace tidewick
