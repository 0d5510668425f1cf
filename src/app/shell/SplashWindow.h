#pragma once

#include "app/base/PassingScreen.h"

class QCloseEvent;
class QLabel;
class QMouseEvent;

namespace tidewick {

struct AppState;

// The splash screen, the program's main window: creating it takes the start-up directory and
// loads the records, closing it saves them and ends the program. Any character key or mouse
// press leads on to the main menu.
class SplashWindow : public PassingScreen {
    Q_OBJECT

public:
    explicit SplashWindow(AppState& state);

    // Whether the splash screen has closed, which is the end of the program.
    bool ProgramEnded() const { return ended_; }

signals:
    void mainMenuRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void PassOn() override;

    AppState& state_;
    QLabel* picture_;
    QLabel* logo_;
    QLabel* title_;
    QLabel* prompt_;
    bool ended_ = false;
};

}  // namespace tidewick
