#include <gtest/gtest.h>

#include <cctype>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/common/Error.h"
#include "core/common/Random.h"
#include "core/people/Development.h"
#include "core/people/NamePools.h"
#include "core/people/Selection.h"
#include "core/people/Turnover.h"
#include "core/setup/FixedLists.h"
#include "core/setup/SquadFile.h"

namespace tidewick {
namespace {

// Seeds after which the generator's next real is exactly 0.5, 0 and just below 1: a winter's
// draw is then 0, -0.5 and +0.5.
constexpr std::uint32_t kNextIsHalf = 2796574515u;
constexpr std::uint32_t kNextIsZero = 649090867u;
constexpr std::uint32_t kNextIsTop = 1298181734u;

CareerPlayer Player(PlayerRole role, double batting, double bowling, int age = 25)
{
    CareerPlayer player;
    player.Role = role;
    player.Batting = batting;
    player.Bowling = bowling;
    player.Age = age;
    return player;
}

struct PickCase {
    const char* Name;
    std::vector<CareerPlayer> Pool;
    FiveOfPool Expected;
};

TEST(PeopleSelection, PicksTheKeeperTheBowlersAndTheBatsmenByTheRule)
{
    using R = PlayerRole;
    const std::vector<PickCase> cases{
        {"the best batting keeper, the two best bowlers at 5 and 4, an all-rounder at 3, the best "
         "batsman left at 1",
         {Player(R::Opener, 15, 5), Player(R::Keeper, 12, 3.5), Player(R::Bowler, 8, 18),
          Player(R::Bowler, 10, 20), Player(R::Opener, 16, 6), Player(R::Keeper, 13, 4),
          Player(R::Bowler, 9, 17)},
         {4, 5, 6, 2, 3}},
        {"no keeper: the best batsman keeps; ties go to the one listed first",
         {Player(R::Opener, 14, 5), Player(R::Bowler, 14, 16), Player(R::Bowler, 9, 16),
          Player(R::Bowler, 7, 19), Player(R::Opener, 11, 4), Player(R::Opener, 6, 3.5)},
         {4, 0, 2, 1, 3}},
        {"a keeper who bowls best still keeps",
         {Player(R::Keeper, 10, 20), Player(R::Bowler, 8, 15), Player(R::Bowler, 7, 14),
          Player(R::Opener, 15, 5), Player(R::Opener, 13, 6)},
         {4, 0, 3, 2, 1}},
    };
    for (const PickCase& pick : cases) {
        SCOPED_TRACE(pick.Name);
        const FiveOfPool five = PickFive(pick.Pool);
        EXPECT_EQ(five, pick.Expected);
        EXPECT_TRUE(IsFiveOfPool(pick.Pool, five));
    }
}

TEST(PeopleSelection, TheEngineGetsTheFiveAsASquadFileGivesThem)
{
    std::vector<CareerPlayer> pool;
    for (int i = 0; i < 6; ++i) {
        CareerPlayer player = Player(PlayerRole::Bowler, 10 + i, 20 - i);
        player.FullName = "Full " + std::to_string(i);
        player.ShortName = "Short" + std::to_string(i);
        pool.push_back(player);
    }
    const Squad squad = SquadOfFive(pool, {5, 0, 3, 1, 2}, "clWhite", "$00602010");
    EXPECT_EQ(squad.PlayerName[0], "Full 5");
    EXPECT_EQ(squad.ShortName[2], "Short3");
    EXPECT_DOUBLE_EQ(squad.BatRating[0], 15.0);
    EXPECT_DOUBLE_EQ(squad.BowlRating[4], 18.0);
    EXPECT_EQ(squad.TextColour, "clWhite");
    EXPECT_EQ(squad.BackColour, "$00602010");
    EXPECT_FALSE(IsFiveOfPool(pool, {0, 1, 2, 3, 3}));
    EXPECT_FALSE(IsFiveOfPool(pool, {0, 1, 2, 3, 6}));
}

TEST(PeopleDevelopment, TheAgeCurveRisesPeaksAndDeclines)
{
    const std::vector<std::pair<int, double>> curve{
        {18, 0.9}, {21, 0.9},  {22, 0.6},  {24, 0.6},  {25, 0.25}, {27, 0.25}, {28, 0.0},
        {30, 0.0}, {31, -0.3}, {32, -0.3}, {33, -0.6}, {34, -0.6}, {35, -1.0}, {41, -1.0}};
    for (const auto& [age, change] : curve) {
        EXPECT_DOUBLE_EQ(AgeCurve(age), change) << "age " << age;
    }
}

TEST(PeopleDevelopment, AWinterAddsAgeFormDrawAndLevelWithinItsBounds)
{
    ScriptedClock clock;
    Random rng(clock);
    NationLevel level;
    level.OpenerBatting = 15.0;
    level.OpenerBowling = 6.0;

    // Age 23 (+0.6), an average of 68 against a mean of 34 (+0.3, the most form gives), a draw of
    // 0, and no pull: 13.8 is already 92% of his nation's 15. 13.8 becomes 14.7.
    CareerPlayer young = Player(PlayerRole::Opener, 13.8, 4.8, 23);
    const SeasonFigures season{.Innings = 10, .Runs = 612, .Outs = 9};
    rng.SetSeed(kNextIsHalf);
    const Development grown = Develop(young, season, {34.0, 30.0}, level, rng);
    EXPECT_NEAR(young.Batting, 14.7, 1e-6);
    // His bowling has no play to judge; the curve is in proportion to his nation's 6 (0.6 x 0.4)
    // and 4.8 is 80% of it, so nothing pulls: 4.8 becomes 5.04.
    EXPECT_NEAR(young.Bowling, 5.04, 1e-6);
    EXPECT_EQ(young.Age, 24);
    EXPECT_EQ(BattingReason(grown, season), "batting +0.9: age 23, 612 runs");
    EXPECT_EQ(BowlingReason(grown, season), "bowling +0.2: age 23, 0 wickets");

    // A winter never moves a rating more than two points: at a level of 19 the curve gives 1.14,
    // the draw 0.63 and the pull 1.25 (a tenth of 92% of 19 less 5), held to 2.
    CareerPlayer raw = Player(PlayerRole::Opener, 5.0, 5.0, 18);
    level.OpenerBatting = 19.0;
    rng.SetSeed(kNextIsTop);
    Develop(raw, {}, {}, level, rng);
    EXPECT_NEAR(raw.Batting, 7.0, 1e-6);

    // Nor below the lowest rating: at a level of 3.5, 3.6 - 0.23 - 0.12 - 0.04 stops at 3.5.
    CareerPlayer old = Player(PlayerRole::Opener, 3.6, 5.0, 40);
    level.OpenerBatting = 3.5;
    rng.SetSeed(kNextIsZero);
    Develop(old, {}, {}, level, rng);
    EXPECT_DOUBLE_EQ(old.Batting, kLowestRating);
}

TEST(PeopleDevelopment, ABowlerWhoTakesNoWicketsLosesFormAndOneWhoBowlsLittleIsNotJudged)
{
    ScriptedClock clock;
    Random rng(clock);
    NationLevel level;
    level.BowlerBowling = 15.0;
    CareerPlayer idle = Player(PlayerRole::Bowler, 8.0, 15.0, 28);
    rng.SetSeed(kNextIsHalf);
    const Development barren =
        Develop(idle, {.BallsBowled = 64, .RunsConceded = 90}, {20.0, 25.0}, level, rng);
    EXPECT_DOUBLE_EQ(barren.Bowling.FromForm, -kFormSpread);
    CareerPlayer rested = Player(PlayerRole::Bowler, 8.0, 15.0, 28);
    const Development unjudged =
        Develop(rested, {.BallsBowled = 16, .RunsConceded = 40}, {20.0, 25.0}, level, rng);
    EXPECT_DOUBLE_EQ(unjudged.Bowling.FromForm, 0.0);
}

TEST(PeopleTurnover, RetirementComesWithAgeAndDecline)
{
    Development steady;
    Development fallen;
    fallen.Batting = {.Before = 12.0, .After = 10.5};
    fallen.Bowling = {.Before = 9.0, .After = 7.5};
    const std::vector<std::tuple<int, const Development*, double>> cases{
        {25, &fallen, 0.0},  {29, &steady, 0.0},  {30, &steady, 0.05}, {31, &fallen, 0.15},
        {33, &steady, 0.15}, {34, &steady, 0.35}, {37, &steady, 0.6},  {38, &steady, 1.0}};
    for (const auto& [age, development, chance] : cases) {
        EXPECT_DOUBLE_EQ(RetirementChance(age, *development), chance) << "age " << age;
    }
}

std::filesystem::path ShippedSquads()
{
    return std::filesystem::path(TIDEWICK_SOURCE_DIR) / "assets" / "squads";
}

// Thirty winters of all twenty sides on one fixed clock, with no matches played.
class PeopleThirtyWinters : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int team = 0; team < kTeamCount; ++team) {
            Squad squad;
            LoadSquad(squad, ShippedSquads(), TeamList[team]);
            shipped.push_back(squad);
            levels.push_back(LevelOfSquad(squad));
            pools.push_back(StartingPool(squad, team, names, rng));
        }
    }
    ScriptedClock clock{4242};
    Random rng{clock};
    NameBook names;
    std::vector<Squad> shipped;
    std::vector<NationLevel> levels;
    std::vector<std::vector<CareerPlayer>> pools;
};

