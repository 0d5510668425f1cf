#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/setup/MatchStart.h"
#include "gui/GameWindow.h"
#include "gui/scoreboard/MatchWindowLayout.h"

class QCloseEvent;
class QLineEdit;
class QShowEvent;
class QTimer;

namespace tidewick {

class MatchRecords;
struct Match;
struct Options;
class Random;
class ReaderHold;
class WinChancePanel;
enum class AggressionBox;

// What a close does with the match in the window: ends it there (a friendly, or a match already
// decided), keeps it to be resumed later without comparing it with the records yet, or leaves
// the window open because the player chose to play on.
enum class MatchLeaving { End, Keep, Stay };

// The match window: the header, both innings panels, the chase boxes and the commentary line of
// a friendly in progress. It turns presses into calls on the match and renders the match after
// each; every showing starts a new match, every close compares it with the records.
class MatchWindow : public GameWindow {
    Q_OBJECT

public:
    // The squads are read from `folder`. `heading` is a competition's name and stage, empty for a
    // friendly; `neutralDifficulty` is set while a competition's match between computer sides
    // is out. Both are the competition's to change while the window lives.
    MatchWindow(Match& match, Random& rng, const Options& options,
                const std::filesystem::path& folder, const std::string& heading,
                const bool& neutralDifficulty, MatchRecords& records);

    // A match that starts while `squads` is given takes its sides from there rather than from
    // the folder's squad files: a career's living players. Null goes back to the files.
    void UseSquads(const SquadFiles* squads) { squads_ = squads; }

    // Writes the match as it stands into every field, label, caption and button state.
    void Render();

    // The ticker locks the window while it plays a ball: every control but "&Auto Play", which
    // stays a toggle the player can reach at any moment, and the window itself, so that a box
    // it opens can be answered. Unlocking gives the keyboard back to the control that had it, so
    // the next ball is one key away again.
    void SetLocked(bool locked);
    bool Locked() const { return locked_; }

    // The ticker hides the 60 fields that give away a ball's outcome while it plays the ball.
    // Their places are kept, so nothing else on the window moves.
    void SetScoreboardFieldsVisible(bool visible);

    // While a question of another window about the match is up ("Quit?"), no ball is played:
    // the ticker holds its phase and Auto Play its next press until it is released.
    void HoldPlay(bool held);

    // Asked at every close of the shown window; without it every close ends the match.
    void SetLeaving(std::function<MatchLeaving()> leaving) { leaving_ = std::move(leaving); }
    // The next showing goes on with the match as it stands (one kept and put back) instead of
    // starting a new one: no squads loaded, no attendance or batting order drawn.
    void ResumeOnNextShow() { resume_ = true; }

signals:
    // A press of "&Next Ball" handed its ball over to be played out.
    void ballToPlay();
    void wormsRequested();
    // "&Close", or any close of the window: the set-up comes back.
    void configurationRequested();
    void quitRequested();
    // The window has closed, its match ended or kept: what was read beside it goes too.
    void closed();
    // A box of the window is up: the ball on the ticker waits for its answer.
    void playPaused(bool paused);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormClose(bool kept);
    void FormResume();
    void NextBallClick();
    void PressOnIfAutoPlay();
    void PressOnAfterPause();
    void WormClick();
    void AbandonClick();
    void ExitClick();
    void SaveTextClick();
    void AggressionClick(AggressionBox box, bool up);
    void ReadScore();

    void ConnectButtons();
    void ShowFlags();
    void RenderHeader();
    void RenderFields();
    void RenderButtons();
    bool ConfirmReplace(const QString& path);
    template <typename Asking>
    auto PausedWhile(Asking asking);
    bool ReadyForAutoBall() const;

    Match& match_;
    Random& rng_;
    const Options& options_;
    const std::filesystem::path& folder_;
    const SquadFiles* squads_ = nullptr;
    const std::string& heading_;
    const bool& neutralDifficulty_;
    MatchRecords& records_;
    MatchWindowControls controls_;
    std::vector<QLineEdit*> outcomeFields_;  // the 60 the ticker hides
    AggressionButtons aggressionButtons_;
    QPointer<QWidget> focusBeforeLock_;
    std::vector<QWidget*> lockable_;  // every control but "&Auto Play"
    bool locked_ = false;
    int pauses_ = 0;
    bool held_ = false;
    ReaderHold* readerHold_;
    QTimer* autoPlayPause_;  // the scoreboard's time to be read between auto-played balls
    WinChancePanel* winChance_;
    std::function<MatchLeaving()> leaving_;
    bool resume_ = false;
};

}  // namespace tidewick
