#include "sim/CompetitionRun.h"

#include "core/common/NumberText.h"
#include "core/competition/Competition.h"
#include "core/competition/CompetitionTable.h"
#include "core/session/SimulatedFixture.h"
#include "core/setup/FixedLists.h"

namespace tidewick::sim {

namespace {

CompetitionSetup SetupOf(const SimSettings& settings)
{
    CompetitionSetup setup;
    setup.Format = FormatOfKey(*settings.Competition);
    setup.Sides = settings.CompetitionSides;
    if (setup.Sides.empty()) {
        for (int side = 0; side < setup.Format->Rules().DefaultSides; ++side) {
            setup.Sides.push_back(side);
        }
    }
    setup.Legs = settings.Legs;
    setup.BestOf = settings.BestOf;
    return setup;
}

}  // namespace

std::string RunCompetition(const SimSettings& settings, std::uint32_t startMs, std::FILE* log,
                           MatchKeeper& keeper, PlayerStats& players)
{
    const SquadSnapshot squads(settings.DataDir);
    Competition competition(SetupOf(settings), startMs);
    std::uint64_t played = 0;
    for (std::vector<int> round = competition.CurrentRound(); !round.empty();
         round = competition.CurrentRound()) {
        for (const int fixture : round) {
            const Match match =
                SimulateFixture(competition, fixture, squads, keeper.Outlets(++played), log);
            const Fixture& f = competition.Fixtures()[static_cast<std::size_t>(fixture)];
            if (settings.PlayerStats) {
                players.AddMatch(match, f.Teams[0], f.Teams[1]);
            }
        }
    }

    std::string text = std::string(competition.Rules().Name) + ", " +
                       IntToText(static_cast<int>(competition.Setup().Sides.size())) +
                       " sides, clock " + IntToText(startMs) + "\n";
    for (std::size_t table = 0; table < competition.Tables().size(); ++table) {
        text += TableText(competition, static_cast<int>(table));
    }
    for (std::size_t i = 0; i < competition.Fixtures().size(); ++i) {
        const Fixture& f = competition.Fixtures()[i];
        if (f.KnockOut || competition.Rules().ListsEveryResult) {
            text += f.Stage + ": " + competition.ResultLine(static_cast<int>(i)) + "\n";
        }
    }
    if (const std::string score = competition.Format().ScoreLine(competition); !score.empty()) {
        text += score + "\n";
    }
    const std::optional<int> champion = competition.Champion();
    text += champion
                ? "Champion: " + std::string(TeamList[static_cast<std::size_t>(*champion)]) + "\n"
                : std::string(competition.Format().DrawnSummary()) + "\n";
    return text;
}

}  // namespace tidewick::sim
