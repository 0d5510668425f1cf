#pragma once

#include "shell/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "About Tidewick 2002"; its "OK" leads on to the credits.
class TAboutTK2K : public GameWindow {
public:
    TAboutTK2K(AppState& state, Windows& windows);

private:
    void OKClick();

    Windows& windows_;
    QPushButton* OK;
};

}  // namespace tidewick
