/*
 * Collects batting and bowling figures per player over many matches and reports them as labelled
 * text or CSV. FiguresOfSide turns one side of a match into plain counts, and PlayerStats adds
 * these to the slot at the side's list index. Averages are not stored: they are worked out from
 * the summed counts when a report is written. Both reports share ForEachPlayer for the rows and
 * RowFigures for the numbers, so they agree in order and rounding.
 */
#include "core/report/PlayerStats.h"

#include <cstdio>
#include <string_view>

namespace tidewick {

namespace {

// Compared letter for letter with the how-out text; any other non-empty text counts as an out.
constexpr std::string_view kNotOut = "not out";

// A zero divisor gives no value, which the reports keep apart from a real 0.00. 45 runs off 60
// balls at scale 100 give 75.
std::optional<double> Ratio(std::int64_t part, std::int64_t whole, double scale)
{
    if (whole == 0) {
        return std::nullopt;
    }
    return scale * static_cast<double>(part) / static_cast<double>(whole);
}

// A field of the CSV: quoted when it holds a comma, a quote or a line end.
std::string CsvField(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (char c : text) {
        // An inner quote is doubled, so a "b" is written as "a ""b""".
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

// The numbers of a row, in the order of both reports.
std::array<std::string, 11> RowFigures(const PlayerFigures& p)
{
    return {
        std::to_string(p.Innings),     std::to_string(p.Runs),         std::to_string(p.Outs),
        std::to_string(p.Balls),       FigureText(BattingAverage(p)),  FigureText(StrikeRate(p)),
        std::to_string(p.BallsBowled), std::to_string(p.RunsConceded), std::to_string(p.Wickets),
        FigureText(BowlingAverage(p)), FigureText(Economy(p))};
}

constexpr std::array<std::string_view, 11> kTextLabels{
    "innings",      "runs",          "outs",    "balls",           "average", "strike-rate",
    "balls-bowled", "runs-conceded", "wickets", "bowling-average", "economy"};

template <typename Row>
void ForEachPlayer(const PlayerStats& stats, Row&& row)
{
    for (int team = 0; team < kTeamCount; ++team) {
        const SideFigures& side = stats.Side(team);
        // A side not yet met has empty names and zero counts, so it gets no rows.
        if (!side.Met) {
            continue;
        }
        for (std::size_t i = 0; i < kPlayers; ++i) {
            row(TeamList[static_cast<std::size_t>(team)], side.Names[i], side.Players[i]);
        }
    }
}

}  // namespace

PlayerFigures& PlayerFigures::operator+=(const PlayerFigures& other)
{
    Innings += other.Innings;
    Runs += other.Runs;
    Outs += other.Outs;
    Balls += other.Balls;
    BallsBowled += other.BallsBowled;
    RunsConceded += other.RunsConceded;
    Wickets += other.Wickets;
    return *this;
}

std::optional<double> BattingAverage(const PlayerFigures& figures)
{
    // Runs of a not-out innings count while the out does not: 10 out and 50 not out average 60.
    return Ratio(figures.Runs, figures.Outs, 1.0);
}

std::optional<double> StrikeRate(const PlayerFigures& figures)
{
    return Ratio(figures.Runs, figures.Balls, 100.0);
}

std::optional<double> BowlingAverage(const PlayerFigures& figures)
{
    return Ratio(figures.RunsConceded, figures.Wickets, 1.0);
}

std::optional<double> Economy(const PlayerFigures& figures)
{
    // 30 runs off 40 balls are five overs' worth: 8 * 30 / 40 = 6.00.
    return Ratio(figures.RunsConceded, figures.BallsBowled, static_cast<double>(kBallsPerOver));
}

std::string FigureText(std::optional<double> value)
{
    if (!value) {
        // PlayerStatsCsv looks for this same "-" to leave its field empty, so the two must change
        // together.
        return "-";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", *value);
    return buffer;
}

SideFigures& SideFigures::operator+=(const SideFigures& other)
{
    // Figures with no match behind them must not wipe the names already held, as a trial job
    // stopped before its first match would.
    if (!other.Met) {
        return *this;
    }
    Met = true;
    // Names are replaced, not merged, so the order of additions decides which are shown; the
    // counts go by batting position, whoever held it.
    Names = other.Names;
    for (std::size_t i = 0; i < kPlayers; ++i) {
        Players[i] += other.Players[i];
    }
    return *this;
}

SideFigures FiguresOfSide(const Match& match, int side)
{
    SideFigures figures;
    figures.Met = true;
    figures.Names = match.Squads[static_cast<std::size_t>(side)].PlayerName;
    const SideScoreboard& board = match.Side(side);
    for (int player = 1; player <= kPlayers; ++player) {
        PlayerFigures& p = figures.Players[static_cast<std::size_t>(player - 1)];
        const BattingFigures& batting = board.Batsman(player);
        // Empty text means he never came in: no innings, no out. "not out" gives one innings and
        // no out, anything else one of each.
        if (!batting.HowOut.empty()) {
            p.Innings = 1;
            p.Outs = batting.HowOut == kNotOut ? 0 : 1;
        }
        p.Runs = batting.Runs;
        p.Balls = batting.Faced;
        // Only players 3 to 5 bowl; the first two keep zeros, which show as "-" in their bowling
        // averages.
        if (player >= 3) {
            const BowlingFigures& bowling = board.Bowler(player);
            p.BallsBowled = bowling.Balls;
            p.RunsConceded = bowling.Runs;
            p.Wickets = bowling.Wickets;
        }
    }
    return figures;
}

void PlayerStats::AddMatch(const Match& match, int homeTeam, int awayTeam)
{
    AddSide(homeTeam, FiguresOfSide(match, kHome));
    AddSide(awayTeam, FiguresOfSide(match, kAway));
}

void PlayerStats::AddSide(int team, const SideFigures& figures)
{
    sides_[static_cast<std::size_t>(team)] += figures;
}

std::string PlayerStatsText(const PlayerStats& stats)
{
    std::string text;
    ForEachPlayer(
        stats, [&](std::string_view team, const std::string& name, const PlayerFigures& player) {
            text += "player ";
            text += team;
            text += '\t';
            text += name;
            text += '\t';
            const auto figures = RowFigures(player);
            for (std::size_t i = 0; i < figures.size(); ++i) {
                // The first label follows a tab, so only the later ones need a blank before them.
                text += (i == 0 ? "" : " ") + std::string(kTextLabels[i]) + " " + figures[i];
            }
            text += '\n';
        });
    return text;
}

std::string PlayerStatsCsv(const PlayerStats& stats)
{
    std::string csv =
        "side,player,innings,runs,outs,balls,batting_average,strike_rate,balls_bowled,"
        "runs_conceded,wickets,bowling_average,economy\n";
    ForEachPlayer(stats,
                  [&](std::string_view team, const std::string& name, const PlayerFigures& player) {
                      csv += CsvField(team) + "," + CsvField(name);
                      for (const std::string& figure : RowFigures(player)) {
                          // An absent figure becomes an empty field, so the numeric columns hold
                          // no text.
                          csv += "," + (figure == "-" ? std::string() : figure);
                      }
                      csv += '\n';
                  });
    return csv;
}

}  // namespace tidewick
