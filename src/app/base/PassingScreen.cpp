#include "app/base/PassingScreen.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "gui/access/Announcer.h"

namespace tidewick {

namespace {

const QString kGoOn = QStringLiteral("Press any key to go on.");

}  // namespace

PassingScreen::PassingScreen(Frame frame) : GameWindow(frame)
{
    setFocusPolicy(Qt::StrongFocus);
    // Also read with the screen itself as it takes the focus: the first screen of all is up
    // before a reader may have heard of the program, and would not hear the line said.
    setAccessibleDescription(kGoOn);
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
        Announce(this, kGoOn);
    }
}

}  // namespace tidewick