TEST_F(PeopleThirtyWinters, PoolsStayWholeNamesNeverRepeatAndTheOldMakeWayForTheYoung)
{
    std::size_t everyone = 0;
    for (const auto& pool : pools) {
        everyone += pool.size();
    }
    for (int winterNumber = 1; winterNumber <= 30; ++winterNumber) {
        for (int team = 0; team < kTeamCount; ++team) {
            auto& pool = pools[static_cast<std::size_t>(team)];
            const std::size_t before = pool.size();
            const Winter winter = PassWinter(pool, {}, {}, levels[team], team, names, rng);
            everyone += winter.Debuts.size();
            EXPECT_EQ(pool.size(), before - winter.Retired.size() + winter.Debuts.size());
            EXPECT_GE(pool.size(), kSmallestPool);
            EXPECT_LE(pool.size(), kLargestPool);
            for (const CareerPlayer& gone : winter.Retired) {
                EXPECT_GE(gone.Age - 1, 30) << gone.FullName << " retired young";
            }
            for (const CareerPlayer& debutant : winter.Debuts) {
                EXPECT_GE(debutant.Age, kYoungestDebut);
                EXPECT_LE(debutant.Age, kOldestDebut);
            }
            std::set<std::string> shortNames;
            for (const CareerPlayer& player : pool) {
                EXPECT_LE(player.Age, 38) << player.FullName << " played on past 38";
                EXPECT_TRUE(shortNames.insert(player.ShortName).second) << player.ShortName;
                EXPECT_LE(player.FullName.size(), kLongestFullName);
                EXPECT_LE(player.ShortName.size(), kLongestSurname);
                EXPECT_GE(player.Batting, kLowestRating);
                EXPECT_LE(player.Bowling, kHighestBowling);
            }
        }
    }
    // Every full name given went into the book once: none was given twice.
    EXPECT_EQ(names.Taken().size(), everyone);
    // The shipped players were at most 32 when the career began, so after seventeen winters every
    // one of them has retired.
    for (int team = 0; team < kTeamCount; ++team) {
        for (const CareerPlayer& player : pools[static_cast<std::size_t>(team)]) {
            for (const std::string& name : shipped[static_cast<std::size_t>(team)].PlayerName) {
                EXPECT_NE(player.FullName, name);
            }
        }
    }
}

