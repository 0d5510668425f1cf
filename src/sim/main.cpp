// tidewick-sim: plays friendlies headless, exactly as the game would with nobody at the keyboard
// but the "&Next Ball" button, on a clock of its own so that every run can be repeated.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "core/common/Error.h"
#include "core/common/SaveJournal.h"
#include "core/common/TextFile.h"
#include "core/report/LeagueTable.h"
#include "core/report/PlayerStats.h"
#include "sim/CareerRun.h"
#include "sim/CompetitionRun.h"
#include "sim/MatchKeeper.h"
#include "sim/SimReport.h"
#include "sim/SimSettings.h"
#include "sim/Simulator.h"

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

// The configured sides `Matches` times, or every pairing of the league.
void PlayAll(const tidewick::sim::SimSettings& settings, tidewick::sim::Simulator& simulator,
             tidewick::sim::MatchKeeper& keeper)
{
    std::uint64_t played = 0;
    if (!settings.League) {
        for (std::uint64_t i = 0; i < settings.Matches; ++i) {
            simulator.PlayMatch();
            simulator.CompleteLast(keeper.Outlets(++played));
        }
        return;
    }
    for (int home = 0; home < tidewick::kTeamCount; ++home) {
        for (int away = 0; away < tidewick::kTeamCount; ++away) {
            for (std::uint64_t i = 0; home != away && i < *settings.League; ++i) {
                simulator.PlayMatch(home, away);
                simulator.CompleteLast(keeper.Outlets(++played));
            }
        }
    }
}

// The summary and whatever else was asked for after it.
std::string Report(const tidewick::sim::SimSettings& settings,
                   const tidewick::sim::Simulator& simulator)
{
    std::string text = tidewick::sim::SummaryText(simulator.Totals(), simulator.League());
    if (settings.PlayerStats) {
        text += tidewick::PlayerStatsText(simulator.Players());
    }
    if (settings.League) {
        text += tidewick::LeagueText(simulator.League());
    }
    return text;
}

// The CSV rows, written safely (a failed write leaves an older file whole), or an Error naming
// the file.
void SaveCsv(const std::filesystem::path& file, const tidewick::PlayerStats& players)
{
    try {
        tidewick::WriteFileAtomically(file, tidewick::PlayerStatsCsv(players));
    } catch (const tidewick::Error& e) {
        throw tidewick::Error(
            tidewick::FileErrorText("Cannot save the player figures in", file, e));
    }
}

bool WriteCsv(const tidewick::sim::SimSettings& settings, const tidewick::sim::Simulator& simulator)
{
    if (!settings.CsvFile) {
        return true;
    }
    try {
        SaveCsv(*settings.CsvFile, simulator.Players());
        return true;
    } catch (const tidewick::Error& e) {
        tidewick::sim::ReportError(stderr, e);
        return false;
    }
}

// A whole competition: its tables and knock-out results, then whatever else was asked for.
int RunCompetitionReport(const tidewick::sim::SimSettings& settings, std::uint32_t startMs,
                         tidewick::sim::MatchKeeper& keeper)
{
    tidewick::PlayerStats players;
    std::string report;
    try {
        report = tidewick::sim::RunCompetition(settings, startMs, settings.Log ? stdout : nullptr,
                                               keeper, players);
    } catch (const tidewick::Error& e) {
        std::fflush(stdout);
        tidewick::sim::ReportError(stderr, e);
        keeper.Finish();  // the matches already played still count
        return kExitError;
    }
    keeper.Finish();
    if (settings.PlayerStats) {
        report += tidewick::PlayerStatsText(players);
    }
    std::fwrite(report.data(), 1, report.size(), stdout);
    bool csvWritten = true;
    if (settings.CsvFile) {
        try {
            SaveCsv(*settings.CsvFile, players);
        } catch (const tidewick::Error& e) {
            tidewick::sim::ReportError(stderr, e);
            csvWritten = false;
        }
    }
    return std::fflush(stdout) == 0 && !keeper.WriteFailed() && csvWritten ? 0 : kExitError;
}

// A whole career: each season's champions and rankings, printed as the season closes.
int RunCareerReport(const tidewick::sim::SimSettings& settings, std::uint32_t startMs)
{
    try {
        tidewick::sim::RunCareer(settings, startMs, settings.Log ? stdout : nullptr, stdout);
    } catch (const tidewick::Error& e) {
        std::fflush(stdout);
        tidewick::sim::ReportError(stderr, e);
        return kExitError;
    }
    return std::fflush(stdout) == 0 ? 0 : kExitError;
}

int Run(const tidewick::sim::SimSettings& settings)
{
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);

    // A save a kill cut short is finished before any file is read.
    tidewick::FinishInterruptedSaves(stderr, "tidewick-sim");
    tidewick::SystemClock now;
    const std::uint32_t firstPress = settings.ClockMs ? *settings.ClockMs : now.MillisecondsOfDay();
    if (settings.CareerSide) {
        return RunCareerReport(settings, firstPress);
    }
    tidewick::sim::Simulator simulator(settings, firstPress, settings.Log ? stdout : nullptr);
    tidewick::sim::MatchKeeper keeper(settings, stderr);
    if (settings.Competition) {
        return RunCompetitionReport(settings, firstPress, keeper);
    }
    try {
        PlayAll(settings, simulator, keeper);
    } catch (const tidewick::Error& e) {
        std::fflush(stdout);
        tidewick::sim::ReportError(stderr, e);
        keeper.Finish();  // the matches already played still count
        return kExitError;
    }
    keeper.Finish();
    const std::string report = Report(settings, simulator);
    std::fwrite(report.data(), 1, report.size(), stdout);
    const bool csvWritten = WriteCsv(settings, simulator);
    return std::fflush(stdout) == 0 && !keeper.WriteFailed() && csvWritten ? 0 : kExitError;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    tidewick::sim::SimSettings settings;
    try {
        settings = tidewick::sim::ParseArguments(arguments);
    } catch (const tidewick::sim::UsageError& e) {
        const std::string usage = tidewick::sim::UsageText();
        std::fprintf(stderr, "tidewick-sim: %s\n%.*s", e.Message.c_str(),
                     static_cast<int>(usage.size()), usage.data());
        return kExitUsage;
    }
    if (settings.Help) {
        const std::string usage = tidewick::sim::UsageText();
        std::fwrite(usage.data(), 1, usage.size(), stdout);
        return 0;
    }
    if (settings.Version) {
        std::printf("tidewick-sim %.*s\n", static_cast<int>(tidewick::kVersion.size()),
                    tidewick::kVersion.data());
        return 0;
    }
    return Run(settings);
}
