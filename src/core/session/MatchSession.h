#pragma once

#include <functional>
#include <string>

#include "core/common/Random.h"
#include "core/competition/Competition.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/engine/Engine.h"
#include "core/engine/Match.h"
#include "core/engine/TickerColours.h"
#include "core/session/MatchContext.h"
#include "core/setup/MatchStart.h"
#include "core/setup/Options.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// Where a completed match goes. Each is left out by leaving it empty: a simulated fixture has no
// records to compete with, a simulator run may keep no history.
struct MatchOutlets {
    // The match competes with the records as its scoreboard stands; true when it set one.
    std::function<bool(const Match&)> Records;
    // Takes the match's history record (HistoryKeeper::Append); an Error it raises is raised on.
    std::function<void(const MatchRecord&)> History;
    // A fixture's result with the history record it makes (null for a match not complete by the
    // history's rule): a competition kept in a file takes both in one (CompetitionKeeper), and
    // the history outlet is then not called for it.
    std::function<void(int fixture, FixtureResult result, const MatchRecord* record)> Result;
    // Without Result: the competition the result is recorded in, then History has the record.
    Competition* Held = nullptr;
    // The time of play a history record is stamped with.
    std::function<std::string()> PlayedAt = LocalTimeNow;
};

// What became of a competition's match when whoever showed it let it go: it counted, it was kept
// part-way to be resumed, or it was left before its end and its fixture is still to play.
enum class FixtureClose { Counted, Kept, LeftUncounted };

// What a completion did.
struct MatchCompletion {
    bool RecordSet = false;
    // The fixture has its result (a competition's match played to its end).
    bool Counted = false;
    bool InHistory = false;
};

// One match from its start to its end, whatever it is played for and however it is shown: the
// match window plays and watches it, the competition simulates it, the simulator runs thousands.
// Each of them drives this and repeats none of its steps. The match and the generator stay the
// caller's (the window renders the one, the ticker reads the other).
class MatchSession {
public:
    MatchSession(Match& match, Random& random, MatchContext context);

    const MatchContext& Context() const { return context_; }
    const Match& State() const { return match_; }

    // Match start with the squads the context carries, or else those `squadFiles` gives (the
    // snapshot a run read once, or the folder as it stands): the attendance, the batting order,
    // the difficulty from the context. A start that fails raises its Error and leaves "&Next
    // Ball" disabled.
    AggressionButtons Start(const Options& options, const SquadFiles& squadFiles);

    // One press of "&Next Ball".
    void Bowl(const PressOptions& press = {});
    // Whether another ball can be bowled.
    bool InPlay() const { return match_.NextBallEnabled; }

    // The match as it stands between two balls, to be kept and resumed (a fixture's only).
    MatchCheckpoint Checkpoint(const TickerColours& ticker) const;
    // Puts a kept match back at the ball it was left at: no start is run again.
    void Resume(const MatchCheckpoint& kept, TickerColours& ticker);

    // The match is over for whoever shows it: it competes with the records, a fixture played to
    // its end takes its result into the competition, and a completed match gets its one history
    // record. Runs once; a second call does nothing. An Error from a save or the
    // history is raised after the steps before it have been done.
    MatchCompletion Complete(const MatchOutlets& outlets);
    bool Completed() const { return completed_; }

private:
    Match& match_;
    Random& random_;
    MatchContext context_;
    bool completed_ = false;
};

}  // namespace tidewick
