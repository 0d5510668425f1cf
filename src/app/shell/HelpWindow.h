#pragma once

#include "app/base/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;

// "Help for Tidewick 2002", which points to the README.
class HelpWindow : public GameWindow {
public:
    explicit HelpWindow(AppState& state);

private:
    QPushButton* OK;
};

}  // namespace tidewick
