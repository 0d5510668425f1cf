#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "core/common/Random.h"
#include "core/engine/Match.h"
#include "core/session/MatchSession.h"
#include "core/setup/FriendlyConfiguration.h"
#include "core/setup/Options.h"
#include "core/setup/SquadFile.h"
#include "core/setup/TossState.h"

namespace tidewick {

// How a run of matches is played: the configuration window's picks, the pace of the presses and
// where the clock and the generator start.
struct WatchSettings {
    FriendlySelections Selections{4, 0, 1, 0, 1, 0};  // England v Australia, watched
    bool HomeBatsFirst = true;                        // with one or two players
    std::optional<int> Level;
    std::uint32_t Seed = 0;
    std::uint32_t FirstPressMs = 0;
    std::uint32_t BallMs = 3600;
    // A human never presses at exactly the same pace: up to this many extra milliseconds per
    // press, drawn apart from the game's generator.
    std::uint32_t JitterMs = 0;
    // "Random Selections" before each match.
    bool Random = false;
};

// What a run does around every press beyond the game's own: a figure added to the log line, a
// setting a player changes before the ball. It must draw nothing from the match's generator.
class PressHook {
public:
    virtual ~PressHook() = default;
    virtual void BeforePress(Match& match) = 0;
    // `line` is the press's log line so far, without its end.
    virtual void AddToLog(const Match& match, std::string& line) = 0;
};

// Plays matches the way the game does when the user watches: the configuration is handed on,
// the match window opens (match start), and "&Next Ball" is pressed until the match is decided.
// Time is a scripted clock that moves on after every press, so a run is repeated exactly by
// the same settings and squad files.
class WatchedMatches {
public:
    // `log`, when given, receives CommentaryA, a tab and CommentaryB after every press.
    WatchedMatches(const WatchSettings& settings, const SquadFiles& squads,
                   std::FILE* log = nullptr, PressHook* hook = nullptr);

    // Changes the sides of the next matches, as a pick in both lists would, without its rules.
    void SetTeams(int homeTeam, int awayTeam);

    // One match; a squad file that fails raises its Error. Returns the presses it took.
    std::uint64_t PlayMatch();
    // The last match played goes where a closed match window's would (MatchSession::Complete).
    MatchCompletion CompleteLast(const MatchOutlets& outlets);

    // The match as its window stands after the last ball.
    const Match& LastMatch() const { return match_; }
    // What "&Play Match" worked out for it: the sides' list indexes among the rest.
    const FriendlyConfig& LastConfig() const { return configuration_.Config(); }

private:
    void ConfigureMatch();
    std::uint64_t PressUntilDecided();
    void LogPress();
    std::uint32_t NextPressGap();

    WatchSettings settings_;
    const SquadFiles& squads_;
    std::FILE* log_;
    PressHook* hook_;
    ScriptedClock clock_;
    Random random_{clock_};
    Options options_;
    FriendlyConfiguration configuration_;
    TossState toss_;
    Match match_;
    std::optional<MatchSession> session_;
    std::uint64_t jitterState_;
};

}  // namespace tidewick
