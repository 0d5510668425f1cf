/*
 * Folds a closed season's lines into career totals matched by name, then prunes those totals to
 * players still in a pool or past a Hall of Fame threshold.
 */
#include "core/people/CareerFigures.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace tidewick {
namespace {

void AddLine(PlayerLine& total, const PlayerLine& season)
{
    if (season.Highest > total.Highest ||
        (season.Highest == total.Highest && season.HighestNotOut && !total.HighestNotOut)) {
        total.Highest = season.Highest;
        total.HighestNotOut = season.HighestNotOut;
    }
    // Read before the figures are added below, since Bowled() looks at the balls bowled so far. A
    // total without a ball holds 0 for 0, which a first season's 0 for 35 could not beat, so that
    // season's best is taken as it is.
    const bool first = !total.Bowled();
    const bool better =
        season.BestWickets > total.BestWickets ||
        (season.BestWickets == total.BestWickets && season.BestRuns < total.BestRuns);
    if (season.Bowled() && (first || better)) {
        total.BestWickets = season.BestWickets;
        total.BestRuns = season.BestRuns;
    }
    total.Matches += season.Matches;
    total.Figures += season.Figures;
    total.Team = season.Team;
}

}  // namespace

void AddSeason(std::vector<PlayerLine>& careers, const std::vector<PlayerLine>& season)
{
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < careers.size(); ++i) {
        index.emplace(careers[i].Name, i);
    }
    for (const PlayerLine& line : season) {
        const auto found = index.find(line.Name);
        if (found == index.end()) {
            // Indexed before the push, while size() is still the place the line will take.
            index.emplace(line.Name, careers.size());
            careers.push_back(line);
        } else {
            AddLine(careers[found->second], line);
        }
    }
}

void KeepLivingAndFamous(std::vector<PlayerLine>& careers, const NationPools& pools)
{
    std::set<std::string> living;
    for (const std::vector<CareerPlayer>& pool : pools.Pools) {
        for (const CareerPlayer& player : pool) {
            living.insert(player.FullName);
        }
    }
    // Asked about one career at a time: an empty answer means it passed no threshold.
    std::erase_if(careers, [&living](const PlayerLine& line) {
        return !living.contains(line.Name) && HallOfFame({line}).empty();
    });
}

}  // namespace tidewick
