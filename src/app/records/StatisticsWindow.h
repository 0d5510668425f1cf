#pragma once

#include <array>

#include "gui/GameWindow.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace tidewick {

// "Team Statistics": the twenty sides, each a flag above a button that opens the side's page.
class StatisticsWindow : public GameWindow {
    Q_OBJECT

public:
    StatisticsWindow();

signals:
    void mainMenuRequested();
    // A side's button: its place in the team list.
    void sideRequested(int team);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ReturnToMenu();

    std::array<QLabel*, 20> flags_{};  // in team order
    QPushButton* returnButton_;
};

}  // namespace tidewick
