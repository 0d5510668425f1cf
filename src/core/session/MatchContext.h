#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/engine/Match.h"
#include "core/history/MatchHistory.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

class Competition;

// The competition fixture a match is played for.
struct FixtureRef {
    int Fixture = 0;
    // The fixture's side (kHome or kAway) that has the match's home side: with one player his
    // side is the home side, whichever way round the fixture lists it.
    int MatchHome = kHome;
    // Names the fixture across runs and programs (FixtureIdentity); its history record carries it.
    std::string Identity;

    friend bool operator==(const FixtureRef&, const FixtureRef&) = default;
};

// What a match is played for, handed over with the request to start it, so that nobody has to
// read it from elsewhere while the match is on: its kind for the history, the heading the match
// window shows, whether it plays at the neutral difficulty factors, the fixture it counts for
// and, when they are not the squad files, the squads it is played with.
struct MatchContext {
    MatchKind Kind;       // a friendly's is empty
    std::string Heading;  // "World Cup - Final"; empty for a friendly ("Friendly Match")
    // A competition's match between computer sides plays at the neutral factors.
    bool NeutralDifficulty = false;
    std::optional<FixtureRef> Fixture;
    // Room for the career's matches: left empty outside one.
    RecordOrigin Career;
    // The sides as a career's living players make them up; none means the squad files. Shared
    // with the match, so they last as long as it needs them whatever becomes of their maker.
    std::shared_ptr<const SquadFiles> Squads;

    bool IsFriendly() const { return !Fixture.has_value(); }
    friend bool operator==(const MatchContext&, const MatchContext&) = default;
};

// A friendly, as the configuration window starts one.
MatchContext FriendlyContext();

// A fixture of `competition`; watched (`neutral`) between computer sides or played by people.
MatchContext FixtureContext(const Competition& competition, int fixture, int matchHome,
                            bool neutral);

// "cup 8 23841000 #7": the format, the number of sides and the clock the competition was drawn
// from, and the fixture's place in it. Two competitions drawn alike are the same competition.
std::string FixtureIdentity(const Competition& competition, int fixture);

}  // namespace tidewick
