#pragma once

#include <span>
#include <string_view>

namespace tidewick {

// Each nation's first names and surnames, from which its debutants are named. Every name is
// invented for the game, in the style of the nation's shipped squad; a surname is at most
// kLongestSurname letters and a first name and surname together at most kLongestFullName, the
// longest the shipped squads use, so a debutant's name fits wherever theirs does.
inline constexpr std::size_t kLongestSurname = 12;
inline constexpr std::size_t kLongestFullName = 21;

struct NamePool {
    std::span<const std::string_view> FirstNames;
    std::span<const std::string_view> Surnames;
};

// The pool of the side at `team` in the team list.
NamePool NamePoolOf(int team);

}  // namespace tidewick
