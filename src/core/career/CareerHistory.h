#pragma once

#include <filesystem>

#include "core/career/Career.h"
#include "core/engine/Match.h"
#include "core/history/MatchHistory.h"

namespace tidewick {

// What a career's match is recorded as in the match history: the career and its season in the
// competition's place ("Career Ann 2003"), the series or World Cup stage in the stage's.
MatchKind CareerMatchKind(const Career& career, SeasonFixtureRef ref);

// Every career match goes to the history through here, stamped with the time now, if complete.
bool KeepCareerMatch(const std::filesystem::path& historyFile, const Match& match,
                     const Career& career, SeasonFixtureRef ref);

}  // namespace tidewick
