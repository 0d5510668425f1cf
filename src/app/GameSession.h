#pragma once

#include <filesystem>

#include "app/match/MatchRecords.h"

class QWidget;

namespace tidewick {

struct AppState;

// The program-wide state from the game's start to its end, whatever window is open or closed
// first: the records are loaded before any window exists and saved once more when the game ends.
// In between, a closed match that sets a record has it saved at once, and the session manager's
// warning saves without a box. The two-games-on-one-folder merge is the keeper's own.
class GameSession final : public MatchRecords {
public:
    explicit GameSession(AppState& state) : state_(state) {}

    // Takes `startupDir` as the folder of the squads and the records for the rest of the run and
    // loads the records there. A bad or missing file is reported in the error box, and the game
    // starts with whatever was read.
    void Start(const std::filesystem::path& startupDir);

    // The game ends: the records are saved, once however many ways the end arrives. Attended, a
    // failed save offers a retry over `window`; unattended, it goes to the error stream.
    void End(QWidget* window);
    bool Ended() const { return ended_; }

    // From now on nobody is there to answer a box: a logout or a signal is ending the game.
    void BecomeUnattended() { unattended_ = true; }
    bool Unattended() const { return unattended_; }

    // The session manager wants the records on disk now; the session may still go on.
    void SaveForSessionManager();

    bool MatchClosed(const Match& match) override;
    void RecordSet(QWidget* window) override;

private:
    void Save(QWidget* window);

    AppState& state_;
    bool ended_ = false;
    bool unattended_ = false;
};

}  // namespace tidewick
