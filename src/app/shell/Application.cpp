#include "shell/Application.h"

#include <QApplication>

#include "Version.h"
#include "display/Commentary.h"
#include "display/WormChart.h"
#include "records/Records.h"
#include "records/Stats.h"
#include "setup/CFriendly.h"
#include "setup/CoinToss.h"
#include "shell/AboutTK.h"
#include "shell/AppState.h"
#include "shell/Barbados.h"
#include "shell/Blackpool.h"
#include "shell/CheckQuit.h"
#include "shell/Cleethorpes.h"
#include "shell/Credits.h"
#include "shell/Filey.h"
#include "shell/Mablethorpe.h"
#include "shell/MainMenu.h"
#include "shell/Majorca.h"
#include "shell/Scarborough.h"
#include "shell/Skegness.h"
#include "shell/Splash.h"
#include "shell/Swanage.h"
#include "shell/Sydney.h"
#include "shell/TKHelp.h"
#include "shell/TKOptions.h"
#include "shell/Tenerife.h"
#include "shell/Text.h"
#include "shell/Yarmouth.h"
#include "ui/FriendlyInGame.h"
#include "ui/Pictures.h"

namespace tidewick {

template <typename Window>
Window* Application::Create()
{
    auto window = std::make_unique<Window>(state_, windows_);
    Window* created = window.get();
    created_.push_back(std::move(window));
    return created;
}

// The order of creation is the game's: the splash screen loads the records before any other
// window exists, and the configuration window sets its selections as the fifth.
Application::Application(AppState& state) : state_(state)
{
    QApplication::setApplicationName(QStringLiteral("Tidewick 2002"));
    QApplication::setApplicationVersion(ToQt(std::string(kVersion)));
    // Wayland compositors and task bars match the windows to the menu entry and its icon by this.
    QGuiApplication::setDesktopFileName(ToQt(std::string(kDesktopId)));
    QApplication::setWindowIcon(AppIcon());
    // The program ends when the splash screen closes, and it is hidden for most of the game.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();

    windows_.SplashScreen = Create<TSplashScreen>();
    windows_.AboutTK2K = Create<TAboutTK2K>();
    windows_.HelpBox = Create<THelpBox>();
    windows_.OptionsForm = Create<TOptionsForm>();
    windows_.ConFriendly = Create<TConFriendly>();
    windows_.TossAndChoose = Create<TTossAndChoose>();
    windows_.FriendlyWatch = Create<TFriendlyWatch>();
    windows_.WelcomeMenu = Create<TWelcomeMenu>();
    windows_.TeamCredits = Create<TTeamCredits>();
    windows_.Venues[0] = Create<TCleethorpesForm>();
    windows_.Venues[1] = Create<TBlackpoolForm>();
    windows_.Venues[2] = Create<TFileyForm>();
    windows_.Venues[3] = Create<TYarmouthForm>();
    windows_.Venues[4] = Create<TMablethorpeForm>();
    windows_.Venues[5] = Create<TSkegnessForm>();
    windows_.Venues[6] = Create<TScarboroughForm>();
    windows_.Venues[7] = Create<TSwanageForm>();
    windows_.Venues[8] = Create<TSydneyForm>();
    windows_.Venues[9] = Create<TMajorcaForm>();
    windows_.Venues[10] = Create<TTenerifeForm>();
    windows_.Venues[11] = Create<TBarbadosForm>();
    windows_.VerifyQuit = Create<TVerifyQuit>();
    windows_.WormForm = Create<TWormForm>();
    windows_.RecForm = Create<TRecForm>();
    windows_.StatForm = Create<TStatForm>();
    windows_.CommDispForm = Create<TCommDispForm>();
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
