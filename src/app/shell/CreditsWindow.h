#pragma once

#include "gui/GameWindow.h"

class QPushButton;

namespace tidewick {

// "The Brackenfold Team", shown after the about box.
class CreditsWindow : public GameWindow {
public:
    CreditsWindow();

private:
    QPushButton* ButtonOK;
};

}  // namespace tidewick
