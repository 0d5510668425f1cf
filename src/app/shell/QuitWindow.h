#pragma once

#include "shell/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "Quit?", asked by the match window's "&Quit TK".
class TVerifyQuit : public GameWindow {
public:
    TVerifyQuit(AppState& state, Windows& windows);

private:
    void YesClick();
    void NoClick();

    Windows& windows_;
    QPushButton* Yes;
    QPushButton* No;
};

}  // namespace tidewick
