/*
 * Turns match records into figures for one side by folding them in, oldest first. AddToSide takes
 * a match at a time and AppendLater takes figures already worked out for a later stretch; both use
 * the same comparisons, so they agree as long as the order of play is kept. A mark stays with the
 * match that set it until a later one beats it outright, and the list of results drops its oldest
 * entry once full. The functions at the end put the figures into words.
 */
#include "core/history/HistoryStats.h"

#include "core/common/NumberText.h"

#include <algorithm>

namespace tidewick {

namespace {

// More runs; on equal runs the fewer wickets lost.
bool Higher(int runs, int wickets, const std::optional<TotalMark>& mark)
{
    // No mark yet counts as beaten. With 150/6 standing, 150/5 replaces it and another 150/6 does
    // not.
    return !mark || runs > mark->Runs || (runs == mark->Runs && wickets < mark->Wickets);
}

// Fewer runs; on equal runs the more wickets lost.
bool Lower(int runs, int wickets, const std::optional<TotalMark>& mark)
{
    // With 90/4 standing, 90/5 replaces it and 90/3 does not.
    return !mark || runs < mark->Runs || (runs == mark->Runs && wickets > mark->Wickets);
}

// More runs; on equal runs not out beats out. The first to set a mark keeps it against equals.
bool BetterInnings(int runs, bool notOut, const std::optional<InningsMark>& mark)
{
    return !mark || runs > mark->Runs || (runs == mark->Runs && notOut && !mark->NotOut);
}

// More wickets; on equal wickets the fewer runs.
bool BetterBowling(int wickets, int runs, const std::optional<BowlingMark>& mark)
{
    return !mark || wickets > mark->Wickets || (wickets == mark->Wickets && runs < mark->Runs);
}

bool Higher(const SideRecord& innings, const std::optional<TotalMark>& mark)
{
    return Higher(innings.Total, innings.Wickets, mark);
}

bool Lower(const SideRecord& innings, const std::optional<TotalMark>& mark)
{
    return Lower(innings.Total, innings.Wickets, mark);
}

bool Better(const BattingLine& line, const std::optional<InningsMark>& mark)
{
    return BetterInnings(line.Runs, line.Status == Batted::NotOut, mark);
}

bool Better(const BowlingFigures& bowler, const std::optional<BowlingMark>& mark)
{
    return BetterBowling(bowler.Wickets, bowler.Runs, mark);
}

// A mark set later stands only where it beats the earlier one, as it would have match by match.
void TakeLaterMark(std::optional<TotalMark>& mark, const std::optional<TotalMark>& later,
                   bool (*beats)(int, int, const std::optional<TotalMark>&))
{
    // An empty later mark means those matches set none, and the earlier one stays.
    if (later && beats(later->Runs, later->Wickets, mark)) {
        mark = later;
    }
}

void TakeLaterMark(std::optional<InningsMark>& mark, const std::optional<InningsMark>& later)
{
    if (later && BetterInnings(later->Runs, later->NotOut, mark)) {
        mark = later;
    }
}

void TakeLaterMark(std::optional<BowlingMark>& mark, const std::optional<BowlingMark>& later)
{
    if (later && BetterBowling(later->Wickets, later->Runs, mark)) {
        mark = later;
    }
}

WinLoss& operator+=(WinLoss& tally, const WinLoss& later)
{
    tally.Played += later.Played;
    tally.Won += later.Won;
    tally.Lost += later.Lost;
    tally.Tied += later.Tied;
    return tally;
}

TotalMark TotalOf(const SideRecord& innings, const Occasion& when)
{
    return {innings.Total, innings.Wickets, innings.Balls, when};
}

std::string Plural(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

HistoryStats::HistoryStats(const std::vector<MatchRecord>& records)
{
    for (const MatchRecord& record : records) {
        for (int side : {kHome, kAway}) {
            // An unknown name drops the match for that side alone: a known opponent still gets it
            // in its own figures.
            if (const auto team = TeamIndexOf(record.Sides[static_cast<std::size_t>(side)].Team)) {
                AddToSide(sides_[static_cast<std::size_t>(*team)], record, side);
            }
        }
    }
}

void AddToSide(SideStats& stats, const MatchRecord& record, int side)
{
    const SideRecord& own = record.Sides[static_cast<std::size_t>(side)];
    const SideRecord& other = record.Sides[static_cast<std::size_t>(Other(side))];
    // Built on demand, so its two strings are copied only for a match that sets a mark.
    const auto when = [&] { return Occasion{other.Team, record.PlayedAt}; };

    SideMatchResult result;
    result.PlayedAt = record.PlayedAt;
    result.Kind = record.Kind;
    result.Opponent = other.Team;
    result.Venue = record.Venue;
    result.Runs = own.Total;
    result.Wickets = own.Wickets;
    result.Balls = own.Balls;
    result.OpponentRuns = other.Total;
    result.OpponentWickets = other.Wickets;
    // A tie skips this block and keeps the defaults, the outcome Tied and an empty margin.
    if (record.Result != Outcome::Tied) {
        const int winner = record.Result == Outcome::HomeWon ? kHome : kAway;
        const SideRecord& won = record.Sides[static_cast<std::size_t>(winner)];
        const SideRecord& lost = record.Sides[static_cast<std::size_t>(Other(winner))];
        result.Outcome = winner == side ? SideOutcome::Won : SideOutcome::Lost;
        // A winner that batted first wins by the difference in totals: 134 against 122 is "by 12
        // runs". One that chased wins by the wickets it had left, so with 2 lost it is kPlayers -
        // 2.
        result.Margin = winner == record.FirstBatSide
                            ? "by " + Plural(won.Total - lost.Total, "run", "runs")
                            : "by " + Plural(kPlayers - won.Wickets, "wicket", "wickets");
    }
    // Each match counts twice, in All and in one of the other two, which keeps All equal to their
    // sum.
    for (WinLoss* tally :
         {&stats.All, record.Kind.IsFriendly() ? &stats.Friendlies : &stats.Competitions}) {
        ++tally->Played;
        ++(result.Outcome == SideOutcome::Won    ? tally->Won
           : result.Outcome == SideOutcome::Lost ? tally->Lost
                                                 : tally->Tied);
    }
    // Room is made before the new result goes in, so the list never grows past kKeptResults here.
    // The test is for equality and relies on that.
    if (stats.Results.size() == kKeptResults) {
        stats.Results.erase(stats.Results.begin());
    }
    stats.Results.push_back(std::move(result));

    if (Higher(own, stats.Highest)) {
        stats.Highest = TotalOf(own, when());
    }
    if (own.CompletedInnings() && Lower(own, stats.Lowest)) {
        stats.Lowest = TotalOf(own, when());
    }

    for (int player = 1; player <= kPlayers; ++player) {
        const BattingLine& line = own.Batting[static_cast<std::size_t>(player - 1)];
        // The name is the key. A new one goes to the end, which keeps the careers in order of
        // first appearance; insert returns a fresh iterator because growing the vector may
        // invalidate the old one.
        auto career = std::find_if(stats.Careers.begin(), stats.Careers.end(),
                                   [&](const Career& c) { return c.Name == line.Name; });
        if (career == stats.Careers.end()) {
            Career first;
            first.Name = line.Name;
            career = stats.Careers.insert(stats.Careers.end(), std::move(first));
        }
        // Counted for the whole side, also for a player who did not get to bat; innings are
        // counted separately below.
        ++career->Matches;
        PlayerFigures figures;
        figures.Runs = line.Runs;
        figures.Balls = line.Balls;
        if (line.Status != Batted::No) {
            figures.Innings = 1;
            figures.Outs = line.Status == Batted::Out ? 1 : 0;
            // Marks are copied only when beaten: most innings beat nothing.
            const auto innings = [&] {
                return InningsMark{line.Name, line.Runs, line.Status == Batted::NotOut, line.Balls,
                                   when()};
            };
            if (Better(line, career->Highest)) {
                career->Highest = innings();
            }
            if (Better(line, stats.BestInnings)) {
                stats.BestInnings = innings();
            }
        }
        // Bowling slots begin with player 3: player 3 has slot 0, player 4 slot 1. The first two
        // players have none.
        if (player >= 3) {
            const BowlingFigures& bowler = own.Bowling[static_cast<std::size_t>(player - 3)];
            figures.BallsBowled = bowler.Balls;
            figures.RunsConceded = bowler.Runs;
            figures.Wickets = bowler.Wickets;
            // Without this test a bowler who was not used would set a first mark of 0/0.
            if (bowler.Balls > 0) {
                const auto mark = [&] {
                    return BowlingMark{line.Name, bowler.Wickets, bowler.Runs, when()};
                };
                if (Better(bowler, career->Best)) {
                    career->Best = mark();
                }
                if (Better(bowler, stats.BestBowling)) {
                    stats.BestBowling = mark();
                }
            }
        }
        career->Figures += figures;
    }
}

// `later` is taken by value because its careers and results are moved out of it. Its matches must
// all follow those in `stats`: swapped, equal marks would go to the wrong match and the results
// would be out of order.
void AppendLater(SideStats& stats, SideStats later)
{
    stats.All += later.All;
    stats.Friendlies += later.Friendlies;
    stats.Competitions += later.Competitions;
    TakeLaterMark(stats.Highest, later.Highest, Higher);
    TakeLaterMark(stats.Lowest, later.Lowest, Lower);
    TakeLaterMark(stats.BestInnings, later.BestInnings);
    TakeLaterMark(stats.BestBowling, later.BestBowling);
    // Players new to `stats` are added in the order `later` met them, so the list still follows
    // first appearances over both stretches.
    for (Career& next : later.Careers) {
        auto career = std::find_if(stats.Careers.begin(), stats.Careers.end(),
                                   [&](const Career& c) { return c.Name == next.Name; });
        if (career == stats.Careers.end()) {
            stats.Careers.push_back(std::move(next));
            continue;
        }
        career->Matches += next.Matches;
        career->Figures += next.Figures;
        TakeLaterMark(career->Highest, next.Highest);
        TakeLaterMark(career->Best, next.Best);
    }
    // Going through them one by one keeps the newest: 38 kept results and 5 later ones fill the
    // list to 40 after two, then the last three each push out the oldest.
    for (SideMatchResult& result : later.Results) {
        if (stats.Results.size() == kKeptResults) {
            stats.Results.erase(stats.Results.begin());
        }
        stats.Results.push_back(std::move(result));
    }
}

std::string ScoreText(int runs, bool notOut)
{
    return std::to_string(runs) + (notOut ? "*" : "");
}

std::string BowlingText(int wickets, int runs)
{
    return BowlingFiguresText(wickets, runs);
}

std::string TotalText(int runs, int wickets, int balls)
{
    return std::to_string(runs) + "/" + std::to_string(wickets) + " (" + std::to_string(balls) +
           ")";
}

std::string OutcomeText(const SideMatchResult& result)
{
    switch (result.Outcome) {
        case SideOutcome::Won:
            return "Won " + result.Margin;
        case SideOutcome::Lost:
            return "Lost " + result.Margin;
        case SideOutcome::Tied:
            break;
    }
    return "Tied";
}

std::string KindText(const MatchKind& kind)
{
    if (kind.IsFriendly()) {
        return "Friendly";
    }
    // A competition without a stage is shown by its name alone, with no comma after it.
    return kind.Stage.empty() ? kind.Competition : kind.Competition + ", " + kind.Stage;
}

}  // namespace tidewick
