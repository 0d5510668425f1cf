#pragma once

#include "app/base/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "Quit?", asked by the match window's "&Quit TK".
class QuitWindow : public GameWindow {
public:
    QuitWindow(AppState& state, Windows& windows);

private:
    void YesClick();
    void NoClick();

    Windows& windows_;
    QPushButton* Yes;
    QPushButton* No;
};

}  // namespace tidewick
