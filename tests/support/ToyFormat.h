#pragma once

// A format the game does not have, made here from the same declaration and the same pieces as
// the game's own: three sides meet twice in a table, then the top two meet in a final. Added with
// tidewick::AddedFormat, it is played through the competition, its file and the window exactly
// as the game's formats are, with nothing outside the tests knowing of it.

#include "core/competition/Competition.h"
#include "core/competition/FormatParts.h"

namespace toyformat {

inline constexpr tidewick::FormatRules kTriNationsRules{
    .Key = "tri-nations",
    .Name = "Tri-Nations",
    .MinSides = 3,
    .MaxSides = 3,
    .DefaultSides = 3,
    .KnockOuts = true,
    .TablesIntoKnockOuts = true,
    .GuideSides = "3, ticked in the list",
    .GuideHow = "each side meets the other two at home and away; the top two meet in a final",
};

class TriNations final : public tidewick::CompetitionFormat {
public:
    TriNations() : CompetitionFormat(kTriNationsRules) {}

    tidewick::FormatDraw Draw(const tidewick::CompetitionSetup& setup,
                              const tidewick::Shuffle&) const override
    {
        return {{setup.Sides}, {}};
    }

    std::vector<tidewick::Fixture> LayOut(const tidewick::CompetitionSetup&,
                                          const tidewick::FormatDraw& drawn) const override
    {
        std::vector<tidewick::Fixture> fixtures;
        tidewick::LayOutRoundRobin(fixtures, drawn.Tables[0], 0, 2, 0, "Round");
        tidewick::Fixture final;
        final.Round = fixtures.back().Round + 1;
        final.Stage = "Final";
        final.KnockOut = true;
        final.From = {tidewick::Entrant{tidewick::Entrant::GroupPlace, 0, 1},
                      tidewick::Entrant{tidewick::Entrant::GroupPlace, 0, 2}};
        fixtures.push_back(final);
        return fixtures;
    }

    std::optional<int> Champion(const tidewick::Competition& competition) const override
    {
        return tidewick::FinalWinner(competition);
    }

    int FixtureCount(const tidewick::CompetitionSetup&) const override { return 3 * 2 + 1; }

    bool TablesFit(const tidewick::CompetitionSetup& setup,
                   const std::vector<std::vector<int>>& tables) const override
    {
        return tables.size() == 1 && tidewick::SharesOutSides(setup, tables);
    }

    int Meetings(const tidewick::CompetitionSetup&) const override { return 2; }
};

inline const tidewick::CompetitionFormat& TriNationsFormat()
{
    static const TriNations format;
    return format;
}

}  // namespace toyformat
