#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tidewick {

// The game's vocabulary. A selection on the configuration window is an index into these lists,
// and the lists' order is part of the game: the random draws pick by index.

inline constexpr int kTeamCount = 20;
inline constexpr int kVenueCount = 12;
inline constexpr int kWeatherCount = 7;
inline constexpr int kSeasonCount = 4;

// A side as every window shows it: its name, the name of the control that stands for it where a
// window has one per side, its flag picture, and whether that flag stands upright (Nepal's
// pennant) instead of lying 4:3 like the others.
struct NationalSide {
    std::string_view Name;
    std::string_view ControlName;
    std::string_view Picture;
    bool UprightFlag = false;
};

inline constexpr std::array<NationalSide, kTeamCount> SideList{{
    {"Australia", "Australia", "australia"},
    {"Bangladesh", "Bangladesh", "bangladesh"},
    {"Canada", "Canada", "canada"},
    {"Denmark", "Denmark", "denmark"},
    {"England", "England", "england"},
    {"Holland", "Holland", "holland"},
    {"India", "India", "india"},
    {"Ireland", "Ireland", "ireland"},
    {"Kenya", "Kenya", "kenya"},
    {"Namibia", "Namibia", "namibia"},
    {"Nepal", "Nepal", "nepal", true},
    {"New Zealand", "NZ", "new_zealand"},
    {"Pakistan", "Pakistan", "pakistan"},
    {"Scotland", "Scotland", "scotland"},
    {"South Africa", "SA", "south_africa"},
    {"Sri Lanka", "SriLanka", "sri_lanka"},
    {"UAE", "UAE", "uae"},
    {"USA", "USA", "usa"},
    {"West Indies", "WI", "west_indies"},
    {"Zimbabwe", "Zimbabwe", "zimbabwe"},
}};

// The sides' names alone, in the same order: what the drop-downs list and the draws pick from.
inline constexpr std::array<std::string_view, kTeamCount> TeamList = [] {
    std::array<std::string_view, kTeamCount> names{};
    for (std::size_t team = 0; team < names.size(); ++team) {
        names[team] = SideList[team].Name;
    }
    return names;
}();

// A venue, and the "Live from" screen that announces it before the match.
struct Venue {
    std::string_view ListText;       // what the drop-down shows
    std::string_view ShortName;      // what the match window shows
    std::string_view Picture;        // the photograph of the resort
    std::string_view ScreenName;     // the name its screen is known by
    std::string_view ScreenCaption;  // the screen's title
    std::string_view ScreenHeading;  // the name in capitals over the photograph
    bool FixedScreen = false;        // a fixed dialog frame instead of an ordinary window
};

// Indexes 0 to 7 are at home, 8 to 11 overseas.
inline constexpr std::array<Venue, kVenueCount> VenueList{{
    {"Blackpool", "Blackpool", "blackpool", "BlackpoolForm", "Live from Blackpool, Lancashire",
     "BLACKPOOL"},
    {"Cleethorpes", "Cleethorpes", "cleethorpes", "CleethorpesForm",
     "Live from Cleethorpes, North East Lincolnshire", "CLEETHORPES", true},
    {"Filey", "Filey", "filey", "FileyForm", "Live from Filey, North Yorkshire", "FILEY"},
    {"Great Yarmouth", "Gt Yarmouth", "great_yarmouth", "YarmouthForm",
     "Live from Great Yarmouth, Norfolk", "GREAT YARMOUTH"},
    {"Mablethorpe", "Mablethorpe", "mablethorpe", "MablethorpeForm",
     "Live from Mablethorpe, Lincolnshire", "MABLETHORPE"},
    {"Scarborough", "Scarborough", "scarborough", "ScarboroughForm",
     "Live from Scarborough, North Yorkshire", "SCARBOROUGH"},
    {"Skegness", "Skegness", "skegness", "SkegnessForm", "Live from Skegness, Lincolnshire",
     "SKEGNESS"},
    {"Swanage", "Swanage", "swanage", "SwanageForm", "Live from Swanage, Dorset", "SWANAGE"},
    {"Barbados", "Barbados", "barbados", "BarbadosForm", "Live from Bridgetown, Barbados",
     "BARBADOS"},
    {"Majorca", "Majorca", "majorca", "MajorcaForm", "Live from Majorca, Balearic Islands, Spain",
     "MAJORCA"},
    {"Sydney", "Sydney", "sydney", "SydneyForm", "Live from Sydney, New South Wales, Australia",
     "SYDNEY"},
    {"Tenerife", "Tenerife", "tenerife", "TenerifeForm",
     "Live from Tenerife, Canary Islands, Spain", "TENERIFE"},
}};

// The order in which the venue screens are created at start-up, as indexes into VenueList. It is
// not the list's order, and the game keeps it.
inline constexpr std::array<int, kVenueCount> VenueScreenOrder{1, 0, 2,  3, 4,  6,
                                                               5, 7, 10, 9, 11, 8};

inline constexpr int kFirstOverseasVenue = 8;
inline constexpr int kBarbados = 8;

inline constexpr std::array<std::string_view, kWeatherCount> WeatherList{
    "Sunny", "Fine", "Cloudy", "Overcast", "Windy", "Rainy", "Snowy"};

inline constexpr int kSnowy = 6;

inline constexpr std::array<std::string_view, kSeasonCount> SeasonList{"Spring", "Summer", "Autumn",
                                                                       "Winter"};

enum Season : int { kSpring = 0, kSummer = 1, kAutumn = 2, kWinter = 3 };

// Month names by month number: MonthNames[1] is "January".
inline constexpr std::array<std::string_view, 13> MonthNames{
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

inline constexpr bool IsOverseasVenue(int venue)
{
    return venue >= kFirstOverseasVenue;
}

// The squad file of a side: four sides go by initials, the rest by their name, letter case kept.
std::string SquadFileName(std::string_view teamName);

// Index of a text in a list, or nothing when the list does not hold it.
std::optional<int> TeamIndexOf(std::string_view teamName);
std::optional<int> VenueIndexOfListText(std::string_view listText);
std::optional<int> VenueIndexOfShortName(std::string_view shortName);
std::optional<int> WeatherIndexOf(std::string_view weatherName);
std::optional<int> SeasonIndexOf(std::string_view seasonName);

}  // namespace tidewick
