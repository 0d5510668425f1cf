#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/career/CareerSeasons.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/engine/Match.h"
#include "core/engine/TickerColours.h"
#include "core/session/MatchSession.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

// A simulated match of a career left between two balls: the match as a competition keeps it,
// with the event it belongs to and the career's clock as the last press left it, so the match
// goes on at the same ball with the same draws.
struct KeptCareerMatch {
    int Event = 0;
    std::uint32_t Ms = 0;
    std::uint64_t Jitter = 0;
    MatchCheckpoint Checkpoint;
};

// A match of the career played in the match window and left part-way, kept with the career's
// clock as it stands: the match ran on the real clock, and the career's clock moves on only with
// the match's result (RecordPlayedFixture).
KeptCareerMatch KeptFromWindow(const CareerSeasons& career, int event,
                               const MatchCheckpoint& checkpoint);

// The squads a living career's matches are played with: every side's five by the computer's
// rule, and the player's own pick for his side where he made one.
PoolSquads CareerSquads(const NationPools& pools, const CareerPeople& people);

// The same squads for a match handed to someone else to start (the match window), with a copy of
// the pools and picks of their own: the career can move on or close while the match is out. None
// for a career played by the squad files.
std::shared_ptr<const SquadFiles> CareerMatchSquads(const CareerPeople& people);

// A career's fixture simulated one press at a time, exactly as a competition simulates one
// (the configuration handed on with the fixture's sides and conditions, match start at the
// neutral difficulty, every press on the career's clock), so it can be kept part-way.
class FixtureInPlay {
public:
    FixtureInPlay(CareerSeasons& career, SeasonFixtureRef ref, const SquadFiles& squads);
    // Goes on with a kept match; the caller has checked that it is the career's next fixture.
    FixtureInPlay(CareerSeasons& career, const KeptCareerMatch& kept);
    FixtureInPlay(const FixtureInPlay&) = delete;
    FixtureInPlay& operator=(const FixtureInPlay&) = delete;

    bool Decided() const { return !match_.NextBallEnabled; }
    // One press of "&Next Ball"; `log`, when given, receives CommentaryA, a tab and CommentaryB.
    void Press(std::FILE* log = nullptr);
    KeptCareerMatch Keep() const;
    const Match& State() const { return match_; }
    SeasonFixtureRef Ref() const { return ref_; }

    // The career's clock as this match, decided, leaves it: where it stood, moved on by every
    // press and by the generator's draws.
    CompetitionClock ClockAtEnd() const;
    // Records the decided match in the career, its clock and ratings moved on.
    const Match& Complete();

private:
    CareerSeasons& career_;
    SeasonFixtureRef ref_;
    mutable ScriptedClock clock_;  // reading it changes nothing, but the reading is not const
    Random random_{clock_};
    CompetitionClock stepping_;
    Match match_;
    TickerColours ticker_;
    MatchSession session_;
};

// The career's next fixture simulated to its result; the match as its window would stand.
Match SimulateNextFixture(CareerSeasons& career, const SquadFiles& squads,
                          std::FILE* log = nullptr);

// A player's match, played in the window, recorded in the career. `matchHome` is the fixture's
// side (kHome or kAway) that had the window's home side. The match ran on the real clock; the
// career's clock moves on as the fixture simulated from `squads` would have moved it, so that
// what the career draws after it is the same whether its matches were played, watched or
// simulated, but for their results.
void RecordPlayedFixture(CareerSeasons& career, SeasonFixtureRef ref, const Match& match,
                         int matchHome, const SquadFiles& squads);

}  // namespace tidewick
