#pragma once

#include "app/base/PassingScreen.h"

class QCloseEvent;
class QLabel;
class QMouseEvent;

namespace tidewick {

// The splash screen, the program's main window: closing it ends the program. Any character key or
// mouse press leads on to the main menu.
class SplashWindow : public PassingScreen {
    Q_OBJECT

public:
    SplashWindow();

    // Whether the splash screen has closed, which is the end of the program.
    bool ProgramEnded() const { return ended_; }

signals:
    void mainMenuRequested();
    // The splash screen is closing, whichever way it was closed: the game is ending, and the
    // program quits once this has been answered.
    void programEnding();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PassOn() override;

    QLabel* picture_;
    QLabel* logo_;
    QLabel* title_;
    QLabel* prompt_;
    bool ended_ = false;
};

}  // namespace tidewick
