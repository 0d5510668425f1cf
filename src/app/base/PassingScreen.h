#pragma once

#include "gui/GameWindow.h"

class QKeyEvent;
class QShowEvent;

namespace tidewick {

// A screen the player only passes through, such as the splash and venue screens: any key that
// produces a character leads on, and so may a press on the screen's picture.
class PassingScreen : public GameWindow {
public:
    explicit PassingScreen(Frame frame);

protected:
    // Goes on to whatever comes after the screen.
    virtual void PassOn() = 0;
    void keyPressEvent(QKeyEvent* event) override;
    // Says how to go on: nothing on the screen but its picture tells a reader.
    void showEvent(QShowEvent* event) override;
};

}  // namespace tidewick
