// A format made in the tests alone, through the declaration every format has: the competition,
// its file and its checks play it to a champion knowing nothing of it beforehand.

#include <gtest/gtest.h>

#include "../support/ToyFormat.h"
#include "core/common/Error.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/CompetitionSense.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

using toyformat::TriNationsFormat;

// The side listed earlier in the set-up wins every match, by 30 runs batting first.
FixtureResult EarlierSideWins(const Competition& c, const Fixture& f)
{
    const auto place = [&c](int team) {
        return std::find(c.Setup().Sides.begin(), c.Setup().Sides.end(), team) -
               c.Setup().Sides.begin();
    };
    const int winner = place(f.Teams[0]) < place(f.Teams[1]) ? kHome : kAway;
    FixtureResult result;
    result.FirstBat = winner;
    result.Sides[static_cast<std::size_t>(winner)] = {
        .Runs = 150, .Wickets = 3, .Balls = kInningsBalls};
    result.Sides[static_cast<std::size_t>(Other(winner))] = {
        .Runs = 120, .Wickets = 4, .Balls = kInningsBalls};
    return result;
}

TEST(AddedFormat, IsListedTakenByItsKeyAndGoneWithItsAdding)
{
    {
        const AddedFormat added(TriNationsFormat());
        EXPECT_EQ(FormatOfKey("tri-nations"), &TriNationsFormat());
        EXPECT_EQ(Formats().back(), &TriNationsFormat());
        EXPECT_EQ(FormatNamesList(), "World Cup, League, Knock-out Cup, Series or Tri-Nations");
        EXPECT_EQ(FormatKeysList(), "world-cup, league, cup, series or tri-nations");
        // A second format of the same key would make the file ambiguous.
        EXPECT_THROW(AddedFormat again(TriNationsFormat()), Error);
    }
    EXPECT_EQ(FormatOfKey("tri-nations"), nullptr);
    EXPECT_EQ(Formats().size(), 4u);
}

TEST(AddedFormat, PlaysToItsChampionThroughTheFileAtEveryStep)
{
    const AddedFormat added(TriNationsFormat());
    // Sides 3, 7 and 12, in that order of strength: 3 wins four, 7 two, 12 none, and the final
    // is 3 against 7.
    Competition c({&TriNationsFormat(), {3, 7, 12}, 1, 3, {}}, 5000000);
    ASSERT_EQ(c.Fixtures().size(), 7u);
    EXPECT_EQ(c.Fixtures().back().Stage, "Final");
    EXPECT_EQ(c.Fixtures().back().Round, 6);
    EXPECT_EQ(c.TableName(0), "Tri-Nations");
    int matches = 0;
    for (std::vector<int> round = c.CurrentRound(); !round.empty(); round = c.CurrentRound()) {
        for (const int fixture : round) {
            EXPECT_EQ(c.Heading(fixture),
                      "Tri-Nations - " + c.Fixtures()[static_cast<std::size_t>(fixture)].Stage);
            c.RecordResult(fixture,
                           EarlierSideWins(c, c.Fixtures()[static_cast<std::size_t>(fixture)]));
            ++matches;
            // Read back as the game reads its file, the checks passing it at every step.
            const std::string text = CompetitionText(c);
            EXPECT_EQ(CompetitionText(ParseCompetition(text)), text) << "after match " << matches;
        }
    }
    EXPECT_EQ(matches, 7);
    ASSERT_TRUE(c.Finished());
    EXPECT_EQ(c.Fixtures().back().Teams, (std::array<int, 2>{3, 7}));
    EXPECT_EQ(c.Champion(), 3);
    EXPECT_EQ(c.Format().OutcomeLine(c), std::string(TeamList[3]) + " win the Tri-Nations");
}

TEST(AddedFormat, ItsFileIsCheckedByItsOwnRules)
{
    const AddedFormat added(TriNationsFormat());
    const Competition c({&TriNationsFormat(), {3, 7, 12}, 1, 3, {}}, 5000000);
    const struct {
        const char* What;
        void (*Spoil)(Competition::Parts&);
        const char* Found;
    } cases[] = {
        {"a match left unplayed",
         [](Competition::Parts& p) { p.Fixtures[0].Status = Fixture::Unneeded; },
         "a Tri-Nations leaves no match unplayed"},
        {"a second table", [](Competition::Parts& p) { p.Tables.push_back({3}); },
         "the tables do not share out the sides of a Tri-Nations"},
        {"a fixture short", [](Competition::Parts& p) { p.Fixtures.erase(p.Fixtures.begin()); },
         "a Tri-Nations of these sides has 7 fixtures, not 6"},
    };
    ASSERT_FALSE(FindContradiction(c, {}).has_value());
    for (const auto& spoilt : cases) {
        Competition::Parts parts = c.Save();
        spoilt.Spoil(parts);
        const std::optional<Contradiction> found =
            FindContradiction(Competition::Restore(parts), {});
        ASSERT_TRUE(found.has_value()) << spoilt.What;
        EXPECT_NE(found->What.find(spoilt.Found), std::string::npos)
            << spoilt.What << ": " << found->What;
    }
}

}  // namespace
}  // namespace tidewick
