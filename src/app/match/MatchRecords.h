#pragma once

class QWidget;

namespace tidewick {

struct Match;

// What becomes of a match's figures when its window closes. The match window knows only this, not
// where the records are kept or when the game saves them.
class MatchRecords {
public:
    virtual ~MatchRecords() = default;

    // The match competes with the records as its scoreboard stands; true when it set one.
    virtual bool MatchClosed(const Match& match) = 0;
    // A record was just set: it is saved at once, since a logout or a lost display later in the
    // session gives the game no safe moment to save it. A failure is reported over `window`.
    virtual void RecordSet(QWidget* window) = 0;
};

}  // namespace tidewick
