/*
 * Lines up players' figures with a pool by full name, giving one line for each pool player in the
 * pool's order, so a caller can match lines and players by index.
 */
#include "core/people/PoolForm.h"

#include <map>
#include <string>

namespace tidewick {

std::vector<PlayerLine> SeasonLinesOfPool(const std::vector<CareerPlayer>& pool,
                                          const std::vector<MatchRecord>& matches)
{
    return LinesOfPool(pool, PlayersOf(matches));
}

std::vector<PlayerLine> LinesOfPool(const std::vector<CareerPlayer>& pool,
                                    const std::vector<PlayerLine>& known)
{
    std::map<std::string, PlayerLine> played;
    for (const PlayerLine& line : known) {
        // If a name comes twice, emplace keeps its first line.
        played.emplace(line.Name, line);
    }
    std::vector<PlayerLine> lines;
    lines.reserve(pool.size());
    for (const CareerPlayer& player : pool) {
        const auto found = played.find(player.FullName);
        if (found != played.end()) {
            lines.push_back(found->second);
        } else {
            // The blank line keeps the later players' indexes in step with the pool.
            PlayerLine none;
            none.Name = player.FullName;
            lines.push_back(std::move(none));
        }
    }
    return lines;
}

}  // namespace tidewick
