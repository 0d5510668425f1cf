#pragma once

#include "gui/GameWindow.h"

class QPushButton;

namespace tidewick {

// "About Tidewick 2002"; its "OK" leads on to the credits.
class AboutWindow : public GameWindow {
    Q_OBJECT

public:
    AboutWindow();

signals:
    void creditsRequested();

private:
    void OKClick();

    QPushButton* OK;
};

}  // namespace tidewick
