#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include <vector>

#include "setup/MatchStart.h"
#include "shell/GameWindow.h"
#include "ui/MatchWindowLayout.h"

class QCloseEvent;
class QLineEdit;
class QShowEvent;

namespace tidewick {

struct AppState;
struct Windows;
enum class AggressionBox;

// The match window: the header, both innings panels, the chase boxes and the commentary line of
// a friendly in progress. It turns presses into calls on the match and renders the match after
// each; every showing starts a new match, every close compares it with the records.
class TFriendlyWatch : public GameWindow {
public:
    TFriendlyWatch(AppState& state, Windows& windows);

    // Writes the match as it stands into every field, label, caption and button state.
    void Render();

    // The ticker locks the whole window while it plays a ball. Unlocking gives the keyboard back
    // to the control that had it, so the next ball is one key away again.
    void SetLocked(bool locked);

    // The ticker hides the 60 fields that give away a ball's outcome while it plays the ball.
    // Their places are kept, so nothing else on the window moves.
    void SetScoreboardFieldsVisible(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void NextBallClick();
    void WormClick();
    void AbandonClick();
    void ExitClick();
    void SaveTextClick();
    void AggressionClick(AggressionBox box, bool up);

    void ConnectButtons();
    void ShowFlags();
    void RenderHeader();
    void RenderFields();
    void RenderButtons();
    bool ConfirmReplace(const QString& path);
    void PlaceBeside(QWidget* window);

    AppState& state_;
    Windows& windows_;
    MatchWindowControls controls_;
    std::vector<QLineEdit*> outcomeFields_;  // the 60 the ticker hides
    AggressionButtons aggressionButtons_;
    QPointer<QWidget> focusBeforeLock_;
};

}  // namespace tidewick
