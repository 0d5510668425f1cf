#pragma once

#include <string>
#include <vector>

namespace tidewick {

// The longest names of a set of squads, each as the caller measures "longest" (in characters, or
// in pixels of the font a field shows it in).
struct NamesToFit {
    std::string FullName;   // a player's full name
    std::string ShortName;  // a player's short name
    std::string TeamName;   // a side's name
};

// The texts each kind of scoreboard field can show, written with the given names in every name
// slot and the widest numbers play allows. A field wide enough for every text of its kind shows
// whole every text the squads the names came from can give it.
struct TextsToFit {
    std::vector<std::string> Names;       // name and bowler boxes
    std::vector<std::string> HowOut;      // how-out boxes
    std::vector<std::string> Headlines;   // the headline line, CommentaryA
    std::vector<std::string> Commentary;  // the commentary line, CommentaryB
};

TextsToFit TextsToFitWith(const NamesToFit& names);

}  // namespace tidewick
