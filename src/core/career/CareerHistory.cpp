#include "core/career/CareerHistory.h"

#include "core/common/NumberText.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

MatchRecord CareerRecord(const Match& match, const CareerSeasons& career, SeasonFixtureRef ref,
                         std::string playedAt)
{
    const Competition& event = career.Events().at(static_cast<std::size_t>(ref.Event));
    const Fixture& f = career.FixtureAt(ref);
    const auto team = [&event](std::size_t side) {
        return std::string(TeamList[static_cast<std::size_t>(event.Setup().Sides[side])]);
    };
    std::string stage = event.Setup().Format == CompetitionFormat::WorldCup
                            ? f.Stage
                            : team(0) + " v " + team(1) + " - " + f.Stage;
    MatchRecord record = RecordOfMatch(match, {std::string(event.Rules().Name), std::move(stage)},
                                       std::move(playedAt));
    // The events of a season share the career's clock, so the season, the event's place and the
    // fixture's name the fixture within its career.
    record.Origin.Fixture = "career " + IntToText(career.Year()) + " event " +
                            IntToText(ref.Event) + " #" + IntToText(ref.Fixture);
    record.Origin.Career = career.Setup().Name;
    record.Origin.Season = career.SeasonIndex() + 1;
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
