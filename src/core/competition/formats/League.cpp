/*
 * Runs a round robin settled by one table. Draw puts the sides into table 0 in the order given,
 * LayOut turns that table into one or two legs of fixtures, and Champion reads the top of its
 * standings. LeagueFormat hands out one shared constant, so the answers come from the setup, draw
 * or competition passed in.
 */
#include "core/common/Error.h"
#include "core/competition/CompetitionTable.h"
#include "core/competition/FormatParts.h"
#include "core/competition/formats/BuiltInFormats.h"

namespace tidewick {

namespace {

constexpr FormatRules kRules{
    .Key = "league",
    .Name = "League",
    .MinSides = 3,
    .MaxSides = 20,
    .TakesLegs = true,
    .DefaultSides = 20,
    .GuideSides = "3 to 20, ticked in the list",
    .GuideHow =
        "every side meets every other once, or twice (home and away) with **Legs** at 2; "
        "a table decides it",
};

class League final : public CompetitionFormat {
public:
    constexpr League() : CompetitionFormat(kRules) {}

    void CheckOptions(const CompetitionSetup& setup) const override
    {
        if (setup.Legs != 1 && setup.Legs != 2) {
            throw Error("A league is played once or twice");
        }
    }

    FormatDraw Draw(const CompetitionSetup& setup, const Shuffle&) const override
    {
        return {{setup.Sides}, {}};
    }

    std::vector<Fixture> LayOut(const CompetitionSetup& setup,
                                const FormatDraw& drawn) const override
    {
        std::vector<Fixture> fixtures;
        LayOutRoundRobin(fixtures, drawn.Tables[0], 0, setup.Legs, 0, "Round");
        return fixtures;
    }

    std::optional<int> Champion(const Competition& competition) const override
    {
        // There is no drawn league: the order Standings gives separates level sides. front() needs
        // at least one row in the table.
        return Standings(competition, 0).front().Team;
    }

    int FixtureCount(const CompetitionSetup& setup) const override
    {
        const auto n = static_cast<int>(setup.Sides.size());
        // With 20 sides over 2 legs, 20 * 19 / 2 = 190 pairs make 380 matches. One of n and n - 1
        // is even, so the halving is exact.
        return n * (n - 1) / 2 * setup.Legs;
    }

    bool TablesFit(const CompetitionSetup& setup,
                   const std::vector<std::vector<int>>& tables) const override
    {
        return tables.size() == 1 && SharesOutSides(setup, tables);
    }

    int Meetings(const CompetitionSetup& setup) const override { return setup.Legs; }
};

const League kLeague;

}  // namespace

const CompetitionFormat& LeagueFormat()
{
    return kLeague;
}

}  // namespace tidewick
