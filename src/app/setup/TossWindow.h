#pragma once

#include "core/setup/TossRules.h"
#include "gui/GameWindow.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace tidewick {

struct Match;
class Random;
struct TossState;

// "Toss of Coin": the home side's player calls and tosses, the winner chooses to bat or field. The
// window returns to its start every time it becomes active; the rules are the core's CoinToss.
class TossWindow : public GameWindow {
    Q_OBJECT

public:
    TossWindow(Match& match, Random& rng, TossState& toss);

signals:
    // "&Start the Match!": the set-up is done, and the venue shown in the header comes next.
    void matchStartRequested();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void AddCallAndCoin(QVBoxLayout* layout);
    void AddChoice(QVBoxLayout* layout);
    void AddButtons(QVBoxLayout* layout);
    void ConnectControls();
    void FormActivate();
    void TossCoinClick();
    void ConfirmBatBowlClick();
    void GoClick();
    void CancelClick();
    // Runs a click through the rules and shows the controls as they left them.
    void Click(const std::function<void()>& rule);
    void ShowControls();

    Match& match_;
    Random& rng_;
    TossState& tossState_;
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
    QLabel* Played;
    QPushButton* Go;
    QPushButton* Cancel;
};

}  // namespace tidewick
