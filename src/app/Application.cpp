#include "app/Application.h"

#include <QApplication>

#include <cstddef>

#include "app/base/AppState.h"
#include "app/display/TickerWindow.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/pictures/Pictures.h"
#include "app/records/RecordsWindow.h"
#include "app/records/StatisticsWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/setup/TossWindow.h"
#include "app/shell/AboutWindow.h"
#include "app/shell/CreditsWindow.h"
#include "app/shell/HelpWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/OptionsWindow.h"
#include "app/shell/QuitWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

template <typename Window, typename... Args>
Window* Application::Create(Args... args)
{
    auto window = std::make_unique<Window>(state_, windows_, args...);
    Window* created = window.get();
    created_.push_back(std::move(window));
    return created;
}

// The order of creation is the game's: the splash screen loads the records before any other
// window exists, and the configuration window sets its selections as the fifth.
Application::Application(AppState& state) : state_(state)
{
    QApplication::setApplicationName(QStringLiteral("Tidewick 2002"));
    QApplication::setWindowIcon(AppIcon());
    // The program ends when the splash screen closes, and it is hidden for most of the game.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();

    windows_.SplashScreen = Create<SplashWindow>();
    windows_.AboutTK2K = Create<AboutWindow>();
    windows_.HelpBox = Create<HelpWindow>();
    windows_.OptionsForm = Create<OptionsWindow>();
    windows_.ConFriendly = Create<ConfigurationWindow>();
    windows_.TossAndChoose = Create<TossWindow>();
    windows_.FriendlyWatch = Create<MatchWindow>();
    windows_.WelcomeMenu = Create<MainMenuWindow>();
    windows_.TeamCredits = Create<CreditsWindow>();
    for (std::size_t screen = 0; screen < VenueScreenOrder.size(); ++screen) {
        windows_.Venues[screen] = Create<VenueWindow>(VenueScreenOrder[screen]);
    }
    windows_.VerifyQuit = Create<QuitWindow>();
    windows_.WormForm = Create<WormWindow>();
    windows_.RecForm = Create<RecordsWindow>();
    windows_.StatForm = Create<StatisticsWindow>();
    windows_.CommDispForm = Create<TickerWindow>();
}

// Windows go in the reverse order of their creation.
Application::~Application()
{
    while (!created_.empty()) {
        created_.pop_back();
    }
}

void Application::Start()
{
    BringToFront(windows_.SplashScreen);
}

}  // namespace tidewick
