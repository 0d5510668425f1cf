/*
 * Pins the contents and order of the fixed setup lists: venues, sides, weathers, seasons and
 * months. Positions matter because a lookup function turns a text into an index, and that index
 * then selects the entry in a list such as VenueList or SideList. A text the list does not hold
 * comes back as an empty optional. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

// Each lookup searches one of the two names, so "Great Yarmouth" is found as list text and unknown
// as a short name. Mixing up the two lookups fails for this venue alone, as elsewhere both names
// are equal.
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
    // Matching is exact: the abbreviation "NZ" and the lower-case "summer" find nothing. Moving an
    // entry in a list changes these numbers.
    for (const Case& c :
         {Case{TeamIndexOf("Australia"), 0}, Case{TeamIndexOf("England"), 4},
          Case{TeamIndexOf("New Zealand"), 11}, Case{TeamIndexOf("Zimbabwe"), 19},
          Case{TeamIndexOf("NZ"), std::nullopt}, Case{VenueIndexOfListText("Barbados"), 8},
          Case{VenueIndexOfListText("Tenerife"), 11}, Case{WeatherIndexOf("Snowy"), 6},
          Case{WeatherIndexOf("Overcast"), 3}, Case{SeasonIndexOf("Winter"), 3},
          Case{SeasonIndexOf("summer"), std::nullopt}}) {
        EXPECT_EQ(c.index, c.expected);
    }
    // Months are indexed by their number, counting from 1, so December needs a slot 12.
    EXPECT_EQ(MonthNames[2], "February");
    EXPECT_EQ(MonthNames[12], "December");
}

// Every window that shows the sides takes them from one list: names in the draws' order, the
// statistics screen's control names, and one upright flag.
TEST(FixedLists, OneListOfTheSides)
{
    for (std::size_t team = 0; team < SideList.size(); ++team) {
        EXPECT_EQ(TeamList[team], SideList[team].Name);
        EXPECT_EQ(SideList[team].UprightFlag, SideList[team].Name == "Nepal") << team;
    }
    const std::pair<std::string_view, std::string_view> shortened[] = {{"New Zealand", "NZ"},
                                                                       {"South Africa", "SA"},
                                                                       {"Sri Lanka", "SriLanka"},
                                                                       {"West Indies", "WI"}};
    // A name added here has to stand in TeamList, because its index is dereferenced.
    for (const auto& [name, control] : shortened) {
        EXPECT_EQ(SideList[static_cast<std::size_t>(*TeamIndexOf(name))].ControlName, control);
    }
}

// The venue screens are made in their own order, not the list's; each announces its venue.
TEST(FixedLists, VenueScreensInTheirOrderOfCreation)
{
    // Runs parallel to VenueScreenOrder: the loop below reads both at the same position, so they
    // must have the same length.
    const std::string_view screens[] = {"CleethorpesForm", "BlackpoolForm",   "FileyForm",
                                        "YarmouthForm",    "MablethorpeForm", "SkegnessForm",
                                        "ScarboroughForm", "SwanageForm",     "SydneyForm",
                                        "MajorcaForm",     "TenerifeForm",    "BarbadosForm"};
    // A set drops repeats, so a venue made twice in place of another leaves it smaller than
    // VenueList.
    std::set<int> seen;
    for (std::size_t order = 0; order < VenueScreenOrder.size(); ++order) {
        const int venue = VenueScreenOrder[order];
        seen.insert(venue);
        const Venue& v = VenueList[static_cast<std::size_t>(venue)];
        EXPECT_EQ(v.ScreenName, screens[order]);
        EXPECT_EQ(v.FixedScreen, v.ShortName == "Cleethorpes") << v.ShortName;
        EXPECT_TRUE(v.ScreenCaption.starts_with("Live from ")) << v.ScreenCaption;
    }
    EXPECT_EQ(seen.size(), VenueList.size());

    // The caption cannot be built from the list text alone: it adds Norfolk here and Bridgetown
    // for Barbados.
    const Venue& yarmouth =
        VenueList[static_cast<std::size_t>(*VenueIndexOfShortName("Gt Yarmouth"))];
    EXPECT_EQ(yarmouth.ScreenCaption, "Live from Great Yarmouth, Norfolk");
    EXPECT_EQ(yarmouth.ScreenHeading, "GREAT YARMOUTH");
    const Venue& barbados = VenueList[kBarbados];
    EXPECT_EQ(barbados.ScreenCaption, "Live from Bridgetown, Barbados");
    EXPECT_EQ(barbados.ScreenHeading, "BARBADOS");
}

}  // namespace
}  // namespace tidewick
