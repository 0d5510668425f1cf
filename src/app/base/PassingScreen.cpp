#include "app/base/PassingScreen.h"

#include <QKeyEvent>

namespace tidewick {

PassingScreen::PassingScreen(Frame frame) : GameWindow(frame)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PassingScreen::keyPressEvent(QKeyEvent* event)
{
    if (ProducesCharacter(*event)) {
        PassOn();
    } else {
        GameWindow::keyPressEvent(event);
    }
}

}  // namespace tidewick
