#pragma once

#include "app/base/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "About Tidewick 2002"; its "OK" leads on to the credits.
class AboutWindow : public GameWindow {
public:
    AboutWindow(AppState& state, Windows& windows);

private:
    void OKClick();

    Windows& windows_;
    QPushButton* OK;
};

}  // namespace tidewick
