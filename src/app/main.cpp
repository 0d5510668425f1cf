#include <QApplication>

#include "common/Random.h"
#include "shell/AppState.h"
#include "shell/Application.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    tidewick::SystemClock clock;
    tidewick::AppState state(clock);
    tidewick::Application game(state);
    game.Start();
    return QApplication::exec();
}
