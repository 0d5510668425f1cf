/*
 * Turns match records into one line of figures per player, and those lines into a season's leader
 * lists, career marks and the almanack's text. PlayersOf comes first: the rankings, RecordsBroken
 * and HallOfFame take lists of the kind it builds, and FillLeaders calls it itself to fill the
 * page that AlmanackText later prints. Ranking works on copies, so a caller's list keeps its
 * order, but RecordsBroken changes the marks it is given. NamedOnPage stands apart and finds which
 * names appear in lines of text.
 */
#include "core/people/Almanack.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <tuple>

#include "core/history/HistoryStats.h"

namespace tidewick {
namespace {

PlayerLine& LineOf(std::vector<PlayerLine>& players, std::map<std::string, std::size_t>& index,
                   const std::string& name, const std::string& team)
{
    // The index holds places in `players` rather than pointers, since push_back may move the
    // lines. emplace changes nothing for a name already known, so a player keeps the team he was
    // first met with. The returned reference is good only until the next new name is added.
    auto [at, added] = index.emplace(name, players.size());
    if (added) {
        PlayerLine player;
        player.Name = name;
        player.Team = team;
        players.push_back(std::move(player));
    }
    return players[at->second];
}

void AddSide(std::vector<PlayerLine>& players, std::map<std::string, std::size_t>& index,
             const SideRecord& side)
{
    for (std::size_t slot = 0; slot < side.Batting.size(); ++slot) {
        const BattingLine& batting = side.Batting[slot];
        PlayerLine& player = LineOf(players, index, batting.Name, side.Team);
        // Counted before the batting check, so a match in which he did not bat still counts as
        // played.
        player.Matches += 1;
        if (batting.Status != Batted::No) {
            const bool notOut = batting.Status == Batted::NotOut;
            player.Figures.Innings += 1;
            player.Figures.Runs += batting.Runs;
            player.Figures.Balls += batting.Balls;
            player.Figures.Outs += notOut ? 0 : 1;
            // At equal runs a not out innings beats one that ended in a dismissal: 45 followed by
            // 45* leaves 45*, and a later 45 does not take it back.
            if (batting.Runs > player.Highest ||
                (batting.Runs == player.Highest && notOut && !player.HighestNotOut)) {
                player.Highest = batting.Runs;
                player.HighestNotOut = notOut;
            }
        }
        // Only the third to fifth players bowl, so slots 2, 3 and 4 read bowling places 0, 1 and
        // 2.
        if (slot >= 2) {
            const BowlingFigures& bowling = side.Bowling[slot - 2];
            // Read before this match's balls are added below, or a first spell would never be seen
            // as one. A first spell is taken whatever its figures, so 0 for 25 stands as his best
            // until 0 for 20 or any wicket beats it.
            const bool first = player.Figures.BallsBowled == 0;
            const bool better =
                bowling.Wickets > player.BestWickets ||
                (bowling.Wickets == player.BestWickets && bowling.Runs < player.BestRuns);
            if (bowling.Balls > 0 && (first || better)) {
                player.BestWickets = bowling.Wickets;
                player.BestRuns = bowling.Runs;
            }
            player.Figures.BallsBowled += bowling.Balls;
            player.Figures.RunsConceded += bowling.Runs;
            player.Figures.Wickets += bowling.Wickets;
        }
    }
}

// Takes the list by value, so the caller's stays as it was. The sort is stable: players whom
// `before` cannot separate keep the order they came in.
template <typename Before>
std::vector<PlayerLine> TopFive(std::vector<PlayerLine> players, Before before)
{
    std::stable_sort(players.begin(), players.end(), before);
    if (players.size() > 5) {
        players.resize(5);
    }
    return players;
}

// Strict, as sorting and Measure need: 63 beats 62*, 62* beats 62, and two equal innings beat
// neither way.
bool BetterInnings(const PlayerLine& a, const PlayerLine& b)
{
    return a.Highest > b.Highest || (a.Highest == b.Highest && a.HighestNotOut && !b.HighestNotOut);
}

// More wickets come first, then fewer runs: 3 for 20 beats 3 for 25, and both beat 2 for 5.
bool BetterBowling(const PlayerLine& a, const PlayerLine& b)
{
    return a.BestWickets > b.BestWickets ||
           (a.BestWickets == b.BestWickets && a.BestRuns < b.BestRuns);
}

std::string Who(const PlayerLine& player)
{
    return player.Name + " (" + player.Team + ")";
}

std::string Average(std::optional<double> value)
{
    return FigureText(value);
}

// Replaces the mark when `season` holds a better one, and says so when there was one to break.
template <typename Better, typename Describe>
void Measure(const std::vector<PlayerLine>& season, int year, std::optional<Mark>& mark,
             Better better, Describe describe, const char* what, std::vector<std::string>& lines)
{
    const PlayerLine* best = nullptr;
    for (const PlayerLine& player : season) {
        // Only a strictly better player takes over, so among equals the one earliest in `season`
        // is kept.
        if (best == nullptr || better(player, *best)) {
            best = &player;
        }
    }
    // An empty description means the best player has nothing to measure, such as no innings; the
    // mark is then left alone, as it is for an empty season.
    if (best == nullptr || describe(*best).empty()) {
        return;
    }
    // The first mark is set without a line, because there was nothing to break.
    if (!mark) {
        mark = Mark{*best, year};
        return;
    }
    // Equalling a mark does not break it, so the earlier holder and his year stay.
    if (better(*best, mark->Who)) {
        // The line has to be built before the mark is replaced, since it quotes the old holder,
        // figure and year.
        lines.push_back(std::string(what) + ": " + Who(*best) + " " + describe(*best) +
                        ", passing " + describe(mark->Who) + " by " + Who(mark->Who) + " in " +
                        std::to_string(mark->Year));
        mark = Mark{*best, year};
    }
}

void Section(std::string& text, const char* heading, const std::vector<std::string>& lines)
{
    text += "\r\n";
    text += heading;
    text += "\r\n";
    if (lines.empty()) {
        text += "  None\r\n";
    }
    for (const std::string& line : lines) {
        text += "  " + line + "\r\n";
    }
}

}  // namespace

// Players come out in the order they first appear in the matches, home side first, and that order
// settles ties in the stable sorts further on.
std::vector<PlayerLine> PlayersOf(const std::vector<MatchRecord>& matches)
{
    std::vector<PlayerLine> players;
    std::map<std::string, std::size_t> index;
    for (const MatchRecord& match : matches) {
        for (const SideRecord& side : match.Sides) {
            AddSide(players, index, side);
        }
    }
    return players;
}

// Level on runs, the player with fewer innings leads: 300 in 6 innings stands above 300 in 8. The
// name decides after that.
std::vector<PlayerLine> LeadingRunScorers(const std::vector<PlayerLine>& players)
{
    return TopFive(players, [](const PlayerLine& a, const PlayerLine& b) {
        if (a.Figures.Runs != b.Figures.Runs)
            return a.Figures.Runs > b.Figures.Runs;
        if (a.Figures.Innings != b.Figures.Innings)
            return a.Figures.Innings < b.Figures.Innings;
        return a.Name < b.Name;
    });
}

std::vector<PlayerLine> LeadingWicketTakers(const std::vector<PlayerLine>& players)
{
    std::vector<PlayerLine> bowlers;
    // Players without a wicket are left out rather than ranked last, so the list can be shorter
    // than five or empty.
    std::copy_if(players.begin(), players.end(), std::back_inserter(bowlers),
                 [](const PlayerLine& player) { return player.Figures.Wickets > 0; });
    return TopFive(bowlers, [](const PlayerLine& a, const PlayerLine& b) {
        if (a.Figures.Wickets != b.Figures.Wickets)
            return a.Figures.Wickets > b.Figures.Wickets;
        if (a.Figures.RunsConceded != b.Figures.RunsConceded) {
            return a.Figures.RunsConceded < b.Figures.RunsConceded;
        }
        return a.Name < b.Name;
    });
}

std::int64_t PointsOf(const PlayerLine& player)
{
    return player.Figures.Runs + kPointsPerWicket * player.Figures.Wickets;
}

// Goes down the points order and takes at most two from a side, passing over a third however many
// points he has. With players from only two sides, at most four are chosen.
std::vector<PlayerLine> CricketersOfTheYear(const std::vector<PlayerLine>& players)
{
    std::vector<PlayerLine> ranked = players;
    std::stable_sort(ranked.begin(), ranked.end(), [](const PlayerLine& a, const PlayerLine& b) {
        return PointsOf(a) > PointsOf(b);
    });
    std::vector<PlayerLine> chosen;
    std::map<std::string, int> fromSide;
    for (const PlayerLine& player : ranked) {
        if (chosen.size() == 5) {
            break;
        }
        // Looking up a side not met before enters it with a count of 0.
        if (fromSide[player.Team] < 2) {
            fromSide[player.Team] += 1;
            chosen.push_back(player);
        }
    }
    return chosen;
}

// Either total alone is enough, or both all-round thresholds together. There is no limit on the
// number admitted, and equal points keep the order of `careers`.
std::vector<PlayerLine> HallOfFame(const std::vector<PlayerLine>& careers)
{
    std::vector<PlayerLine> famous;
    std::copy_if(careers.begin(), careers.end(), std::back_inserter(famous),
                 [](const PlayerLine& player) {
                     const auto runs = player.Figures.Runs;
                     const auto wickets = player.Figures.Wickets;
                     return runs >= kFameRuns || wickets >= kFameWickets ||
                            (runs >= kFameAllRoundRuns && wickets >= kFameAllRoundWickets);
                 });
    std::stable_sort(famous.begin(), famous.end(), [](const PlayerLine& a, const PlayerLine& b) {
        return PointsOf(a) > PointsOf(b);
    });
    return famous;
}

std::string InningsText(int runs, bool notOut)
{
    return std::to_string(runs) + (notOut ? "*" : "");
}

// Updates `marks` in place, so seasons have to be passed in order of play for each line to name
// the mark that stood before. Passing the same season twice adds no lines the second time, since
// equal figures break nothing.
std::vector<std::string> RecordsBroken(const std::vector<PlayerLine>& season, int year,
                                       CareerMarks& marks)
{
    std::vector<std::string> lines;
    Measure(
        season, year, marks.HighestInnings, BetterInnings,
        [](const PlayerLine& p) {
            // Someone who never batted gives an empty text, which keeps Measure from setting a
            // mark on him.
            return p.Figures.Innings > 0 ? InningsText(p.Highest, p.HighestNotOut) : "";
        },
        "Highest innings", lines);
    Measure(
        season, year, marks.BestBowling, BetterBowling,
        [](const PlayerLine& p) {
            return p.Bowled() ? BowlingText(p.BestWickets, p.BestRuns) : "";
        },
        "Best bowling", lines);
    Measure(
        season, year, marks.MostRuns,
        [](const PlayerLine& a, const PlayerLine& b) { return a.Figures.Runs > b.Figures.Runs; },
        [](const PlayerLine& p) { return std::to_string(p.Figures.Runs) + " runs"; },
        "Most runs in a season", lines);
    Measure(
        season, year, marks.MostWickets,
        [](const PlayerLine& a, const PlayerLine& b) {
            return a.Figures.Wickets > b.Figures.Wickets;
        },
        [](const PlayerLine& p) { return std::to_string(p.Figures.Wickets) + " wickets"; },
        "Most wickets in a season", lines);
    return lines;
}

// Fills only the fields worked out from the matches; the year, champions, rankings, debuts,
// retirements and broken records stay as the caller set them.
void FillLeaders(AlmanackPage& page, const std::vector<MatchRecord>& seasonMatches)
{
    const std::vector<PlayerLine> players = PlayersOf(seasonMatches);
    page.RunScorers = LeadingRunScorers(players);
    page.WicketTakers = LeadingWicketTakers(players);
    page.CricketersOfTheYear = CricketersOfTheYear(players);
    // Cleared first so that a page filled before does not carry its old bests into the comparisons
    // below.
    page.BestInnings.reset();
    page.BestBowling.reset();
    for (const PlayerLine& player : players) {
        if (player.Figures.Innings > 0 &&
            (!page.BestInnings || BetterInnings(player, *page.BestInnings))) {
            page.BestInnings = player;
        }
        // A best bowling needs at least one wicket, so a season without any leaves this unset and
        // its section prints None.
        if (player.Figures.Wickets > 0 &&
            (!page.BestBowling || BetterBowling(player, *page.BestBowling))) {
            page.BestBowling = player;
        }
    }
}

// Lines end in "\r\n" throughout, and a section with nothing in it still appears, with None
// beneath its heading.
std::string AlmanackText(const AlmanackPage& page)
{
    const std::string year = std::to_string(page.Year);
    std::string text = "Tidewick 2002 - Almanack " + year + "\r\n";
    Section(text, "Champions", page.Champions);
    // The joined heading is a temporary that lives until the call ends, which is long enough
    // because Section copies it into the text.
    Section(text, ("Rankings after " + year).c_str(), page.Rankings);
    std::vector<std::string> lines;
    for (const PlayerLine& p : page.RunScorers) {
        lines.push_back(Who(p) + " " + std::to_string(p.Figures.Runs) + " runs, average " +
                        Average(BattingAverage(p.Figures)));
    }
    Section(text, "Leading run scorers", lines);
    // The same vector serves one section after another, so it is emptied before each refill.
    lines.clear();
    for (const PlayerLine& p : page.WicketTakers) {
        lines.push_back(Who(p) + " " + std::to_string(p.Figures.Wickets) + " wickets, average " +
                        Average(BowlingAverage(p.Figures)));
    }
    Section(text, "Leading wicket takers", lines);
    lines.clear();
    if (page.BestInnings) {
        lines.push_back(Who(*page.BestInnings) + " " +
                        InningsText(page.BestInnings->Highest, page.BestInnings->HighestNotOut));
    }
    Section(text, "Best innings", lines);
    lines.clear();
    if (page.BestBowling) {
        lines.push_back(Who(*page.BestBowling) + " " +
                        BowlingText(page.BestBowling->BestWickets, page.BestBowling->BestRuns));
    }
    Section(text, "Best bowling", lines);
    Section(text, "Debuts", page.Debuts);
    Section(text, "Retirements", page.Retirements);
    lines.clear();
    for (const PlayerLine& p : page.CricketersOfTheYear) {
        lines.push_back(Who(p) + " " + std::to_string(p.Figures.Runs) + " runs, " +
                        std::to_string(p.Figures.Wickets) + " wickets");
    }
    Section(text, "Cricketers of the Year", lines);
    Section(text, "Records broken", page.RecordsBroken);
    return text;
}

namespace {

// A letter, digit, apostrophe or hyphen carries a name on; Latin-1's accented letters too.
bool CarriesAName(char c)
{
    // The cast matters twice: isalnum is undefined for a negative char, and where char is signed
    // no accented letter would reach 0xC0. In Latin-1, é is 0xE9.
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || c == '\'' || c == '-' || byte >= 0xC0;
}

// Where `name` first stands whole in `line`, or npos.
std::size_t WholeAt(const std::string& line, const std::string& name)
{
    // A match inside a longer word is passed over and the search goes on one character later. For
    // "Lee" in "Leeson b Lee", column 0 fails because an s follows, and column 9 is returned.
    for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !CarriesAName(line[at - 1])) &&
            (end == line.size() || !CarriesAName(line[end]))) {
            return at;
        }
    }
    return std::string::npos;
}

}  // namespace

// Returns places in `names`, ordered by where each name first shows on the page. If names[1]
// stands on the first line and names[0] on the third, the result is 1, 0; a name not found is left
// out.
std::vector<std::size_t> NamedOnPage(const std::vector<std::string>& lines,
                                     const std::vector<std::string>& names)
{
    // (line, column, place in names) of each name's first whole showing.
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> found;
    for (std::size_t n = 0; n < names.size(); ++n) {
        // An empty name would be found at a column of almost any line, so it is never looked for.
        if (names[n].empty()) {
            continue;
        }
        for (std::size_t l = 0; l < lines.size(); ++l) {
            if (const std::size_t at = WholeAt(lines[l], names[n]); at != std::string::npos) {
                found.emplace_back(l, at, n);
                // Stops at the first line showing the name, so each place is returned at most
                // once.
                break;
            }
        }
    }
    // Tuples compare by line, then column, then place in `names`, which gives reading order and
    // settles two names starting at the same spot.
    std::sort(found.begin(), found.end());
    std::vector<std::size_t> places;
    for (const auto& [line, column, place] : found) {
        places.push_back(place);
    }
    return places;
}

}  // namespace tidewick
