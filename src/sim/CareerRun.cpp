#include "sim/CareerRun.h"

#include "core/career/CareerHistory.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/career/Rankings.h"
#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/NumberText.h"
#include "core/common/TextFile.h"
#include "core/history/HistoryKeeper.h"
#include "core/people/SeasonOfPeople.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace tidewick::sim {

namespace {

std::string TeamName(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

constexpr int kHistorySyncEvery = 500;

std::string SeriesLine(const SeriesOutcome& s)
{
    std::string line =
        TeamName(s.Host) + " v " + TeamName(s.Visitor) + " (best of " + IntToText(s.BestOf) + "): ";
    const std::string score = HalvesText(std::max(s.Halves[0], s.Halves[1])) + "-" +
                              HalvesText(std::min(s.Halves[0], s.Halves[1]));
    if (s.Halves[0] == s.Halves[1]) {
        return line + "drawn " + score + "\n";
    }
    return line + TeamName(s.Halves[0] > s.Halves[1] ? s.Host : s.Visitor) + " won " + score + "\n";
}

std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

}  // namespace

std::string PeopleReport(const CareerPeople& people)
{
    if (!people.LastPage) {
        return {};
    }
    const AlmanackPage& page = *people.LastPage;
    std::string text;
    if (!page.RunScorers.empty()) {
        const PlayerLine& top = page.RunScorers.front();
        text += "Leading run scorer: " + top.Name + " (" + top.Team + ") " +
                std::to_string(top.Figures.Runs) + " runs\n";
    }
    if (!page.WicketTakers.empty()) {
        const PlayerLine& top = page.WicketTakers.front();
        text += "Leading wicket taker: " + top.Name + " (" + top.Team + ") " +
                std::to_string(top.Figures.Wickets) + " wickets\n";
    }
    text += "Debuts " + IntToText(static_cast<int>(page.Debuts.size())) + ", retirements " +
            IntToText(static_cast<int>(page.Retirements.size())) + "\n";
    return text;
}

void WriteAlmanack(const std::filesystem::path& folder, const SeasonSummary& season)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw Error("The almanack folder " + folder.string() + " could not be made");
    }
    const std::filesystem::path file = folder / ("almanack-" + IntToText(season.Year) + ".txt");
    const FileLock lock(LockFileOf(file));
    WriteFileAtomically(file, PageText(season.Almanack));
}

std::string SeasonReport(const SeasonSummary& season)
{
    std::string text =
        "Season " + IntToText(season.Year) + ", " + IntToText(season.Matches) + " matches\n";
    for (const SeriesOutcome& s : season.Series) {
        text += SeriesLine(s);
    }
    if (season.WorldCupChampion) {
        text += "World Cup champion: " + TeamName(*season.WorldCupChampion) + "\n";
    }
    text += "Rankings after " + IntToText(season.Year) + "\n";
    const std::vector<int> order = RankingOrder(season.Final);
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::string side = TeamName(order[i]);
        side.resize(std::max<std::size_t>(side.size(), 14), ' ');
        text += Padded(IntToText(static_cast<int>(i) + 1), 2) + "  " + side + " " +
                Padded(IntToText(season.Final[static_cast<std::size_t>(order[i])]), 5) + "\n";
    }
    return text;
}

void RunCareer(const SimSettings& settings, std::uint32_t startMs, std::FILE* log, std::FILE* out)
{
    const SquadSnapshot squads(settings.DataDir);
    CareerSetup setup;
    setup.Name = "Simulated";
    setup.PlayerSides = {*settings.CareerSide};
    setup.FirstYear = settings.FirstYear;
    CareerSeasons career(setup, startMs);
    career.StartPools(squads);
    const std::string heading = "Career of " + TeamName(*settings.CareerSide) + ", " +
                                IntToText(static_cast<int>(settings.Seasons)) + " seasons from " +
                                IntToText(setup.FirstYear) + ", clock " + IntToText(startMs) + "\n";
    std::fwrite(heading.data(), 1, heading.size(), out);
    // A run that dies is run again: the history waits for the disk now and then and at the end.
    std::optional<HistoryKeeper> history;
    if (settings.HistoryFile) {
        history.emplace(*settings.HistoryFile, kHistorySyncEvery);
    }
    for (std::uint64_t season = 0; season < settings.Seasons; ++season) {
        for (std::optional<SeasonFixtureRef> next = career.NextFixture(); next;
             next = career.NextFixture()) {
            const Match match = SimulateNextFixture(career, squads, log);
            if (history) {
                KeepCareerMatch(*history, match, career, *next);
            }
        }
        const SeasonSummary finished = career.FinishSeason();
        const std::string report = SeasonReport(finished) + PeopleReport(career.People());
        std::fwrite(report.data(), 1, report.size(), out);
        if (settings.AlmanackDir) {
            WriteAlmanack(*settings.AlmanackDir, finished);
        }
    }
    if (history) {
        history->Finish();
    }
}

}  // namespace tidewick::sim
