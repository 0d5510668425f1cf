/*
 * Adds up match results side by side and prints them as a ranked table. Each match is booked
 * twice, once from each side's view, in the row at that side's list index. Standings sorts a copy
 * of the rows, so the stored ones keep their places for further matches, and LeagueText formats
 * that copy.
 */
#include "core/report/LeagueTable.h"

#include <algorithm>
#include <cstdio>

namespace tidewick {

namespace {

// No balls give 0.0 instead of a division by zero; 150 runs off 100 balls give 1.5.
double PerBall(std::int64_t runs, std::int64_t balls)
{
    return balls == 0 ? 0.0 : static_cast<double>(runs) / static_cast<double>(balls);
}

// Exactly one of Won, Lost and Tied rises with Played, so Played stays their sum. The balls the
// other side faced are the ones this side bowled.
void AddSide(LeagueRow& row, const SideScoreboard& own, const SideScoreboard& other)
{
    ++row.Played;
    if (own.Total > other.Total) {
        ++row.Won;
    } else if (own.Total < other.Total) {
        ++row.Lost;
    } else {
        ++row.Tied;
    }
    row.RunsFor += own.Total;
    row.BallsFaced += own.Balls;
    row.RunsAgainst += other.Total;
    row.BallsBowled += other.Balls;
}

}  // namespace

LeagueTable::LeagueTable()
{
    for (int team = 0; team < kTeamCount; ++team) {
        // The row carries its own index because sorting in Standings moves it, and LeagueText
        // still has to find the name.
        rows_[static_cast<std::size_t>(team)].Team = team;
    }
}

void LeagueTable::AddMatch(const Match& match, int homeTeam, int awayTeam)
{
    AddSide(rows_[static_cast<std::size_t>(homeTeam)], match.Side(kHome), match.Side(kAway));
    AddSide(rows_[static_cast<std::size_t>(awayTeam)], match.Side(kAway), match.Side(kHome));
}

std::vector<LeagueRow> LeagueTable::Standings() const
{
    std::vector<LeagueRow> rows;
    std::copy_if(rows_.begin(), rows_.end(), std::back_inserter(rows),
                 [](const LeagueRow& row) { return row.Played != 0; });
    // The sort must be stable to leave full ties in list order. Five wins and two losses rank
    // above five wins and three losses.
    std::stable_sort(rows.begin(), rows.end(), [](const LeagueRow& a, const LeagueRow& b) {
        return a.Won != b.Won ? a.Won > b.Won : a.Lost < b.Lost;
    });
    return rows;
}

std::string LeagueText(const LeagueTable& table)
{
    std::string text =
        "pos side          played   won  lost  tied  share  for/ball  against/ball\n";
    int place = 0;
    for (const LeagueRow& row : table.Standings()) {
        // Played is not zero here, since Standings drops such rows. Three wins in eight matches
        // give 37.5.
        const double share = 100.0 * static_cast<double>(row.Won) / static_cast<double>(row.Played);
        char line[160];
        std::snprintf(
            line, sizeof line, "%3d %-12s %7llu %5llu %5llu %5llu %5.1f%% %9.3f %13.3f\n", ++place,
            std::string(TeamList[static_cast<std::size_t>(row.Team)]).c_str(),
            static_cast<unsigned long long>(row.Played), static_cast<unsigned long long>(row.Won),
            static_cast<unsigned long long>(row.Lost), static_cast<unsigned long long>(row.Tied),
            share, PerBall(row.RunsFor, row.BallsFaced), PerBall(row.RunsAgainst, row.BallsBowled));
        text += line;
    }
    return text;
}

}  // namespace tidewick