TEST_F(PeopleThirtyWinters, ASideFirstFieldsItsShippedBowlersAndKeeper)
{
    // England's file: the keeper is player 2, the bowlers 3 (19), 4 (17.5) and 5 (17); the
    // reserves are made at most 92% of the nation's level, so they cannot pass the shipped
    // bowlers, who go to 5 and 4 by their bowling.
    const auto& england = pools[4];
    const FiveOfPool five = PickFive(england);
    EXPECT_EQ(england[five[1]].FullName, "Toby Wetherall");
    EXPECT_EQ(england[five[4]].FullName, "Nathan Brearfield");
    EXPECT_EQ(england[five[3]].FullName, "Simon Ketteridge");
    EXPECT_EQ(england[five[0]].FullName, "Oliver Penhallow");
}

TEST(PeopleNames, EveryNationsNamesFitTheShippedFields)
{
    for (int team = 0; team < kTeamCount; ++team) {
        const NamePool pool = NamePoolOf(team);
        std::set<std::string_view> surnames(pool.Surnames.begin(), pool.Surnames.end());
        EXPECT_EQ(surnames.size(), pool.Surnames.size()) << TeamList[team];
        for (std::string_view first : pool.FirstNames) {
            for (std::string_view surname : pool.Surnames) {
                EXPECT_LE(surname.size(), kLongestSurname) << surname;
                EXPECT_LE(first.size() + 1 + surname.size(), kLongestFullName)
                    << first << " " << surname;
            }
        }
    }
}

// The game's files and windows are Latin-1, a letter a byte: a name holds ASCII letters, spaces,
// apostrophes and hyphens, and Latin-1's accented letters (0xC0 to 0xFF but for the signs of
// multiplying and dividing). A byte from 0x80 to 0xBF is no letter in Latin-1, and it is what
// every accented letter written in UTF-8 carries.
bool IsLatin1Name(std::string_view name)
{
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool ascii = std::isalpha(byte) != 0 || byte == ' ' || byte == '\'' || byte == '-';
        const bool accented = byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
        if (!ascii && !accented) {
            return false;
        }
    }
    return !name.empty();
}

TEST(PeopleNames, EveryNameIsLatin1LetterForByte)
{
    const struct {
        std::string_view name;
        bool latin1;
    } cases[] = {{"Vindel\xf8v", true},
                 {"O'Brien-Hale", true},
                 {"N\xc3\xb8rrebjerg", false},
                 {"Tab\tbed", false},
                 {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsLatin1Name(c.name), c.latin1) << c.name;
    }
    for (int team = 0; team < kTeamCount; ++team) {
        const NamePool pool = NamePoolOf(team);
        for (const std::string_view first : pool.FirstNames) {
            EXPECT_TRUE(IsLatin1Name(first)) << TeamList[team] << ": " << first;
        }
        for (const std::string_view surname : pool.Surnames) {
            EXPECT_TRUE(IsLatin1Name(surname)) << TeamList[team] << ": " << surname;
        }
    }
}

TEST(PeopleNames, ANationWhoseNamesAreAllTakenSaysSo)
{
    ScriptedClock clock;
    Random rng(clock);
    NameBook names;
    const NamePool pool = NamePoolOf(0);
    for (std::string_view first : pool.FirstNames) {
        for (std::string_view surname : pool.Surnames) {
            names.Take(std::string(first) + " " + std::string(surname));
        }
    }
    EXPECT_THROW(names.NewName(0, {}, rng), Error);
}

}  // namespace
}  // namespace tidewick
