#include "core/competition/FormatParts.h"

#include <algorithm>
#include <set>

#include "core/common/NumberText.h"

namespace tidewick {

// The circle method: one side stays put while the others turn round it, so every side meets
// every other once in n - 1 rounds (n rounds with a rest for each when n is odd) and no side
// plays twice in a round. A second leg repeats the rounds with home and away changed over.
void LayOutRoundRobin(std::vector<Fixture>& fixtures, const std::vector<int>& sides, int table,
                      int legs, int firstRound, const std::string& stage)
{
    std::vector<int> ring = sides;
    if (ring.size() % 2 != 0) {
        ring.push_back(-1);  // the side drawn against it rests
    }
    const int n = static_cast<int>(ring.size());
    const bool numbered = stage == "Round";
    for (int leg = 0; leg < legs; ++leg) {
        std::vector<int> turning = ring;
        for (int r = 0; r < n - 1; ++r) {
            const int round = firstRound + leg * (n - 1) + r;
            for (int i = 0; i < n / 2; ++i) {
                int home = turning[static_cast<std::size_t>(i)];
                int away = turning[static_cast<std::size_t>(n - 1 - i)];
                if (home < 0 || away < 0) {
                    continue;
                }
                if ((r + i + leg) % 2 != 0) {
                    std::swap(home, away);
                }
                Fixture fixture;
                fixture.Round = round;
                fixture.Stage = numbered ? stage + " " + IntToText(round + 1) : stage;
                fixture.Table = table;
                fixture.From = {Entrant{Entrant::Team, home, 0}, Entrant{Entrant::Team, away, 0}};
                fixtures.push_back(fixture);
            }
            std::rotate(turning.begin() + 1, turning.end() - 1, turning.end());
        }
    }
}

std::string KnockOutRoundName(int roundsLeft, int roundNumber)
{
    switch (roundsLeft) {
        case 1:
            return "Final";
        case 2:
            return "Semi-final";
        case 3:
            return "Quarter-final";
        default:
            return "Round " + IntToText(roundNumber);
    }
}

std::optional<int> FinalWinner(const Competition& competition)
{
    if (competition.Fixtures().empty()) {
        return std::nullopt;
    }
    const Fixture& last = competition.Fixtures().back();
    if (last.Status != Fixture::Played || last.Result.Winner < 0) {
        return std::nullopt;
    }
    return last.Teams[static_cast<std::size_t>(last.Result.Winner)];
}

bool SharesOutSides(const CompetitionSetup& setup, const std::vector<std::vector<int>>& tables)
{
    std::multiset<int> tabled;
    for (const std::vector<int>& table : tables) {
        tabled.insert(table.begin(), table.end());
    }
    return std::multiset<int>(setup.Sides.begin(), setup.Sides.end()) == tabled;
}

}  // namespace tidewick
