/*
 * Draws twenty sides into groups and leads them through a bracket to a final. Draw shuffles the
 * sides and cuts them into tables, then LayOut writes the group matches, orders them by round and
 * appends the knock-out ties. Those ties name their sides by group place or by the position of an
 * earlier fixture in the list, so the whole bracket can be laid out before a ball is bowled. The
 * order of the list must therefore stay as LayOut leaves it.
 */
#include <algorithm>
#include <array>

#include "core/common/NumberText.h"
#include "core/competition/FormatParts.h"
#include "core/competition/formats/BuiltInFormats.h"

namespace tidewick {

namespace {

// Four groups of five, single round robin, then this bracket. A knock-out tie names its sides
// by a group place ("A1") or by the tie whose winner comes through.
constexpr int kWorldCupGroups = 4;
constexpr int kWorldCupGroupSize = 5;
struct GroupPlace {
    int Group;
    int Place;  // 1 = winner
};
// Groups count from 0 and places from 1, so {0, 1} is A1. The order of the rows matters, because
// neighbouring rows feed the same semi-final: the winners of A1 v B2 and B1 v A2 meet there, so
// two sides from one group can play each other again.
constexpr std::array<std::array<GroupPlace, 2>, 4> kWorldCupQuarterFinals{{
    {{{0, 1}, {1, 2}}},  // A1 v B2
    {{{1, 1}, {0, 2}}},  // B1 v A2
    {{{2, 1}, {3, 2}}},  // C1 v D2
    {{{3, 1}, {2, 2}}},  // D1 v C2
}};

constexpr FormatRules kRules{
    .Key = "world-cup",
    .Name = "World Cup",
    .MinSides = 20,
    .MaxSides = 20,
    .EverySide = true,
    .DefaultSides = 20,
    .Redrawable = true,
    .KnockOuts = true,
    .TablesIntoKnockOuts = true,
    .GuideSides = "all twenty",
    .GuideHow =
        "drawn into four groups of five; each group plays a round robin; the top two of "
        "each group go into the quarter-finals (A1 v B2, B1 v A2, C1 v D2, D1 v C2), then "
        "semi-finals and a final: 47 matches",
};

std::string GroupName(int group)
{
    return "Group " + std::string(1, static_cast<char>('A' + group));
}

// Call this once all group matches are in the list, because the positions used by WinnerOf are
// counted from its size at that moment.
void LayOutKnockOuts(std::vector<Fixture>& fixtures)
{
    const int groupRounds = kWorldCupGroupSize;  // five sides: five rounds, each with a rest
    const int quarterFinal = static_cast<int>(fixtures.size());
    for (std::size_t i = 0; i < kWorldCupQuarterFinals.size(); ++i) {
        Fixture fixture;
        fixture.Round = groupRounds;
        fixture.Stage = "Quarter-final " + IntToText(static_cast<int>(i) + 1);
        fixture.KnockOut = true;
        for (std::size_t side = 0; side < 2; ++side) {
            const GroupPlace place = kWorldCupQuarterFinals[i][side];
            // The last number of an Entrant holds the place in the group here; the WinnerOf
            // entrants below leave it at 0.
            fixture.From[side] = Entrant{Entrant::GroupPlace, place.Group, place.Place};
        }
        fixtures.push_back(fixture);
    }
    const int semiFinal = static_cast<int>(fixtures.size());
    for (int i = 0; i < 2; ++i) {
        Fixture fixture;
        fixture.Round = groupRounds + 1;
        fixture.Stage = "Semi-final " + IntToText(i + 1);
        fixture.KnockOut = true;
        // With 40 group matches ahead of them the quarter-finals sit at 40 to 43, so the first
        // semi-final takes the winners of 40 and 41 and the second those of 42 and 43. The final
        // then takes 44 and 45.
        fixture.From = {Entrant{Entrant::WinnerOf, quarterFinal + 2 * i, 0},
                        Entrant{Entrant::WinnerOf, quarterFinal + 2 * i + 1, 0}};
        fixtures.push_back(fixture);
    }
    Fixture last;
    last.Round = groupRounds + 2;
    last.Stage = "Final";
    last.KnockOut = true;
    last.From = {Entrant{Entrant::WinnerOf, semiFinal, 0},
                 Entrant{Entrant::WinnerOf, semiFinal + 1, 0}};
    fixtures.push_back(last);
}

class WorldCup final : public CompetitionFormat {
public:
    constexpr WorldCup() : CompetitionFormat(kRules) {}

    FormatDraw Draw(const CompetitionSetup& setup, const Shuffle& shuffle) const override
    {
        const std::vector<int> order = shuffle(setup.Sides);
        FormatDraw drawn;
        for (int group = 0; group < kWorldCupGroups; ++group) {
            // Group 3 reads positions 15 to 19 of the shuffled order, so there must be twenty
            // sides, which kRules sets as both minimum and maximum.
            const auto first = order.begin() + group * kWorldCupGroupSize;
            drawn.Tables.emplace_back(first, first + kWorldCupGroupSize);
        }
        return drawn;
    }

    std::vector<Fixture> LayOut(const CompetitionSetup&, const FormatDraw& drawn) const override
    {
        std::vector<Fixture> fixtures;
        for (int group = 0; group < kWorldCupGroups; ++group) {
            LayOutRoundRobin(fixtures, drawn.Tables[static_cast<std::size_t>(group)], group, 1, 0,
                             GroupName(group));
        }
        // The groups were added one after another; sorting by round mixes them so that they
        // advance together. A stable sort keeps groups A to D in order within a round.
        std::stable_sort(fixtures.begin(), fixtures.end(),
                         [](const Fixture& a, const Fixture& b) { return a.Round < b.Round; });
        LayOutKnockOuts(fixtures);
        return fixtures;
    }

    std::optional<int> Champion(const Competition& competition) const override
    {
        return FinalWinner(competition);
    }

    std::string TableName(const Competition&, int table) const override { return GroupName(table); }

    int FixtureCount(const CompetitionSetup&) const override
    {
        // 4 * (5 * 4 / 2) = 40 group matches, 4 quarter-finals, 2 semi-finals and the final make
        // 47.
        return kWorldCupGroups * (kWorldCupGroupSize * (kWorldCupGroupSize - 1) / 2) +
               static_cast<int>(kWorldCupQuarterFinals.size()) + 2 + 1;
    }

    bool TablesFit(const CompetitionSetup& setup,
                   const std::vector<std::vector<int>>& tables) const override
    {
        return tables.size() == kWorldCupGroups && SharesOutSides(setup, tables) &&
               std::all_of(tables.begin(), tables.end(), [](const std::vector<int>& group) {
                   // Twenty sides could also be split 6, 4, 5 and 5 over four groups, so the size
                   // of each group is checked as well.
                   return group.size() == kWorldCupGroupSize;
               });
    }
};

const WorldCup kWorldCup;

}  // namespace

const CompetitionFormat& WorldCupFormat()
{
    return kWorldCup;
}

}  // namespace tidewick
