#include <gtest/gtest.h>

#include "setup/FixedLists.h"

namespace tidewick {
namespace {

TEST(FixedLists, OnlyGreatYarmouthHasAShortName)
{
    for (std::size_t i = 0; i < VenueList.size(); ++i) {
        if (i == 3) {
            EXPECT_EQ(VenueList[i].ListText, "Great Yarmouth");
            EXPECT_EQ(VenueList[i].ShortName, "Gt Yarmouth");
        } else {
            EXPECT_EQ(VenueList[i].ListText, VenueList[i].ShortName) << i;
        }
    }
    EXPECT_EQ(VenueIndexOfShortName("Gt Yarmouth"), 3);
    EXPECT_EQ(VenueIndexOfShortName("Great Yarmouth"), std::nullopt);
    EXPECT_EQ(VenueIndexOfListText("Great Yarmouth"), 3);
}

TEST(FixedLists, IndexesTheDrawsPickFrom)
{
    struct Case {
        std::optional<int> index;
        std::optional<int> expected;
    };
    for (const Case& c :
         {Case{TeamIndexOf("Australia"), 0}, Case{TeamIndexOf("England"), 4},
          Case{TeamIndexOf("New Zealand"), 11}, Case{TeamIndexOf("Zimbabwe"), 19},
          Case{TeamIndexOf("NZ"), std::nullopt}, Case{VenueIndexOfListText("Barbados"), 8},
          Case{VenueIndexOfListText("Tenerife"), 11}, Case{WeatherIndexOf("Snowy"), 6},
          Case{WeatherIndexOf("Overcast"), 3}, Case{SeasonIndexOf("Winter"), 3},
          Case{SeasonIndexOf("summer"), std::nullopt}}) {
        EXPECT_EQ(c.index, c.expected);
    }
    EXPECT_EQ(MonthNames[2], "February");
    EXPECT_EQ(MonthNames[12], "December");
}

}  // namespace
}  // namespace tidewick
