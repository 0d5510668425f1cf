#pragma once

#include "shell/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;
struct Windows;

// "The Brackenfold Team", shown after the about box.
class TTeamCredits : public GameWindow {
public:
    TTeamCredits(AppState& state, Windows& windows);

private:
    QPushButton* ButtonOK;
};

}  // namespace tidewick
