// The yardstick for the game's start-up: a program that shows one plain Qt window of the splash
// screen's size, and nothing else, timed to its first paint by the same probe as the game.
#include <QApplication>
#include <QWidget>

#include "shell/StartupProbe.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(500, 375);
    tidewick::InstallStartupProbe(&window);
    window.show();
    tidewick::EndStartupProbeInMainLoop();
    return QApplication::exec();
}
