#pragma once

#include <array>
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

inline constexpr std::array<std::string_view, kTeamCount> TeamList{
    "Australia",    "Bangladesh", "Canada",  "Denmark", "England",     "Holland",  "India",
    "Ireland",      "Kenya",      "Namibia", "Nepal",   "New Zealand", "Pakistan", "Scotland",
    "South Africa", "Sri Lanka",  "UAE",     "USA",     "West Indies", "Zimbabwe"};

struct Venue {
    std::string_view ListText;   // what the drop-down shows
    std::string_view ShortName;  // what the match window shows
};

// Indexes 0 to 7 are at home, 8 to 11 overseas.
inline constexpr std::array<Venue, kVenueCount> VenueList{{
    {"Blackpool", "Blackpool"},
    {"Cleethorpes", "Cleethorpes"},
    {"Filey", "Filey"},
    {"Great Yarmouth", "Gt Yarmouth"},
    {"Mablethorpe", "Mablethorpe"},
    {"Scarborough", "Scarborough"},
    {"Skegness", "Skegness"},
    {"Swanage", "Swanage"},
    {"Barbados", "Barbados"},
    {"Majorca", "Majorca"},
    {"Sydney", "Sydney"},
    {"Tenerife", "Tenerife"},
}};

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
