#pragma once

#include "gui/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;

// "Help for Tidewick 2002", which points to the README and opens the guide.
class HelpWindow : public GameWindow {
    Q_OBJECT

public:
    explicit HelpWindow(AppState& state);

signals:
    void guideRequested();

private:
    QPushButton* OK;
    QPushButton* OpenGuide;
};

}  // namespace tidewick
