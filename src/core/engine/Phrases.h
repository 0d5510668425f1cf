#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/engine/Match.h"

namespace tidewick {

// The short names a phrase may mention.
struct PhraseNames {
    std::string_view Batsman;
    std::string_view Bowler;
    std::string_view Fielder;
    std::string_view Keeper;
};

// How many phrases there are for a ball of 0 to 6 runs, and in the last entry for any other
// number; the tables in Phrases.cpp are checked against these when it compiles.
inline constexpr std::array<int, 8> kRunsPhraseCounts = {0, 20, 15, 10, 10, 0, 6, 0};

// How many phrases describe a ball of `runs` (1, 2, 3, 4 or 6); 0 when the plain runs line stands.
// Inline, because every press asks.
constexpr int RunsPhraseCount(int runs)
{
    constexpr auto kOther = static_cast<unsigned>(kRunsPhraseCounts.size() - 1);
    const auto index = static_cast<unsigned>(runs);
    return kRunsPhraseCounts[index < kOther ? index : kOther];
}

// Entry `index` of the phrase table for `runs`, filled with the names.
std::string RunsPhrase(int runs, int index, const PhraseNames& names);

// How many phrases describe dismissal kind 1 to 9.
int DismissalPhraseCount(int kind);

// The phrase for dismissal kind 1 to 9, from the index drawn for that kind at the start of the
// press.
std::string DismissalPhrase(int kind, const DismissalDraws& draws, const PhraseNames& names);

}  // namespace tidewick
