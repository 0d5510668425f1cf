#include <QApplication>

#include <cstdio>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/base/AppState.h"
#include "app/base/FontConfigAhead.h"
#include "app/base/FontListAhead.h"
#include "app/base/StartupProbe.h"
#include "app/shell/SplashWindow.h"
#include "core/common/Random.h"
#include "core/common/SaveJournal.h"
#include "gui/DialogSize.h"
#include "gui/Prompter.h"

int main(int argc, char* argv[])
{
    if (const auto status = tidewick::AnswerCommandLine(argc, argv)) {
        return *status;
    }
    // A save a kill cut short is finished before any file is read.
    tidewick::FinishInterruptedSaves(stderr, "tidewick");
    tidewick::FontConfigAhead fontConfig;
    tidewick::SameFontSizesOnEveryPlatform();
    QApplication app(argc, argv);
    fontConfig.Wait();
    const tidewick::FontListAhead fontList;
    tidewick::SystemClock clock;
    tidewick::AppState state(clock);
    // The splash screen is on the screen while the other windows are being made.
    tidewick::QtPrompter prompter;
    tidewick::Application game(state, prompter, [](QWidget* splash) {
        tidewick::InstallStartupProbe(splash);
        tidewick::PaintBeforeTheRest(splash);
    });
    game.Start();
    tidewick::EndStartupProbeInMainLoop();
    return QApplication::exec();
}
