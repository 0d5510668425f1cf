#pragma once

#include "core/competition/MatchCheckpoint.h"
#include "core/session/MatchSession.h"

namespace tidewick {

// Whoever holds the fixture a match is played for (a competition kept in its file; a career's
// season), as the match's window sees it: where the completed match goes, where a match left
// part-way is kept, and the save a failure left waiting. The window is handed the owner with the
// request to start the match and knows nothing else of it.
class FixtureOwner {
public:
    virtual ~FixtureOwner() = default;

    // The completion's way into the owner: the fixture's result and its history record, beside
    // `base`'s records and time of play.
    virtual MatchOutlets FixtureOutlets(MatchOutlets base) = 0;
    // The match left between two balls, kept to be resumed.
    virtual void Keep(const MatchCheckpoint& kept) = 0;
    // A change whose save failed waits, unsaved, for SaveUnsaved (the player's Retry).
    virtual bool Unsaved() const = 0;
    virtual void SaveUnsaved() = 0;
};

}  // namespace tidewick
