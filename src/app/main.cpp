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
    tidewick::Application game(state);
    tidewick::InstallStartupProbe(game.Registry().SplashScreen);
    game.Start();
    return QApplication::exec();
}
