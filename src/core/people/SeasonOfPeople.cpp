/*
 * Turns a career's people from one season to the next and writes the almanack page for the season
 * just ended. StartPools fills the pools first; PassSeason then works on them directly, so they
 * must be set before it runs. It gathers champions, rankings, leaders and records, passes the
 * winter over the pools, carries the picks across, and adds debuts and retirements to the page.
 * Its state lives in CareerPeople, and its random draws start from the competition clock's seed,
 * which is written back afterwards.
 */
#include "core/people/SeasonOfPeople.h"

#include <algorithm>
#include <map>

#include "core/common/NumberText.h"
#include "core/people/CareerFigures.h"
#include "core/people/OwnPick.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

std::string TeamName(int team)
{
    return std::string(TeamList[static_cast<std::size_t>(team)]);
}

std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

// The clock's draws for the winter: the same start, the same winter.
template <typename Work>
void OnClock(CompetitionClock& clock, Work work)
{
    ScriptedClock time(clock.Ms);
    Random rng(time);
    rng.SetSeed(clock.Seed);
    work(rng);
    // Storing the advanced seed lets the next use of the clock carry on where this one stopped. If
    // work throws, this line is not reached and the clock keeps its old seed.
    clock.Seed = rng.Seed();
}

std::string PersonLine(const CareerPlayer& player, int team)
{
    return player.FullName + " (" + TeamName(team) + "), " + IntToText(player.Age);
}

}  // namespace

void StartPools(CareerPeople& people, const SquadFiles& squads, CompetitionClock& clock)
{
    OnClock(clock, [&](Random& rng) { people.Pools = StartingPools(squads, people.Names, rng); });
}

std::vector<std::string> ChampionLines(const SeasonSummary& season)
{
    std::vector<std::string> lines;
    for (const SeriesOutcome& s : season.Series) {
        std::string line = TeamName(s.Host) + " v " + TeamName(s.Visitor) + " (best of " +
                           IntToText(s.BestOf) + "): ";
        // The larger figure goes first, so the winner's score leads whichever side was host.
        const std::string score = HalvesText(std::max(s.Halves[0], s.Halves[1])) + "-" +
                                  HalvesText(std::min(s.Halves[0], s.Halves[1]));
        if (s.Halves[0] == s.Halves[1]) {
            line += "drawn " + score;
        } else {
            line += TeamName(s.Halves[0] > s.Halves[1] ? s.Host : s.Visitor) + " won " + score;
        }
        lines.push_back(line);
    }
    if (season.WorldCupChampion) {
        lines.push_back("World Cup: " + TeamName(*season.WorldCupChampion));
    }
    return lines;
}

std::vector<std::string> RankingLines(const Ratings& ratings)
{
    std::vector<std::string> lines;
    const std::vector<int> order = RankingOrder(ratings);
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::string side = TeamName(order[i]);
        // The max matters because resize would cut a name longer than 14 characters; such a name
        // stays whole and pushes its rating to the right.
        side.resize(std::max<std::size_t>(side.size(), 14), ' ');
        lines.push_back(Padded(IntToText(static_cast<int>(i) + 1), 2) + "  " + side + " " +
                        Padded(IntToText(ratings[static_cast<std::size_t>(order[i])]), 5));
    }
    return lines;
}

std::vector<std::string> PassSeason(CareerPeople& people, const SeasonSummary& season,
                                    CompetitionClock& clock)
{
    AlmanackPage page;
    page.Year = season.Year;
    page.Champions = ChampionLines(season);
    page.Rankings = RankingLines(season.Final);
    FillLeaders(page, people.Season);
    page.RecordsBroken = RecordsBroken(PlayersOf(people.Season), season.Year, people.Marks);
    // Each player's season, by name, taken before the winter changes the pools.
    std::map<std::string, SeasonFigures> figures;
    const std::vector<PlayerLine> played = PlayersOf(people.Season);
    for (const std::vector<CareerPlayer>& pool : people.Pools->Pools) {
        const std::vector<SeasonFigures> ofPool = FiguresOfPool(pool, played);
        for (std::size_t p = 0; p < pool.size(); ++p) {
            figures.emplace(pool[p].FullName, ofPool[p]);
        }
    }
    // The pools as the players picked from them; a career of the computer's picks copies none.
    std::optional<NationPools> picked;
    if (std::any_of(people.Picks.begin(), people.Picks.end(),
                    [](const std::optional<FiveOfPool>& pick) { return pick.has_value(); })) {
        // A pick is a set of indexes into a pool and the winter changes the pools in place, so the
        // old pools must be copied before it for CarryPicks to see whom each index meant.
        picked = *people.Pools;
    }
    OnClock(clock, [&](Random& rng) {
        people.LastWinters = PassWinters(*people.Pools, people.Season, people.Names, rng);
    });
    people.FallenPicks =
        picked ? CarryPicks(people.Picks, *picked, *people.Pools) : std::vector<std::string>{};
    people.LastReasons.clear();
    for (const Winter& winter : people.LastWinters) {
        for (const auto& [player, development] : winter.Developed) {
            // Developed holds players who were in a pool before the winter, so their figures were
            // stored above; debutants are listed apart and are not looked up here.
            const SeasonFigures& his = figures[player.FullName];
            people.LastReasons.push_back({player.FullName, BattingReason(development, his),
                                          BowlingReason(development, his)});
        }
    }
    for (int team = 0; team < kTeamCount; ++team) {
        const Winter& winter = people.LastWinters[static_cast<std::size_t>(team)];
        for (const CareerPlayer& player : winter.Debuts) {
            page.Debuts.push_back(PersonLine(player, team));
        }
        for (const CareerPlayer& player : winter.Retired) {
            page.Retirements.push_back(PersonLine(player, team));
        }
    }
    AddSeason(people.Careers, played);
    // Comes after the winter, so the pools it is given no longer hold the retired.
    KeepLivingAndFamous(people.Careers, *people.Pools);
    // Cleared only now, since the leaders, the records and PassWinters all read the season's
    // matches above.
    people.Season.clear();
    std::vector<std::string> lines = PageLines(AlmanackText(page));
    people.LastPage = std::move(page);
    return lines;
}

std::vector<std::string> PageLines(const std::string& almanackText)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < almanackText.size()) {
        std::size_t end = almanackText.find("\r\n", pos);
        if (end == std::string::npos) {
            end = almanackText.size();
        }
        lines.push_back(almanackText.substr(pos, end - pos));
        // Steps over the CR LF. A text ending in CR LF gives no empty last line, but an empty line
        // in the middle is kept: "A", CR LF, CR LF, "B" gives "A", "" and "B".
        pos = end + 2;
    }
    return lines;
}

std::string PageText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

}  // namespace tidewick
