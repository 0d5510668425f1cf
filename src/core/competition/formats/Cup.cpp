/*
 * Plays a competition as a knock-out bracket. Draw shuffles the sides, and LayOut turns that order
 * into fixtures, round by round, in which later ties name the earlier ones that feed them. The
 * final is laid out last, which Champion relies on, since FinalWinner reads the last fixture.
 */
#include "core/common/NumberText.h"
#include "core/competition/FormatParts.h"
#include "core/competition/formats/BuiltInFormats.h"

namespace tidewick {

namespace {

constexpr FormatRules kRules{
    .Key = "cup",
    .Name = "Knock-out Cup",
    .MinSides = 2,
    .MaxSides = 20,
    .DefaultSides = 20,
    .Redrawable = true,
    .KnockOuts = true,
    .DrawnIntoKnockOuts = true,
    .GuideSides = "2 to 20, ticked in the list",
    .GuideHow =
        "drawn into a bracket; where the sides are not a power of two, the first sides "
        "drawn get byes into the second round; the winners go on to a final",
};

// The draw fills a bracket of the next power of two: the first sides drawn stand alone in their
// pair of the first round (a bye), and the rest are paired in the order drawn.
std::vector<Fixture> LayOutBracket(const std::vector<int>& drawn)
{
    std::vector<Fixture> fixtures;
    const int count = static_cast<int>(drawn.size());
    int bracket = 1;
    int rounds = 0;
    // Twenty sides give a bracket of 32 and 5 rounds, so 12 byes and 16 - 12 = 4 first ties; a
    // full bracket of 16 gives no byes and 8 ties.
    while (bracket < count) {
        bracket *= 2;
        ++rounds;
    }
    const int byes = bracket - count;
    const int firstTies = bracket / 2 - byes;
    std::vector<Entrant> through;  // who comes out of each pair of the first round
    std::size_t next = 0;
    // Byes go in first, so they take the top places of the second round and `next` is left at the
    // first side that has to play.
    for (int pair = 0; pair < byes; ++pair) {
        through.push_back(Entrant{Entrant::Team, drawn[next++], 0});
    }
    int round = 0;
    for (int tie = 0; tie < firstTies; ++tie) {
        Fixture fixture;
        fixture.Round = round;
        const std::string name = KnockOutRoundName(rounds, 1);
        fixture.Stage = firstTies > 1 ? name + " " + IntToText(tie + 1) : name;
        fixture.KnockOut = true;
        fixture.From = {Entrant{Entrant::Team, drawn[next], 0},
                        Entrant{Entrant::Team, drawn[next + 1], 0}};
        next += 2;
        // The size before push_back is the index this tie is about to get, so the entrant must be
        // made first.
        through.push_back(Entrant{Entrant::WinnerOf, static_cast<int>(fixtures.size()), 0});
        fixtures.push_back(fixture);
    }
    // `through` starts at half the bracket, a power of two, and halves each round, so it always
    // pairs off evenly. With twenty sides it holds 16, then 8, 4 and 2, and the last pass makes
    // the single final.
    for (int left = rounds - 1; left >= 1; --left) {
        ++round;
        std::vector<Entrant> winners;
        const auto ties = static_cast<int>(through.size() / 2);
        for (int i = 0; i < ties; ++i) {
            Fixture fixture;
            fixture.Round = round;
            const std::string name = KnockOutRoundName(left, round + 1);
            fixture.Stage = ties > 1 ? name + " " + IntToText(i + 1) : name;
            fixture.KnockOut = true;
            fixture.From = {through[static_cast<std::size_t>(2 * i)],
                            through[static_cast<std::size_t>(2 * i + 1)]};
            winners.push_back(Entrant{Entrant::WinnerOf, static_cast<int>(fixtures.size()), 0});
            fixtures.push_back(fixture);
        }
        through = std::move(winners);
    }
    return fixtures;
}

class Cup final : public CompetitionFormat {
public:
    constexpr Cup() : CompetitionFormat(kRules) {}

    FormatDraw Draw(const CompetitionSetup& setup, const Shuffle& shuffle) const override
    {
        // The shuffled order is the whole draw: it settles both the byes and the pairings.
        return {{}, shuffle(setup.Sides)};
    }

    std::vector<Fixture> LayOut(const CompetitionSetup&, const FormatDraw& drawn) const override
    {
        return LayOutBracket(drawn.Order);
    }

    std::optional<int> Champion(const Competition& competition) const override
    {
        return FinalWinner(competition);
    }

    int FixtureCount(const CompetitionSetup& setup) const override
    {
        // Each tie puts out one side and all but the champion go out: twenty sides need 4 + 8 + 4
        // + 2 + 1 = 19.
        return static_cast<int>(setup.Sides.size()) - 1;
    }

    bool TablesFit(const CompetitionSetup&,
                   const std::vector<std::vector<int>>& tables) const override
    {
        // A cup has no groups, so a draw that brings any table does not fit.
        return tables.empty();
    }
};

const Cup kCup;

}  // namespace

const CompetitionFormat& CupFormat()
{
    return kCup;
}

}  // namespace tidewick
