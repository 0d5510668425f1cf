#include "app/base/PassingScreen.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "app/access/Announcer.h"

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

void PassingScreen::showEvent(QShowEvent* event)
{
    GameWindow::showEvent(event);
    if (!event->spontaneous()) {
        Announce(this, QStringLiteral("Press any key to go on."));
    }
}

}  // namespace tidewick
