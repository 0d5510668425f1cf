#pragma once

#include "gui/GameWindow.h"

class QPushButton;

namespace tidewick {

// "Help for Tidewick 2002", which points to the README and opens the guide.
class HelpWindow : public GameWindow {
    Q_OBJECT

public:
    HelpWindow();

signals:
    void guideRequested();

private:
    QPushButton* OK;
    QPushButton* OpenGuide;
};

}  // namespace tidewick
