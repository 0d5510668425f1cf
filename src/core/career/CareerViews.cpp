/*
 * Turns a career's state and its finished seasons into ranking rows, rating points and lines of
 * text, and simulates matches up to the next one that a player takes part in. The text functions
 * share SeriesScoreText, which works on a SeriesOutcome whether its season is finished or still in
 * play. Only SimulateToPlayerFixture changes the career.
 */
#include "core/career/CareerViews.h"

#include <algorithm>

#include "core/career/CareerPlay.h"
#include "core/common/NumberText.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

std::string TeamName(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

}  // namespace

std::vector<RankingRow> RankingTable(const Ratings& now, const Ratings& before)
{
    const std::array<int, kTeamCount> was = Positions(before);
    std::vector<RankingRow> rows;
    const std::vector<int> order = RankingOrder(now);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto side = static_cast<std::size_t>(order[i]);
        const int position = static_cast<int>(i) + 1;
        // Movement is the old position less the new one, so a climb is positive: from 5 to 3 gives
        // 2.
        rows.push_back({position, order[i], now[side], was[side] - position});
    }
    return rows;
}

std::string MovementText(int movement)
{
    if (movement == 0) {
        return "=";
    }
    // Only the plus sign is added here, as a negative number brings its own minus.
    return (movement > 0 ? "+" : "") + IntToText(movement);
}

std::vector<RatingPoint> RatingOverSeasons(const std::vector<SeasonSummary>& seasons,
                                           const CareerSeasons& career, int side)
{
    std::vector<RatingPoint> points;
    for (const SeasonSummary& season : seasons) {
        points.push_back({season.Year, season.Final[static_cast<std::size_t>(side)]});
    }
    // The season in play comes last with its ratings so far, so the list has at least one point
    // even in a first season.
    points.push_back({career.Year(), career.CurrentRatings()[static_cast<std::size_t>(side)]});
    return points;
}

std::string SeriesScoreText(const SeriesOutcome& s, bool finished)
{
    const std::string line =
        TeamName(s.Host) + " v " + TeamName(s.Visitor) + " (best of " + IntToText(s.BestOf) + "): ";
    // The higher score is printed first, whichever side holds it. Halves of 1 and 3, from a tie
    // and a visitor's win, put the visitor's 3 first.
    const int high = std::max(s.Halves[0], s.Halves[1]);
    const int low = std::min(s.Halves[0], s.Halves[1]);
    const std::string score = HalvesText(high) + "-" + HalvesText(low);
    if (!finished) {
        // Even a tie gives each side a half, so a high of 0 means that nothing has been scored
        // yet.
        if (high == 0) {
            return line + "to play";
        }
        return line + (high == low ? "level " + score
                                   : TeamName(s.Halves[0] > s.Halves[1] ? s.Host : s.Visitor) +
                                         " lead " + score);
    }
    if (s.Halves[0] == s.Halves[1]) {
        return line + "drawn " + score;
    }
    return line + TeamName(s.Halves[0] > s.Halves[1] ? s.Host : s.Visitor) + " won " + score;
}

std::string SeasonListText(const CareerSeasons& career)
{
    std::string text;
    const SeasonSummary summary = career.Summary();
    for (std::size_t i = 0; i < summary.Series.size(); ++i) {
        // The same index serves both lists because the series come before the World Cup in the
        // career's events, and Summary keeps their order.
        text += SeriesScoreText(summary.Series[i], career.Events()[i].Finished()) + "\n";
    }
    if (career.HasWorldCup()) {
        const Competition& cup = career.Events().back();
        text += "World Cup " + IntToText(career.Year()) + "\n";
        for (std::size_t i = 0; i < cup.Fixtures().size(); ++i) {
            // Fixtures in any other state are left out, so the list shows results and matches that
            // can be played now.
            if (cup.Fixtures()[i].Status == Fixture::Played ||
                cup.Fixtures()[i].Status == Fixture::Ready) {
                text += "  " + cup.Fixtures()[i].Stage + ": " +
                        cup.ResultLine(static_cast<int>(i)) + "\n";
            }
        }
        if (const std::optional<int> champion = cup.Champion()) {
            text += "World Cup champion: " + TeamName(*champion) + "\n";
        }
    }
    return text;
}

std::string ChampionsText(const SeasonSummary& season)
{
    std::string text;
    if (season.WorldCupChampion) {
        text += "World Cup champion: " + TeamName(*season.WorldCupChampion) + "\n";
    }
    for (const SeriesOutcome& s : season.Series) {
        text += SeriesScoreText(s, true) + "\n";
    }
    return text;
}

int SimulateToPlayerFixture(CareerSeasons& career, const SquadFiles& squads,
                            const std::function<void(SeasonFixtureRef, const Match&)>& completed)
{
    int played = 0;
    // The next fixture is asked for again after each match, since a result can open a new round.
    // The loop ends at a player's fixture or at the season's end, and returns 0 if either is
    // already reached.
    for (std::optional<SeasonFixtureRef> next = career.NextFixture();
         next && !career.IsPlayerFixture(*next); next = career.NextFixture()) {
        const Match match = SimulateNextFixture(career, squads);
        ++played;
        if (completed) {
            // Called after the result is settled, so the callback sees the career's clock and
            // ratings already moved on.
            completed(*next, match);
        }
    }
    return played;
}

}  // namespace tidewick
