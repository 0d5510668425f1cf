#include "sim/SimReport.h"

#include <cstdio>

#include "core/setup/FixedLists.h"

namespace tidewick::sim {

namespace {

std::string Fixed(double value, const char* format = "%.2f")
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

double Mean(std::int64_t sum, std::uint64_t count)
{
    return count == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(count);
}

std::string InningsLine(const char* name, std::int64_t runs, std::int64_t balls,
                        std::uint64_t matches)
{
    return std::string(name) + " mean-total " + Fixed(Mean(runs, matches)) + " mean-balls " +
           Fixed(Mean(balls, matches)) + "\n";
}

std::string TeamLine(std::string_view team, const LeagueRow& row)
{
    const double share = 100.0 * static_cast<double>(row.Won) / static_cast<double>(row.Played);
    return "team " + std::string(team) + "\tplayed " + std::to_string(row.Played) + " won " +
           std::to_string(row.Won) + " tied " + std::to_string(row.Tied) + " win-share " +
           Fixed(share, "%.1f") + "%\n";
}

}  // namespace

std::string SummaryText(const SimTotals& totals, const LeagueTable& sides)
{
    std::string text =
        "matches " + std::to_string(totals.Matches) + " balls " + std::to_string(totals.Balls) +
        " home-wins " + std::to_string(totals.HomeWins) + " away-wins " +
        std::to_string(totals.AwayWins) + " ties " + std::to_string(totals.Ties) + "\n";
    text += InningsLine("first-innings", totals.FirstInningsRuns, totals.FirstInningsBalls,
                        totals.Matches);
    text += InningsLine("second-innings", totals.SecondInningsRuns, totals.SecondInningsBalls,
                        totals.Matches);
    for (int team = 0; team < kTeamCount; ++team) {
        const LeagueRow& row = sides.Row(team);
        if (row.Played != 0) {
            text += TeamLine(TeamList[static_cast<std::size_t>(team)], row);
        }
    }
    return text;
}

void ReportError(std::FILE* to, const Error& error)
{
    const std::string text = ErrorBoxText(error.Message()) + "\n";
    std::fwrite(text.data(), 1, text.size(), to);
}

}  // namespace tidewick::sim
