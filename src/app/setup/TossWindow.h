#pragma once

#include "app/base/GameWindow.h"
#include "core/setup/TossRules.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tidewick {

struct AppState;
struct Windows;

// "Toss of Coin": Player One calls and tosses, the winner chooses to bat or field. The window
// returns to its start every time it becomes active; the rules are the core's CoinToss.
class TossWindow : public GameWindow {
public:
    TossWindow(AppState& state, Windows& windows);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormActivate();
    void TossCoinClick();
    void ConfirmBatBowlClick();
    void GoClick();
    void CancelClick();
    // Runs a click through the rules and shows the controls as they left them.
    void Click(const std::function<void()>& rule);
    void ShowControls();

    AppState& state_;
    Windows& windows_;
    CoinToss toss_;
    QGroupBox* HeadOrTail;
    QRadioButton* ChoseHeads;
    QRadioButton* ChoseTails;
    QPushButton* TossCoin;
    QLabel* DisplayCoin;
    QGroupBox* BatOrBowl;
    QRadioButton* ChoseBat;
    QRadioButton* ChoseBowl;
    QPushButton* ConfirmBatBowl;
    QLabel* DisplayChoice;
    QPushButton* Go;
    QPushButton* Cancel;
};

}  // namespace tidewick
