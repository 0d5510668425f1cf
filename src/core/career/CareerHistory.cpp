#include "core/career/CareerHistory.h"

#include "core/common/NumberText.h"

namespace tidewick {

MatchKind CareerMatchKind(const Career& career, SeasonFixtureRef ref)
{
    const Competition& event = career.Events().at(static_cast<std::size_t>(ref.Event));
    const Fixture& f = career.FixtureAt(ref);
    std::string stage =
        event.Setup().Format == CompetitionFormat::WorldCup
            ? "World Cup - " + f.Stage
            : std::string(TeamList[static_cast<std::size_t>(event.Setup().Sides[0])]) + " v " +
                  std::string(TeamList[static_cast<std::size_t>(event.Setup().Sides[1])]) + " - " +
                  f.Stage;
    return {"Career " + career.Setup().Name + " " + IntToText(career.Year()), std::move(stage)};
}

bool KeepCareerMatch(const std::filesystem::path& historyFile, const Match& match,
                     const Career& career, SeasonFixtureRef ref)
{
    return KeepCompletedMatch(historyFile, match, CareerMatchKind(career, ref));
}

}  // namespace tidewick
