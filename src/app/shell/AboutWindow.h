#pragma once

#include "gui/GameWindow.h"

class QPushButton;

namespace tidewick {

struct AppState;

// "About Tidewick 2002"; its "OK" leads on to the credits.
class AboutWindow : public GameWindow {
    Q_OBJECT

public:
    explicit AboutWindow(AppState& state);

signals:
    void creditsRequested();

private:
    void OKClick();

    QPushButton* OK;
};

}  // namespace tidewick
