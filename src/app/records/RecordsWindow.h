#pragma once

#include "gui/GameWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace tidewick {

struct GameRecords;

// "Overall Game Records": the six all-time records, copied in afresh each time the screen goes
// from hidden to shown.
class RecordsWindow : public GameWindow {
    Q_OBJECT

public:
    explicit RecordsWindow(const GameRecords& records);

signals:
    void mainMenuRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void LayOut();
    void ShowRecords();
    void ReturnToMenu();

    const GameRecords& records_;
    QLineEdit* HTotVal;
    QLineEdit* HTotWkt;
    QLabel* HTotTeam;
    QLineEdit* LTotVal;
    QLineEdit* LTotWkt;
    QLabel* LTotTeam;
    QLineEdit* HSRVal;
    QLabel* HSRTeam;
    QLineEdit* IndVal;
    QLabel* IndName;
    QLabel* IndTeam;
    QLineEdit* HBowlWkt;
    QLineEdit* HBowlRun;
    QLabel* HBowlName;
    QLabel* HBowlTeam;
    QLineEdit* LBowlWkt;
    QLineEdit* LBowlRun;
    QLabel* LBowlName;
    QLabel* LBowlTeam;
    QPushButton* returnButton_;
};

}  // namespace tidewick
