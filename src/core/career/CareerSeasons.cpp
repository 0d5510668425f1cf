/*
 * Runs a career one season at a time, with every event drawing on a single clock. LayOutSeason
 * builds the season's events, the series first and any World Cup last, and NextFixture picks among
 * their current rounds. For each match LendClock copies the career's clock into the event, the
 * caller plays and records the match there, and Settle copies the clock back and updates the
 * ratings. Once every event is finished, FinishSeason takes the summary, carries the ratings over
 * and lays out the next year. The order of these steps decides the draws, so changing it changes
 * how a career replays.
 */
#include "core/career/CareerSeasons.h"

#include <algorithm>
#include <set>

#include "core/career/Calendar.h"
#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/people/SeasonOfPeople.h"

namespace tidewick {

namespace {

std::string TeamName(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

void CheckSetup(const CareerSetup& setup)
{
    if (!IsCareerName(setup.Name)) {
        throw Error("A career's name is 1 to " + IntToText(static_cast<int>(kMaxCareerNameLength)) +
                    " letters, digits, spaces, '-' or '_', and does not start with a space");
    }
    // An empty list is accepted and gives a career in which no side is steered by a player.
    if (setup.PlayerSides.size() > 2 ||
        (setup.PlayerSides.size() == 2 && setup.PlayerSides[0] == setup.PlayerSides[1])) {
        throw Error("One or two players take one side each");
    }
    for (const int side : setup.PlayerSides) {
        if (side < 0 || side >= kTeamCount) {
            throw Error("A player's side must be one of the twenty");
        }
    }
    if (setup.FirstYear < kFirstCareerYear || setup.FirstYear > kLastCareerYear) {
        throw Error("A career's first season is a year from " + IntToText(kFirstCareerYear) +
                    " to " + IntToText(kLastCareerYear));
    }
}

}  // namespace

bool IsCareerName(const std::string& name)
{
    // The empty test must come first, because front() on an empty string is undefined.
    if (name.empty() || name.size() > kMaxCareerNameLength || name.front() == ' ') {
        return false;
    }
    // The ranges are spelled out, so accented letters are refused and the answer doesn't depend on
    // the locale.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '_';
    });
}

CareerSeasons::CareerSeasons(const CareerSetup& setup, std::uint32_t startMs) : setup_(setup)
{
    CheckSetup(setup_);
    year_ = setup_.FirstYear;
    // The remainder keeps the start within one day, so two start values a whole day apart begin
    // the same career.
    clock_.StartMs = startMs % ScriptedClock::kMillisecondsPerDay;
    clock_.Ms = clock_.StartMs;
    clock_.Seed = clock_.StartMs;
    clock_.Jitter = clock_.StartMs;
    ratings_ = StartingRatings();
    lastSeason_ = ratings_;
    // Needs year_ and clock_ already set: the year selects the season's series and the clock feeds
    // each event's draws.
    LayOutSeason();
}

bool CareerSeasons::IsPlayerSide(int team) const
{
    return std::find(setup_.PlayerSides.begin(), setup_.PlayerSides.end(), team) !=
           setup_.PlayerSides.end();
}

// Each event draws its conditions from the career's clock, and hands the clock on as its draws
// left it.
Competition CareerSeasons::MakeEvent(const CompetitionSetup& setup)
{
    // The event's start value mixes both parts of the clock, so it changes when either does.
    Competition event(setup, clock_.Ms ^ clock_.Seed);
    clock_.Ms = event.Clock().Ms;
    // Seed is mixed in rather than replaced, so it still carries what earlier events left: 6
    // combined with an event's 3 becomes 5.
    clock_.Seed ^= event.Clock().Seed;
    // The event then holds the career's whole clock, including the StartMs and Jitter that its own
    // construction knew nothing of.
    event.Clock() = clock_;
    return event;
}

void CareerSeasons::LayOutSeason()
{
    events_.clear();
    // Event i must stay the series of slot i, because SeasonRound looks the slot up again by the
    // event's index.
    for (const SeriesSlot& slot : SeasonSeries(SeasonIndex())) {
        CompetitionSetup setup;
        setup.Format = &SeriesFormat();
        setup.Sides = {slot.Host, slot.Visitor};
        setup.BestOf = slot.BestOf;
        // A series lists just those players' sides that take part in it, in the career's order;
        // the list stays empty when neither side is a player's.
        for (const int side : setup_.PlayerSides) {
            if (side == slot.Host || side == slot.Visitor) {
                setup.PlayerSides.push_back(side);
            }
        }
        events_.push_back(MakeEvent(setup));
    }
    hasWorldCup_ = IsWorldCupYear(year_);
    if (hasWorldCup_) {
        CompetitionSetup setup;
        setup.Format = &WorldCupFormat();
        for (int side = 0; side < kTeamCount; ++side) {
            setup.Sides.push_back(side);
        }
        setup.PlayerSides = setup_.PlayerSides;
        events_.push_back(MakeEvent(setup));
    }
}

int CareerSeasons::SeasonRound(SeasonFixtureRef ref) const
{
    const Fixture& f = FixtureAt(ref);
    // Relies on LayOutSeason adding the World Cup after the series; it has no slot in SeasonSeries
    // to look up.
    if (hasWorldCup_ && ref.Event == static_cast<int>(events_.size()) - 1) {
        return SeriesRoundsInSeason() + f.Round;
    }
    // An event's rounds are shifted by its slot's first round: FirstRound 4 and fixture round 1
    // give season round 5.
    return SeasonSeries(SeasonIndex())[static_cast<std::size_t>(ref.Event)].FirstRound + f.Round;
}

