#include <QApplication>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/base/AppState.h"
#include "app/base/StartupProbe.h"
#include "app/shell/SplashWindow.h"
#include "core/common/Random.h"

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
