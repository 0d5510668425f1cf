#pragma once

#include "shell/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "Help for Tidewick 2002", which points to the README.
class THelpBox : public GameWindow {
public:
    THelpBox(AppState& state, Windows& windows);

private:
    QPushButton* OK;
};

}  // namespace tidewick
