#pragma once

#include "app/base/GameWindow.h"

class QCloseEvent;
class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// The main menu. Closing it by any means closes the splash screen and so ends the program.
class MainMenuWindow : public GameWindow {
public:
    MainMenuWindow(AppState& state, Windows& windows);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FriendlyClick();
    void ExitClick();

    Windows& windows_;
    QPushButton* Friendly;
    QPushButton* Competitions;
    QPushButton* Statistics;
    QPushButton* About;
    QPushButton* Records;
    QPushButton* Help;
    QPushButton* Exit;
    QPushButton* Options;
};

}  // namespace tidewick
