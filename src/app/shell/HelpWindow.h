#pragma once

#include "app/base/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "Help for Tidewick 2002", which points to the README.
class HelpWindow : public GameWindow {
public:
    HelpWindow(AppState& state, Windows& windows);

private:
    QPushButton* OK;
};

}  // namespace tidewick
