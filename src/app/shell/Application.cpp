#include "shell/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>

#include "Version.h"
#include "access/Accessibility.h"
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
#include "shell/DialogSize.h"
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
#include "shell/WindowPlacement.h"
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
Application::Application(AppState& state, const std::function<void(QWidget* splash)>& splashCreated)
    : state_(state)
{
    QApplication::setApplicationName(QStringLiteral("Tidewick 2002"));
    QApplication::setApplicationVersion(ToQt(std::string(kVersion)));
    // Wayland compositors and task bars match the windows to the menu entry and its icon by this.
    QGuiApplication::setDesktopFileName(ToQt(std::string(kDesktopId)));
    // The program ends when the splash screen closes, and it is hidden for most of the game.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();

    windows_.SplashScreen = Create<TSplashScreen>();
    if (splashCreated) {
        splashCreated(windows_.SplashScreen);
    }
    // Set once the splash screen may be on the screen: handing every size of the icon to the
    // window system need not hold up its first paint.
    QApplication::setWindowIcon(AppIcon());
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
    for (const auto& window : created_) {
        // The ticker strip places itself over the match window.
        if (!(window->windowFlags() & Qt::FramelessWindowHint)) {
            WindowPlacement::Install(window.get());
            FitCaption(*window);
        }
    }
    InstallAccessibility(created_, state_);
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

namespace {

// Ends the wait at the window's first paint, and refuses its closing while the other windows do
// not exist yet.
class FirstPaintWait : public QObject {
public:
    explicit FirstPaintWait(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Paint && !painted_) {
            // The loop ends once this paint has been handled and put on the screen, after
            // whatever else the paint set off (two turns of the loop, as zero timers fire in
            // the order they were started).
            painted_ = true;
            QTimer::singleShot(0, &loop_,
                               [this] { QTimer::singleShot(0, &loop_, &QEventLoop::quit); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
    bool painted_ = false;
};

}  // namespace

void PaintBeforeTheRest(QWidget* window)
{
    constexpr int kLongestWaitMs = 1000;
    QEventLoop loop;
    FirstPaintWait wait(loop);
    window->installEventFilter(&wait);
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    window->show();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window->removeEventFilter(&wait);
}

}  // namespace tidewick
