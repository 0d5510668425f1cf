#pragma once

#include <string>
#include <string_view>

#include "engine/Match.h"

namespace tidewick {

// The short names a phrase may mention.
struct PhraseNames {
    std::string_view Batsman;
    std::string_view Bowler;
    std::string_view Fielder;
    std::string_view Keeper;
};

// How many phrases describe a ball of `runs` (1, 2, 3, 4 or 6); 0 when the plain runs line stands.
int RunsPhraseCount(int runs);

// Entry `index` of the phrase table for `runs`, filled with the names.
std::string RunsPhrase(int runs, int index, const PhraseNames& names);

// How many phrases describe dismissal kind 1 to 9.
int DismissalPhraseCount(int kind);

// The phrase for dismissal kind 1 to 9, from the index drawn for that kind at the start of the
// press.
std::string DismissalPhrase(int kind, const DismissalDraws& draws, const PhraseNames& names);

}  // namespace tidewick
