#pragma once

#include "gui/GameWindow.h"

class QHideEvent;
class QPushButton;

namespace tidewick {

// "Quit?", asked by the match window's "&Quit TK".
class QuitWindow : public GameWindow {
    Q_OBJECT

public:
    QuitWindow();

signals:
    // "&Yes": every window the game may have open closes, and the program ends.
    void quitConfirmed();
    // The question has gone, answered "&No" or closed.
    void dismissed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void YesClick();
    void NoClick();

    QPushButton* Yes;
    QPushButton* No;
};

}  // namespace tidewick
