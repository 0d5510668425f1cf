/*
 * Checks the pools of players that a career draws its sides from: how they start from the shipped
 * squad files, how five of them reach the engine as a squad, how they are saved and read back, and
 * how a winter changes them. The fixture builds new pools for each test, using a clock set to a
 * fixed time. Most expected values are read from the pools or the squad files, but a few, such as
 * England's bowling ratings, are written out and must follow the shipped files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/common/Error.h"
#include "core/people/Pools.h"
#include "core/setup/SquadFile.h"

namespace tidewick {
namespace {

std::filesystem::path ShippedSquads()
{
    return std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets" / "squads";
}

// Compares names, ratings and both colours, so a squad that differs only in its colours is not the
// same.
bool SameSquad(const Squad& a, const Squad& b)
{
    return a.PlayerName == b.PlayerName && a.ShortName == b.ShortName &&
           a.BatRating == b.BatRating && a.BowlRating == b.BowlRating &&
           a.TextColour == b.TextColour && a.BackColour == b.BackColour;
}

class PeoplePools : public ::testing::Test {
protected:
    void SetUp() override { pools = StartingPools(SquadSnapshot(ShippedSquads()), names, rng); }

    // The generator is built from the clock, and members are built in the order they are declared,
    // so the clock has to stay above it.
    ScriptedClock clock{90210};
    Random rng{clock};
    NameBook names;
    NationPools pools;
};

TEST_F(PeoplePools, ACareerStartsFromTheSquadFilesWithFourReserves)
{
    Squad england;
    LoadSquad(england, ShippedSquads(), "England");
    const auto& pool = pools.Pools[4];
    // Five from the squad file and four reserves. The test stops on another size because the loop
    // below indexes the pool.
    ASSERT_EQ(pool.size(), 9u);
    for (std::size_t slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(pool[slot].FullName, england.PlayerName[slot]);
        EXPECT_DOUBLE_EQ(pool[slot].Batting, england.BatRating[slot]);
    }
    EXPECT_EQ(pool[1].Role, PlayerRole::Keeper);
    EXPECT_EQ(pools.TextColour[4], "clWhite");
    // England's bowlers 19, 17.5 and 17 make its bowlers' level.
    EXPECT_DOUBLE_EQ(pools.Levels[4].BowlerBowling, (19.0 + 17.5 + 17.0) / 3.0);
    // Starting the pools also fills the name book: 20 sides of 9 players make 180 names.
    EXPECT_EQ(names.Taken().size(), 20u * 9u);
}

TEST_F(PeoplePools, TheEngineGetsTheRulesFiveOrThePlayersOwnPick)
{
    PoolSquads squads(pools);
    Squad byRule;
    squads.Load(byRule, "England");
    // With no pick set, the squad is the one PickFive chooses.
    EXPECT_TRUE(SameSquad(byRule, SquadOfFive(pools.Pools[4], PickFive(pools.Pools[4]), "clWhite",
                                              pools.BackColour[4])));
    // The places are in batting order: reserve 8 opens and player 0 bats last.
    squads.Pick(4, FiveOfPool{8, 7, 6, 5, 0});
    Squad picked;
    squads.Load(picked, "England");
    EXPECT_EQ(picked.PlayerName[0], pools.Pools[4][8].FullName);
    EXPECT_EQ(picked.PlayerName[4], pools.Pools[4][0].FullName);
    // The bytes read back as a squad file's give the same squad.
    Squad read;
    ReadSquad(read, squads.Bytes("England"));
    EXPECT_TRUE(SameSquad(read, picked));
    // A pick that names a player twice is no pick: the rule's five play.
    squads.Pick(4, FiveOfPool{0, 0, 1, 2, 3});
    // The bad pick does not leave the earlier good one standing either.
    Squad fallback;
    squads.Load(fallback, "England");
    EXPECT_TRUE(SameSquad(fallback, byRule));
}

TEST_F(PeoplePools, PoolsAreWrittenAndReadBackByteForByte)
{
    LineWriter first;
    WritePools(first, pools);
    LineReader in(first.Bytes());
    const NationPools read = ReadPools(in);
    // Nothing may be left over, or whatever follows the pools in a file would be read from the
    // wrong place.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(read, pools);
    LineWriter second;
    WritePools(second, read);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST_F(PeoplePools, ADamagedPoolIsRefusedAtItsLine)
{
    LineWriter out;
    WritePools(out, pools);
    const std::string good = out.Bytes();
    // Lines 1 "pools 20", 2 "side 0 9", 3 "level ...", 4 and 5 the colours, 6 the first player.
    struct Damage {
        const char* What;
        std::string From;
        std::string To;
        int Line;
    };
    // The whole first player line without its line end, cut out of the text because the player is
    // not known in advance.
    const std::string firstPlayer = good.substr(
        good.find("player "), good.find("\r\n", good.find("player ")) - good.find("player "));
    const std::vector<Damage> damages{
        {"another side's number", "side 0 9", "side 1 9", 2},
        {"too few players to field five", "side 0 9", "side 0 4", 2},
        {"a bowling rating the engine cannot take", firstPlayer,
         firstPlayer.substr(0, firstPlayer.rfind(' ')) + " 150", 6},
        {"a role that is none", firstPlayer, "player 30 X 1 1", 6},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.What);
        std::string bytes = good;
        // Replaces the first match only, so the damage lands in the first side, where the line
        // numbers are known.
        bytes.replace(bytes.find(damage.From), damage.From.size(), damage.To);
        LineReader in(bytes);
        try {
            ReadPools(in);
            ADD_FAILURE() << "read without an error";
        } catch (const Error& error) {
            // The message must start with the number of the damaged line.
            EXPECT_EQ(error.Message().rfind("line " + std::to_string(damage.Line) + ": ", 0), 0u)
                << error.Message();
        }
    }
    // Two players of one side going by one short name: the engine could not tell them apart.
    std::string twins = good;
    const std::string second = pools.Pools[0][1].ShortName;
    // Searching with the line ends on both sides finds the short name as a whole line and not as
    // part of a longer one; the 2 added below skips the first line end.
    const std::size_t at = twins.find("\r\n" + second + "\r\n");
    twins.replace(at + 2, second.size(), pools.Pools[0][0].ShortName);
    LineReader in(twins);
    EXPECT_THROW(ReadPools(in), Error);
}

TEST_F(PeoplePools, AWinterUsesEachPlayersSeasonByName)
{
    // England's opener made 70 not out and 40 in the season; nobody else of his side played.
    MatchRecord match;
    SideRecord& england = match.Sides[0];
    england.Team = "England";
    for (std::size_t slot = 0; slot < 5; ++slot) {
        // Names are what ties a match to the pool, so the record uses the full names found there.
        england.Batting[slot].Name = pools.Pools[4][slot].FullName;
    }
    england.Batting[0] = {pools.Pools[4][0].FullName, Batted::NotOut, 70, 50};
    const std::vector<PlayerLine> season = PlayersOf({match});
    const std::vector<SeasonFigures> figures = FiguresOfPool(pools.Pools[4], season);
    // One innings of 70 not out gives one innings, 70 runs and no dismissal.
    EXPECT_EQ(figures[0].Innings, 1);
    EXPECT_EQ(figures[0].Runs, 70);
    EXPECT_EQ(figures[0].Outs, 0);
    EXPECT_EQ(figures[8].Innings, 0);

    // A copy, because PassWinters changes the pools in place and the old sizes are needed below.
    const auto before = pools.Pools;
    const auto winters = PassWinters(pools, {match}, names, rng);
    for (int team = 0; team < kTeamCount; ++team) {
        const auto at = static_cast<std::size_t>(team);
        // Every change of size must be accounted for: two retired and two debuts would leave a
        // pool of 9 at 9 - 2 + 2 = 9.
        EXPECT_EQ(pools.Pools[at].size(),
                  before[at].size() - winters[at].Retired.size() + winters[at].Debuts.size());
    }
}

}  // namespace
}  // namespace tidewick
