#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/match/WinChanceChart.h"
#include "core/session/MatchContext.h"
#include "core/session/MatchSession.h"
#include "core/setup/MatchStart.h"
#include "gui/GameWindow.h"
#include "gui/scoreboard/MatchWindowLayout.h"

class QCloseEvent;
class QLineEdit;
class QShowEvent;
class QTimer;

namespace tidewick {

class FixtureOwner;
class MatchRecords;
struct Match;
struct Options;
class Random;
class ReaderHold;
class WinChancePanel;
enum class AggressionBox;

// The match window: the header, both innings panels, the chase boxes and the commentary line of
// a friendly in progress. It turns presses into calls on the match and renders the match after
// each; every showing starts a new match, every close compares it with the records.
class MatchWindow : public GameWindow {
    Q_OBJECT

public:
    // The squads are read from `folder`, where the history is kept too. A match left part-way
    // is kept with the ticker's colours.
    MatchWindow(Match& match, Random& rng, const Options& options,
                const std::filesystem::path& folder, MatchRecords& records, TickerColours& ticker);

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

    // The next showing starts the match this is the context of: a friendly until told otherwise.
    // A fixture's match goes to `owner` when it completes or is left part-way.
    void PrepareMatch(const MatchContext& context, FixtureOwner* owner = nullptr);
    // The next showing goes on with `kept` at the ball it was left at instead of starting a new
    // match: no squads loaded, no attendance or batting order drawn.
    void ResumeOnNextShow(const MatchContext& context, const MatchCheckpoint& kept,
                          FixtureOwner& owner);
    // A competition's match is in the window.
    bool PlaysFixture() const { return session_ && owner_ != nullptr; }
    // The game is ending with nobody there to answer: a match in play is kept without asking.
    void EndUnattended() { endingUnattended_ = true; }

    // While a question of another window about the match is up ("Quit?"), no ball is played:
    // the ticker holds its phase and Auto Play its next press until it is released.
    void HoldPlay(bool held);

signals:
    // A press of "&Next Ball" handed its ball over to be played out.
    void ballToPlay();
    void wormsRequested();
    // The win chance's chart shows other figures: the ball's outcome is out, and a window read
    // beside the match may show them too.
    void winChanceChartShown(const tidewick::ChancePoints& points);
    // "&Close", or any close of the window: the set-up comes back.
    void configurationRequested();
    // The same for a competition's match: the competition comes back.
    void competitionRequested(tidewick::FixtureClose close);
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
    void FormClose();
    bool KeepsMatchOnLeaving() const;
    bool AskToLeaveMatch();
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
    MatchRecords& records_;
    TickerColours& ticker_;
    MatchContext next_;
    FixtureOwner* nextOwner_ = nullptr;
    // The owner of the fixture the match in the window is played for; none for a friendly.
    FixtureOwner* owner_ = nullptr;
    std::optional<MatchCheckpoint> resume_;
    std::optional<MatchSession> session_;
    bool endingUnattended_ = false;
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
};

}  // namespace tidewick
