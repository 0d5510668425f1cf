/*
 * Checks what becomes of a player's own choice of five when the winter changes the pools, and how
 * that choice is written to and read from a line of text. A pick holds places in a pool, so
 * PickThroughWinter has to find the same people again by name and work out their new places.
 * CarryPicks does this for the sides' picks and returns a message for each one that falls, while
 * PickLine and ParsePickLine handle the text form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/Error.h"
#include "core/people/OwnPick.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

constexpr int kEngland = 4;
constexpr int kIndia = 6;

// Full and short name are the same here, and a player's place is his index in the list: Amis is 0
// and Fane is 5.
std::vector<CareerPlayer> PoolOf(const std::vector<std::string>& names)
{
    std::vector<CareerPlayer> pool;
    for (const std::string& name : names) {
        CareerPlayer player;
        player.FullName = name;
        player.ShortName = name;
        pool.push_back(player);
    }
    return pool;
}

// Eight players; the pick bats Fane, Bird, Earl, Dale, Amis.
const std::vector<CareerPlayer> kBefore =
    PoolOf({"Amis", "Bird", "Cole", "Dale", "Earl", "Fane", "Gray", "Hart"});
// The order of the places is the batting order, so it has to survive every step and must not be
// sorted.
const FiveOfPool kPick{5, 1, 4, 3, 0};

TEST(OwnPick, StandsThroughTheWinterWhileAllFiveAreInThePool)
{
    const struct {
        const char* Name;
        std::vector<CareerPlayer> After;
        std::optional<FiveOfPool> Five;
        std::vector<std::string> Gone;
    } cases[] = {
        {"nobody left", kBefore, kPick, {}},
        // Cole, never picked, retired and Yale came in at the end: everyone after him moves up.
        {"an unpicked player retired",
         PoolOf({"Amis", "Bird", "Dale", "Earl", "Fane", "Gray", "Hart", "Yale"}),
         FiveOfPool{4, 1, 3, 2, 0},
         {}},
        {"the pool in another order",
         PoolOf({"Hart", "Gray", "Fane", "Earl", "Dale", "Cole", "Bird", "Amis"}),
         FiveOfPool{2, 6, 3, 4, 7},
         {}},
        {"the last batsman retired",
         PoolOf({"Bird", "Cole", "Dale", "Earl", "Fane", "Gray", "Hart", "Zeal"}),
         std::nullopt,
         {"Amis"}},
        // Named in batting order: Fane opens, Amis bats at 5.
        {"two of the five retired",
         PoolOf({"Bird", "Cole", "Dale", "Earl", "Gray", "Hart", "Yale", "Zeal"}),
         std::nullopt,
         {"Fane", "Amis"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // In the case where Cole retires, Fane moves from 5 to 4, Earl from 4 to 3 and Dale from 3
        // to 2, while Bird and Amis stay, so {5, 1, 4, 3, 0} becomes {4, 1, 3, 2, 0}. With one of
        // the five missing there is no new pick at all, only the names of those who left.
        const PickAfterWinter carried = PickThroughWinter(kBefore, kPick, c.After);
        EXPECT_EQ(carried.Five, c.Five);
        EXPECT_EQ(carried.Gone, c.Gone);
    }
}

TEST(OwnPick, EverySidesPickIsCarriedAndTheFallenAreTold)
{
    NationPools before;
    NationPools after;
    before.Pools[kEngland] = kBefore;
    before.Pools[kIndia] = kBefore;
    after.Pools[kEngland] =
        PoolOf({"Amis", "Bird", "Dale", "Earl", "Fane", "Gray", "Hart", "Yale"});
    // Fane is gone from India's pool. It still has eight players, so it is the missing name that
    // ends the pick and not the size.
    after.Pools[kIndia] = PoolOf({"Amis", "Bird", "Cole", "Dale", "Earl", "Gray", "Hart", "Yale"});
    std::array<std::optional<FiveOfPool>, kTeamCount> picks{};
    picks[kEngland] = kPick;
    picks[kIndia] = kPick;

    // Changes the picks in place: England's gets new places, India's is emptied and leaves one
    // message.
    const std::vector<std::string> fallen = CarryPicks(picks, before, after);

    EXPECT_EQ(picks[kEngland], (FiveOfPool{4, 1, 3, 2, 0}));
    EXPECT_FALSE(picks[kIndia].has_value());
    EXPECT_EQ(fallen, std::vector<std::string>{
                          "Your pick of India's five no longer stands: Fane retired at the winter. "
                          "India play the computer's pick until you pick again."});
    // Sides that had no pick must not be given one.
    for (int team = 0; team < kTeamCount; ++team) {
        if (team != kEngland && team != kIndia) {
            EXPECT_FALSE(picks[static_cast<std::size_t>(team)].has_value()) << team;
        }
    }
}

TEST(OwnPick, TheFallenPickNamesEveryoneWhoLeft)
{
    // Names are used in the order given, with "and" before the last and commas between the others.
    EXPECT_EQ(FallenPickText(kEngland, {"Amis", "Fane"}),
              "Your pick of England's five no longer stands: Amis and Fane retired at the winter. "
              "England play the computer's pick until you pick again.");
    EXPECT_EQ(FallenPickText(kEngland, {"Amis", "Fane", "Earl"}),
              "Your pick of England's five no longer stands: Amis, Fane and Earl retired at the "
              "winter. England play the computer's pick until you pick again.");
}

TEST(OwnPick, ItsLineIsTheSideAndTheFivesPlacesInBattingOrder)
{
    EXPECT_EQ(PickLine(kIndia, kPick), "pick 6 5 1 4 3 0");
    NationPools pools;
    pools.Pools[kIndia] = kBefore;
    // The last argument lists the sides that players steer; a pick for another side is refused.
    const ReadPick read = ParsePickLine("pick 6 5 1 4 3 0", pools, {kEngland, kIndia});
    EXPECT_EQ(read.Team, kIndia);
    EXPECT_EQ(read.Five, kPick);
}

// The shape of the line is checked first, and even a space at the end breaks it. Australia's pool
// is empty here, yet the message is about who steers the side, so that check comes before the
// places are looked at. Eight players make 7 the highest place, which is why 8 is refused.
TEST(OwnPick, ADamagedLineSaysWhatIsWrongWithIt)
{
    NationPools pools;
    pools.Pools[kIndia] = kBefore;  // eight players: places 0 to 7
    const struct {
        const char* Line;
        const char* Says;
    } cases[] = {
        {"pick 6 5 1 4 3", "a pick is \"pick\", the side and five places in its pool"},
        {"pick 6 5 1 4 3 0 2", "a pick is \"pick\", the side and five places in its pool"},
        {"pick 6 5 1 4 3 0 ", "a pick is \"pick\", the side and five places in its pool"},
        {"picks 6 5 1 4 3 0", "a pick is \"pick\", the side and five places in its pool"},
        {"pick 20 5 1 4 3 0", "the pick's side '20' is not a number from 0 to 19"},
        {"pick -1 5 1 4 3 0", "the pick's side '-1' is not a number from 0 to 19"},
        {"pick 0 5 1 4 3 0", "a pick for Australia, which no player steers"},
        {"pick 6 5 1 4 3 8", "the pick's place '8' is not a number from 0 to 7"},
        {"pick 6 5 x 4 3 0", "the pick's place 'x' is not a number from 0 to 7"},
        {"pick 6 5 1 4 3 1", "the pick of India names one player twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        try {
            ParsePickLine(c.Line, pools, {kIndia});
            ADD_FAILURE() << "read a damaged pick";
        } catch (const Error& e) {
            // The message is compared whole and has no line number in front.
            EXPECT_EQ(e.Message(), c.Says);
        }
    }
}

}  // namespace
}  // namespace tidewick
