/*
 * Describes a career's match for the match session and for the match history. CareerMatchContext
 * gathers the kind, heading, fixture identity and origin from the career. CareerRecord reuses that
 * context to label a match's record, and KeepCareerMatch appends the record once the match is
 * complete.
 */
#include "core/career/CareerHistory.h"

#include "core/common/NumberText.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

MatchContext CareerMatchContext(const CareerSeasons& career, SeasonFixtureRef ref, int matchHome,
                                bool neutral)
{
    const Competition& event = career.Events().at(static_cast<std::size_t>(ref.Event));
    const Fixture& f = career.FixtureAt(ref);
    const auto team = [&event](std::size_t side) {
        return std::string(TeamList[static_cast<std::size_t>(event.Setup().Sides[side])]);
    };
    MatchContext context;
    // A World Cup stage stands alone, while a series stage is prefixed with its two sides, since
    // the stage by itself would not tell one series from another.
    context.Kind = {std::string(event.Rules().Name),
                    event.Setup().Format == &WorldCupFormat()
                        ? f.Stage
                        : team(0) + " v " + team(1) + " - " + f.Stage};
    context.Heading = career.Heading(ref);
    context.NeutralDifficulty = neutral;
    // The events of a season share the career's clock, so the season, the event's place and the
    // fixture's name the fixture within its career.
    context.Fixture = FixtureRef{ref.Fixture, matchHome,
                                 "career " + IntToText(career.Year()) + " event " +
                                     IntToText(ref.Event) + " #" + IntToText(ref.Fixture)};
    context.Career.Career = career.Setup().Name;
    // SeasonIndex counts from 0, so a career begun in 2002 and now in 2003 has index 1 and is
    // recorded as season 2.
    context.Career.Season = career.SeasonIndex() + 1;
    return context;
}

MatchRecord CareerRecord(const Match& match, const CareerSeasons& career, SeasonFixtureRef ref,
                         std::string playedAt)
{
    // The side and difficulty passed here don't reach the record: only the kind, origin and
    // identity are read below, and none of them depends on either.
    const MatchContext context = CareerMatchContext(career, ref, kHome, true);
    MatchRecord record = RecordOfMatch(match, context.Kind, std::move(playedAt));
    record.Origin = context.Career;
    record.Origin.Fixture = context.Fixture->Identity;
    return record;
}

bool KeepCareerMatch(HistoryKeeper& history, const Match& match, const CareerSeasons& career,
                     SeasonFixtureRef ref)
{
    if (!MatchCompleted(match)) {
        return false;
    }
    history.Append(CareerRecord(match, career, ref, LocalTimeNow()));
    return true;
}

}  // namespace tidewick
