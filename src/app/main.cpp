#include <QApplication>

#include "CommandLine.h"
#include "common/Random.h"
#include "shell/AppState.h"
#include "shell/Application.h"
#include "shell/Splash.h"
#include "shell/StartupProbe.h"

int main(int argc, char* argv[])
{
    if (const auto status = tidewick::AnswerCommandLine(argc, argv)) {
        return *status;
    }
    QApplication app(argc, argv);
    tidewick::SystemClock clock;
    tidewick::AppState state(clock);
    // The splash screen is on the screen while the other windows are being made.
    tidewick::Application game(state, [](QWidget* splash) {
        tidewick::InstallStartupProbe(splash);
        tidewick::PaintBeforeTheRest(splash);
    });
    game.Start();
    tidewick::EndStartupProbeInMainLoop();
    return QApplication::exec();
}
