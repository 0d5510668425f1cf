#pragma once

#include "gui/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;

// "The Brackenfold Team", shown after the about box.
class CreditsWindow : public GameWindow {
public:
    explicit CreditsWindow(AppState& state);

private:
    QPushButton* ButtonOK;
};

}  // namespace tidewick