const Fixture& CareerSeasons::FixtureAt(SeasonFixtureRef ref) const
{
    return events_.at(static_cast<std::size_t>(ref.Event))
        .Fixtures()
        .at(static_cast<std::size_t>(ref.Fixture));
}

std::optional<SeasonFixtureRef> CareerSeasons::NextFixture() const
{
    std::optional<SeasonFixtureRef> next;
    int nextRound = 0;
    for (std::size_t e = 0; e < events_.size(); ++e) {
        for (const int fixture : events_[e].CurrentRound()) {
            const SeasonFixtureRef ref{static_cast<int>(e), fixture};
            const int round = SeasonRound(ref);
            // The strict comparison lets the earlier event win a tie. If events 0, 1 and 2 offer
            // rounds 3, 2 and 2, event 1 is chosen.
            if (!next || round < nextRound) {
                next = ref;
                nextRound = round;
            }
        }
    }
    return next;
}

bool CareerSeasons::SeasonOver() const
{
    return std::all_of(events_.begin(), events_.end(),
                       [](const Competition& event) { return event.Finished(); });
}

bool CareerSeasons::IsPlayerFixture(SeasonFixtureRef ref) const
{
    return events_.at(static_cast<std::size_t>(ref.Event)).IsPlayerFixture(ref.Fixture);
}

std::string CareerSeasons::Heading(SeasonFixtureRef ref) const
{
    const Competition& event = events_.at(static_cast<std::size_t>(ref.Event));
    const Fixture& f = FixtureAt(ref);
    if (event.Setup().Format == &WorldCupFormat()) {
        return "World Cup " + IntToText(year_) + " - " + f.Stage;
    }
    return "Series " + IntToText(year_) + ": " + TeamName(event.Setup().Sides[0]) + " v " +
           TeamName(event.Setup().Sides[1]) + " - " + f.Stage;
}

Competition& CareerSeasons::LendClock(int event)
{
    Competition& competition = events_.at(static_cast<std::size_t>(event));
    // This is a copy, so draws made on the event reach the career only when Settle copies the
    // clock back.
    competition.Clock() = clock_;
    return competition;
}

void CareerSeasons::Settle(SeasonFixtureRef ref)
{
    // Call this after LendClock for the same event, because whatever clock that event holds
    // replaces the career's.
    clock_ = events_.at(static_cast<std::size_t>(ref.Event)).Clock();
    const Fixture& f = FixtureAt(ref);
    // An unplayed fixture returns its clock but leaves the ratings alone. Nothing marks a result
    // as rated, so settle each one once.
    if (f.Status == Fixture::Played) {
        RateMatch(ratings_, f.Teams[0], f.Teams[1], f.Result.Winner);
    }
}

int CareerSeasons::PlayedInSeason() const
{
    int played = 0;
    for (const Competition& event : events_) {
        played += static_cast<int>(
            std::count_if(event.Fixtures().begin(), event.Fixtures().end(),
                          [](const Fixture& f) { return f.Status == Fixture::Played; }));
    }
    return played;
}

SeasonSummary CareerSeasons::Summary() const
{
    SeasonSummary summary;
    summary.Year = year_;
    summary.Matches = PlayedInSeason();
    for (const Competition& event : events_) {
        if (event.Setup().Format == &SeriesFormat()) {
            summary.Series.push_back({event.Setup().Sides[0], event.Setup().Sides[1],
                                      event.Setup().BestOf, event.SeriesHalves()});
        } else {
            // An event that isn't a series is the World Cup, and LayOutSeason adds at most one.
            summary.WorldCupChampion = event.Champion();
        }
    }
    summary.Final = ratings_;
    return summary;
}

SeasonSummary CareerSeasons::FinishSeason()
{
    if (!SeasonOver()) {
        throw Error("The season " + IntToText(year_) + " still has matches to play");
    }
    // Taken before anything moves on, since it reads the year, ratings and events that the steps
    // below replace.
    SeasonSummary summary = Summary();
    if (people_.Pools) {
        summary.Almanack = PassSeason(people_, summary, clock_);
    }
    // Saved before CarryOver alters the ratings, so that rankings can be compared with how the
    // season really ended.
    lastSeason_ = ratings_;
    CarryOver(ratings_);
    // The year must advance before the layout, which derives the season index and the World Cup
    // from it.
    ++year_;
    LayOutSeason();
    return summary;
}

CareerSeasons::Parts CareerSeasons::Save() const
{
    // The values are matched to the fields of Parts by position, so both must keep the same order.
    return {setup_, year_, clock_, ratings_, lastSeason_, hasWorldCup_, events_, people_};
}

CareerSeasons CareerSeasons::Restore(Parts parts)
{
    // Starts from an empty career, so the setup isn't checked again and no events are drawn; the
    // clock stays exactly as saved.
    CareerSeasons career;
    career.setup_ = std::move(parts.Setup);
    career.year_ = parts.Year;
    career.clock_ = parts.Clock;
    career.ratings_ = parts.Current;
    career.lastSeason_ = parts.LastSeason;
    career.hasWorldCup_ = parts.HasWorldCup;
    career.events_ = std::move(parts.Events);
    career.people_ = std::move(parts.People);
    return career;
}

void CareerSeasons::StartPools(const SquadFiles& squads)
{
    // The qualifier is needed: inside the class the plain name finds this method, which hides the
    // namespace's function.
    tidewick::StartPools(people_, squads, clock_);
}

void CareerSeasons::KeepRecord(MatchRecord record)
{
    // Without living players the record is dropped, as no winter will use it.
    if (people_.Pools) {
        people_.Season.push_back(std::move(record));
    }
}

}  // namespace tidewick
