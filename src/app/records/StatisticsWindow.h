#pragma once

#include <array>

#include "app/base/GameWindow.h"

class QLabel;
class QPushButton;
class QShowEvent;

namespace tidewick {

struct AppState;

// "Team Statistics": the twenty sides, each a flag above a button that leads nowhere yet.
class StatisticsWindow : public GameWindow {
    Q_OBJECT

public:
    explicit StatisticsWindow(AppState& state);

signals:
    void mainMenuRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();

    std::array<QLabel*, 20> flags_{};  // in team order
    QPushButton* Button1;
};

}  // namespace tidewick
