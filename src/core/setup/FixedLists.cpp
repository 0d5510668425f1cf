#include "core/setup/FixedLists.h"

#include <algorithm>

namespace tidewick {

namespace {

template <typename List, typename Key>
std::optional<int> IndexOf(const List& list, Key key)
{
    const auto found = std::find_if(list.begin(), list.end(), key);
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - list.begin());
}

std::optional<int> IndexOfText(const auto& list, std::string_view text)
{
    return IndexOf(list, [text](std::string_view item) { return item == text; });
}

}  // namespace

std::string SquadFileName(std::string_view teamName)
{
    if (teamName == "New Zealand") {
        return "NZ.txt";
    }
    if (teamName == "South Africa") {
        return "SA.txt";
    }
    if (teamName == "Sri Lanka") {
        return "SL.txt";
    }
    if (teamName == "West Indies") {
        return "WI.txt";
    }
    return std::string(teamName) + ".txt";
}

std::optional<int> TeamIndexOf(std::string_view teamName)
{
    return IndexOfText(TeamList, teamName);
}

std::optional<int> VenueIndexOfListText(std::string_view listText)
{
    return IndexOf(VenueList, [listText](const Venue& v) { return v.ListText == listText; });
}

std::optional<int> VenueIndexOfShortName(std::string_view shortName)
{
    return IndexOf(VenueList, [shortName](const Venue& v) { return v.ShortName == shortName; });
}

std::optional<int> WeatherIndexOf(std::string_view weatherName)
{
    return IndexOfText(WeatherList, weatherName);
}

std::optional<int> SeasonIndexOf(std::string_view seasonName)
{
    return IndexOfText(SeasonList, seasonName);
}

}  // namespace tidewick
