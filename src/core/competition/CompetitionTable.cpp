#include "core/competition/CompetitionTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "core/competition/Competition.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

// The rows of `sides`, from the played matches of `table` between two of `among` (every match
// of the table when `among` is empty).
std::map<int, TableRow> RowsOf(const Competition& competition, int table,
                               const std::vector<int>& sides, const std::set<int>& among)
{
    std::map<int, TableRow> rows;
    for (const int side : sides) {
        rows[side].Team = side;
    }
    for (const Fixture& fixture : competition.Fixtures()) {
        if (fixture.Table != table || fixture.Status != Fixture::Played) {
            continue;
        }
        if (!among.empty() &&
            (!among.contains(fixture.Teams[0]) || !among.contains(fixture.Teams[1]))) {
            continue;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            const auto found = rows.find(fixture.Teams[side]);
            if (found == rows.end()) {
                continue;
            }
            TableRow& row = found->second;
            const SideResult& own = fixture.Result.Sides[side];
            const SideResult& other = fixture.Result.Sides[1 - side];
            ++row.Played;
            if (fixture.Result.Winner < 0) {
                ++row.Tied;
                row.Points += kPointsForTie;
            } else if (fixture.Result.Winner == static_cast<int>(side)) {
                ++row.Won;
                row.Points += kPointsForWin;
            } else {
                ++row.Lost;
            }
            row.Rate.RunsFor += own.Runs;
            row.Rate.BallsFaced += BallsCounted(own.Balls, own.Wickets);
            row.Rate.RunsAgainst += other.Runs;
            row.Rate.BallsBowled += BallsCounted(other.Balls, other.Wickets);
        }
    }
    return rows;
}

int CompareKey(const TableRow& a, const TableRow& b)
{
    if (a.Points != b.Points) {
        return a.Points > b.Points ? 1 : -1;
    }
    if (a.Won != b.Won) {
        return a.Won > b.Won ? 1 : -1;
    }
    return a.Rate.Compare(b.Rate);
}

}  // namespace

int BallsCounted(int balls, int wickets)
{
    return wickets >= kPlayers ? kInningsBalls : balls;
}

double RunRate::PerOver() const
{
    const double faced = BallsFaced == 0 ? 0.0 : 8.0 * double(RunsFor) / double(BallsFaced);
    const double bowled = BallsBowled == 0 ? 0.0 : 8.0 * double(RunsAgainst) / double(BallsBowled);
    return faced - bowled;
}

int RunRate::Compare(const RunRate& other) const
{
    // RunsFor/BallsFaced - RunsAgainst/BallsBowled as one fraction over positive balls; a side
    // that has faced or bowled nothing counts nothing on that side.
    const auto fraction = [](const RunRate& rate) {
        const std::int64_t faced = rate.BallsFaced == 0 ? 1 : rate.BallsFaced;
        const std::int64_t bowled = rate.BallsBowled == 0 ? 1 : rate.BallsBowled;
        const std::int64_t runsFor = rate.BallsFaced == 0 ? 0 : rate.RunsFor;
        const std::int64_t against = rate.BallsBowled == 0 ? 0 : rate.RunsAgainst;
        return std::pair<std::int64_t, std::int64_t>{runsFor * bowled - against * faced,
                                                     faced * bowled};
    };
    const auto [n1, d1] = fraction(*this);
    const auto [n2, d2] = fraction(other);
    const std::int64_t left = n1 * d2;
    const std::int64_t right = n2 * d1;
    return left > right ? 1 : left < right ? -1 : 0;
}

std::string NetRunRateText(const RunRate& rate)
{
    double value = rate.PerOver();
    if (value > -0.0005 && value < 0.0005) {
        value = 0.0;  // never "-0.000"
    }
    char text[32];
    std::snprintf(text, sizeof text, "%+.3f", value);
    return text;
}

std::vector<TableRow> Standings(const Competition& competition, int table)
{
    const std::vector<int>& sides = competition.Tables()[static_cast<std::size_t>(table)];
    const std::map<int, TableRow> all = RowsOf(competition, table, sides, {});
    std::vector<TableRow> rows;
    for (const int side : sides) {
        rows.push_back(all.at(side));
    }
    const std::vector<int>& lots = competition.Lots();
    const auto lot = [&lots](int team) {
        return std::find(lots.begin(), lots.end(), team) - lots.begin();
    };
    std::sort(rows.begin(), rows.end(), [&lot](const TableRow& a, const TableRow& b) {
        const int key = CompareKey(a, b);
        return key != 0 ? key > 0 : lot(a.Team) < lot(b.Team);
    });
    // Sides level on points, wins and net run rate are put in order by the matches among them.
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first + 1;
        while (end < rows.size() && CompareKey(rows[first], rows[end]) == 0) {
            ++end;
        }
        if (end - first > 1) {
            std::set<int> level;
            for (std::size_t i = first; i < end; ++i) {
                level.insert(rows[i].Team);
            }
            const std::vector<int> levelSides(level.begin(), level.end());
            const std::map<int, TableRow> mini = RowsOf(competition, table, levelSides, level);
            std::sort(rows.begin() + static_cast<std::ptrdiff_t>(first),
                      rows.begin() + static_cast<std::ptrdiff_t>(end),
                      [&mini, &lot](const TableRow& a, const TableRow& b) {
                          const TableRow& ma = mini.at(a.Team);
                          const TableRow& mb = mini.at(b.Team);
                          if (ma.Points != mb.Points) {
                              return ma.Points > mb.Points;
                          }
                          const int rate = ma.Rate.Compare(mb.Rate);
                          return rate != 0 ? rate > 0 : lot(a.Team) < lot(b.Team);
                      });
        }
        first = end;
    }
    return rows;
}

std::string TableText(const Competition& competition, int table)
{
    std::string text = competition.TableName(table) + "\n" +
                       "pos side          played  won lost tied  pts     nrr\n";
    int place = 0;
    for (const TableRow& row : Standings(competition, table)) {
        char line[160];
        std::snprintf(line, sizeof line, "%3d %-12s %7d %4d %4d %4d %4d %7s\n", ++place,
                      std::string(TeamList[static_cast<std::size_t>(row.Team)]).c_str(), row.Played,
                      row.Won, row.Lost, row.Tied, row.Points, NetRunRateText(row.Rate).c_str());
        text += line;
    }
    return text;
}

}  // namespace tidewick
