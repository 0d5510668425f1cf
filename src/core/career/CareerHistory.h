#pragma once

#include <string>

#include "core/career/CareerSeasons.h"
#include "core/engine/Match.h"
#include "core/history/HistoryKeeper.h"
#include "core/history/MatchHistory.h"
#include "core/session/MatchContext.h"

namespace tidewick {

// What a career's match is recorded as in the match history: its event ("Series", "World Cup")
// and stage ("India v Kenya - Match 2", "Final") as its kind, and the career, its season
// (counted from 1) and the fixture as its origin.
// What a career's match is played for, handed to the match session: the kind and origin above,
// the heading the match window shows ("Series 2002: India v Kenya - Match 2") and the fixture.
MatchContext CareerMatchContext(const CareerSeasons& career, SeasonFixtureRef ref, int matchHome,
                                bool neutral);

MatchRecord CareerRecord(const Match& match, const CareerSeasons& career, SeasonFixtureRef ref,
                         std::string playedAt);

// Every career match goes to the history through here, stamped with the time now, if complete.
// Returns whether it was kept.
bool KeepCareerMatch(HistoryKeeper& history, const Match& match, const CareerSeasons& career,
                     SeasonFixtureRef ref);

}  // namespace tidewick
