#pragma once

#include "app/base/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "The Brackenfold Team", shown after the about box.
class CreditsWindow : public GameWindow {
public:
    CreditsWindow(AppState& state, Windows& windows);

private:
    QPushButton* ButtonOK;
};

}  // namespace tidewick
