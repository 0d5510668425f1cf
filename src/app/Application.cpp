#include "app/Application.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "Version.h"
#include "app/base/AppState.h"
#include "app/base/SessionEnd.h"
#include "app/career/AlmanackWindow.h"
#include "app/career/CareerWindow.h"
#include "app/career/FameWindow.h"
#include "app/career/PlayerWindow.h"
#include "app/career/RankingsWindow.h"
#include "app/career/SelectionWindow.h"
#include "app/competition/CompetitionWindow.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/records/RecordsWindow.h"
#include "app/records/SideStatsWindow.h"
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
#include "app/sound/GroundSound.h"
#include "app/sound/InView.h"
#include "core/setup/FixedLists.h"
#include "core/sound/CueRules.h"
#include "gui/DialogSize.h"
#include "gui/ErrorBox.h"
#include "gui/GameWindow.h"
#include "gui/Text.h"
#include "gui/WindowPlacement.h"
#include "gui/access/Accessibility.h"
#include "gui/access/Announcer.h"
#include "gui/access/KeyMap.h"
#include "gui/guide/GuideWindow.h"
#include "gui/pictures/Pictures.h"

namespace tidewick {

namespace {

// Connects a window's request to the window that answers it, brought to the front.
template <typename Sender, typename Signal>
void Opens(Sender* sender, Signal request, QWidget* next)
{
    QObject::connect(sender, request, next, [next] { BringToFront(next); });
}

// The names of the sides the match header holds now, for the accessible names that speak of
// them.
SideNames SidesOf(const AppState& state)
{
    const auto name = [](const std::string& team, const char* unnamed) {
        return team.empty() ? QString::fromLatin1(unnamed) : QString::fromLatin1(team.c_str());
    };
    return {name(state.CurrentMatch.Header.FriendlyHomeTeamDisplayed, "Home Team"),
            name(state.CurrentMatch.Header.FriendlyAwayTeamDisplayed, "Away Team")};
}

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

// On Wayland no program places its own windows: the compositor places a window that names its
// parent with it and keeps it above that parent. Only the native windows are related, so the
// parent's locking during a ball does not lock the child.
void HangOff(QWidget* window, QWidget* parent)
{
    window->winId();
    parent->winId();
    window->windowHandle()->setTransientParent(parent->windowHandle());
}

}  // namespace

template <typename Window, typename... Args>
Window* Application::Create(Args&&... args)
{
    auto window = std::make_unique<Window>(std::forward<Args>(args)...);
    Window* created = window.get();
    created_.push_back(std::move(window));
    return created;
}

// The records are loaded before any window exists. The order of creation is the game's: the
// configuration window sets its selections as the fifth.
Application::Application(AppState& state, Prompter& prompter,
                         const std::function<void(QWidget* splash)>& splashCreated)
    : state_(state), prompter_(prompter), session_(state)
{
    QApplication::setApplicationName(QStringLiteral("Tidewick 2002"));
    QApplication::setApplicationVersion(ToQt(std::string(kVersion)));
    // Wayland compositors and task bars match the windows to the menu entry and its icon by this.
    QGuiApplication::setDesktopFileName(ToQt(std::string(kDesktopId)));
    // The program ends when the splash screen closes, and it is hidden for most of the game.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();

    std::error_code unknown;
    session_.Start(std::filesystem::current_path(unknown));

    AppState& s = state_;
    sound_ = std::make_unique<GroundSound>(s.Sound);
    windows_.SplashScreen = Create<SplashWindow>();
    if (splashCreated) {
        splashCreated(windows_.SplashScreen);
    }
    // Set once the splash screen may be on the screen: handing every size of the icon to the
    // window system need not hold up its first paint.
    QApplication::setWindowIcon(AppIcon());
    windows_.AboutTK2K = Create<AboutWindow>();
    windows_.HelpBox = Create<HelpWindow>();
    windows_.OptionsForm = Create<OptionsWindow>(s.GameOptions, s.Sound);
    windows_.ConFriendly = Create<ConfigurationWindow>(s.Friendly, s.CurrentMatch, s.Rng, s.Toss);
    windows_.TossAndChoose = Create<TossWindow>(s.CurrentMatch, s.Rng, s.Toss);
    windows_.FriendlyWatch =
        Create<MatchWindow>(s.CurrentMatch, s.Rng, s.GameOptions, s.StartupDir, session_, s.Ticker);
    windows_.WelcomeMenu = Create<MainMenuWindow>();
    windows_.TeamCredits = Create<CreditsWindow>();
    for (std::size_t screen = 0; screen < VenueScreenOrder.size(); ++screen) {
        windows_.Venues[screen] = Create<VenueWindow>(VenueScreenOrder[screen]);
    }
    windows_.VerifyQuit = Create<QuitWindow>();
    windows_.WormForm = Create<WormWindow>(s.CurrentMatch);
    windows_.RecForm = Create<RecordsWindow>(s.Records);
    windows_.StatForm = Create<StatisticsWindow>();
    windows_.SideStatForm = Create<SideStatsWindow>(s.StartupDir);
    windows_.CommDispForm = Create<TickerWindow>(s.CurrentMatch, s.Ticker, s.GameOptions);
    windows_.CompForm =
        Create<CompetitionWindow>(s.Competitions, *s.GameClock, s.CurrentMatch, s.Rng, s.Toss);
    windows_.CareerForm =
        Create<CareerWindow>(s.StartupDir, *s.GameClock, s.CurrentMatch, s.Rng, s.Toss);
    windows_.RankForm = Create<RankingsWindow>();
    windows_.AlmanackForm = Create<AlmanackWindow>();
    windows_.SelectForm = Create<SelectionWindow>();
    windows_.PlayerForm = Create<PlayerWindow>();
    windows_.FameForm = Create<FameWindow>();
    {
        auto guide = std::make_unique<GuideWindow>();
        windows_.Guide = guide.get();
        created_.push_back(std::move(guide));
    }
    for (const auto& window : created_) {
        // The ticker strip places itself over the match window.
        if (!(window->windowFlags() & Qt::FramelessWindowHint)) {
            WindowPlacement::Install(window.get());
            FitCaption(*window);
        }
    }
    InstallAccessibility(created_, [&state] { return SidesOf(state); });
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        HangOffTheirParents();
        for (const auto& window : created_) {
            if (window->isWindow() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
                EllipsizeCaptionInOwnTitleBar(*window);
            }
        }
    }

    ConnectShell();
    ConnectSetup();
    ConnectMatchPlay(*windows_.FriendlyWatch, *windows_.CommDispForm, *windows_.WormForm);
    ConnectMatchExits(*windows_.FriendlyWatch, *windows_.ConFriendly, *windows_.VerifyQuit,
                      windows_.CompForm, windows_.CareerForm);
    ConnectCompetition();
    ConnectCareer();
    ConnectQuit();
    ConnectSessionEnd();
    ConnectSound();
}

// Windows go in the reverse order of their creation.
Application::~Application()
{
    while (!created_.empty()) {
        created_.pop_back();
    }
}

// The windows that open from another and are read beside it.
void Application::HangOffTheirParents()
{
    Windows& w = windows_;
    HangOff(w.WormForm, w.FriendlyWatch);
    HangOff(w.VerifyQuit, w.FriendlyWatch);
    HangOff(w.TossAndChoose, w.ConFriendly);
    for (QWidget* fromMenu :
         {static_cast<QWidget*>(w.OptionsForm), static_cast<QWidget*>(w.AboutTK2K),
          static_cast<QWidget*>(w.HelpBox), static_cast<QWidget*>(w.RecForm),
          static_cast<QWidget*>(w.StatForm)}) {
        HangOff(fromMenu, w.WelcomeMenu);
    }
    HangOff(w.TeamCredits, w.AboutTK2K);
}

void Application::Start()
{
    BringToFront(windows_.SplashScreen);
    // Once the splash screen is up and the game waits for the player, well before a first ball.
    QTimer::singleShot(0, windows_.SplashScreen, [this] { PrepareSound(); });
}

void Application::PrepareSound()
{
    RunHandler(windows_.SplashScreen,
               [this] { state_.Sound = LoadSoundSettings(state_.StartupDir); });
    savedSound_ = state_.Sound;
    sound_->Prepare();
}

void Application::SaveSound(QWidget* window)
{
    if (state_.Sound == savedSound_) {
        return;
    }
    RunHandler(window, [this] {
        SaveSoundSettings(state_.StartupDir, state_.Sound);
        savedSound_ = state_.Sound;
    });
}

void Application::ConnectSound()
{
    Windows& w = windows_;
    ConnectMatchSound(*w.FriendlyWatch, *w.CommDispForm, *sound_, state_.CurrentMatch);
    QObject::connect(w.OptionsForm, &OptionsWindow::soundChanged, sound_.get(),
                     [this] { sound_->ApplySettings(); });
    QObject::connect(w.OptionsForm, &OptionsWindow::soundChosen, sound_.get(),
                     [this] { SaveSound(windows_.OptionsForm); });
    InstallEveryWindowKey(kMuteSound, sound_.get(), [this] {
        state_.Sound.SoundOn = !state_.Sound.SoundOn;
        sound_->ApplySettings();
        QWidget* window = QApplication::activeWindow();
        if (window != nullptr) {
            Announce(window, state_.Sound.SoundOn ? QStringLiteral("Sound on")
                                                  : QStringLiteral("Sound off"));
        }
        SaveSound(window);
    });
}

// The splash screen, the main menu and the windows that hang off it.
void Application::ConnectShell()
{
    Windows& w = windows_;
    Opens(w.SplashScreen, &SplashWindow::mainMenuRequested, w.WelcomeMenu);
    Opens(w.WelcomeMenu, &MainMenuWindow::friendlyRequested, w.ConFriendly);
    Opens(w.WelcomeMenu, &MainMenuWindow::optionsRequested, w.OptionsForm);
    Opens(w.WelcomeMenu, &MainMenuWindow::aboutRequested, w.AboutTK2K);
    Opens(w.WelcomeMenu, &MainMenuWindow::helpRequested, w.HelpBox);
    Opens(w.WelcomeMenu, &MainMenuWindow::recordsRequested, w.RecForm);
    Opens(w.WelcomeMenu, &MainMenuWindow::statisticsRequested, w.StatForm);
    // Whatever closes the splash screen, the game ends there and the records are saved.
    QObject::connect(w.SplashScreen, &SplashWindow::programEnding, w.SplashScreen,
                     [this, splash = w.SplashScreen] { session_.End(splash); });
    // A competition's match still in its window is left first, which the player may refuse.
    QObject::connect(w.WelcomeMenu, &MainMenuWindow::programEndRequested, w.SplashScreen, [&w] {
        if (w.FriendlyWatch->PlaysFixture() && !w.FriendlyWatch->close()) {
            return;
        }
        w.SplashScreen->close();
    });
    Opens(w.AboutTK2K, &AboutWindow::creditsRequested, w.TeamCredits);
    Opens(w.RecForm, &RecordsWindow::mainMenuRequested, w.WelcomeMenu);
    Opens(w.StatForm, &StatisticsWindow::mainMenuRequested, w.WelcomeMenu);
    QObject::connect(w.StatForm, &StatisticsWindow::sideRequested, w.SideStatForm,
                     [page = w.SideStatForm](int team) {
                         page->ShowSide(team);
                         BringToFront(page);
                     });
    Opens(w.SideStatForm, &SideStatsWindow::statisticsRequested, w.StatForm);
    QObject::connect(w.HelpBox, &HelpWindow::guideRequested, w.Guide,
                     [guide = w.Guide] { guide->Open(GuidePageOf(QString())); });
    for (const auto& window : created_) {
        if (window.get() != w.Guide) {
            InstallGuideKey(window.get(), w.Guide, GuidePageOf(window->objectName()));
        }
    }
}

// From the configuration, through the toss for a played match, to the venue and the match.
void Application::ConnectSetup()
{
    Windows& w = windows_;
    const auto showVenue = [this] {
        ShowVenueScreen(windows_, state_.CurrentMatch.Header.VenueDisplayed);
    };
    Opens(w.ConFriendly, &ConfigurationWindow::mainMenuRequested, w.WelcomeMenu);
    Opens(w.ConFriendly, &ConfigurationWindow::tossRequested, w.TossAndChoose);
    // A friendly is what the configuration starts, whatever the match window played last.
    for (auto request :
         {&ConfigurationWindow::tossRequested, &ConfigurationWindow::venueRequested}) {
        QObject::connect(w.ConFriendly, request, w.FriendlyWatch,
                         [match = w.FriendlyWatch] { match->PrepareMatch(FriendlyContext()); });
    }
    QObject::connect(w.ConFriendly, &ConfigurationWindow::venueRequested, w.ConFriendly, showVenue);
    QObject::connect(w.TossAndChoose, &TossWindow::matchStartRequested, w.TossAndChoose,
                     [&w, showVenue] {
                         w.ConFriendly->hide();
                         w.TossAndChoose->hide();
                         showVenue();
                     });
    for (VenueWindow* screen : w.Venues) {
        Opens(screen, &VenueWindow::matchRequested, w.FriendlyWatch);
    }
}

// A window that holds fixtures (the competition's, the career's) goes when the toss starts its
// match, shows the venue of a watched one, and hands the match window its matches with the
// owner they complete into; a kept match comes straight back to its window: the venue was seen
// when it began.
template <typename Holder>
void Application::ConnectFixtureHolder(Holder* holder, FixtureOwner& owner)
{
    QObject::connect(windows_.TossAndChoose, &TossWindow::matchStartRequested, holder, [holder] {
        if (holder->MatchOut()) {
            holder->hide();
        }
    });
    QObject::connect(holder, &Holder::venueRequested, holder, [this] {
        ShowVenueScreen(windows_, state_.CurrentMatch.Header.VenueDisplayed);
    });
    MatchWindow* match = windows_.FriendlyWatch;
    QObject::connect(
        holder, &Holder::matchRequested, match,
        [match, &owner](const MatchContext& context) { match->PrepareMatch(context, &owner); });
    QObject::connect(holder, &Holder::resumeRequested, match,
                     [match, &owner](const MatchContext& context, const MatchCheckpoint& kept) {
                         match->ResumeOnNextShow(context, kept, owner);
                         BringToFront(match);
                     });
}

// The competition's way to its matches goes through the toss and the venue screens as a
// friendly's does.
void Application::ConnectCompetition()
{
    Windows& w = windows_;
    Opens(w.WelcomeMenu, &MainMenuWindow::competitionRequested, w.CompForm);
    Opens(w.CompForm, &CompetitionWindow::mainMenuRequested, w.WelcomeMenu);
    Opens(w.CompForm, &CompetitionWindow::tossRequested, w.TossAndChoose);
    // The competition's matches complete into the competition the game keeps.
    ConnectFixtureHolder(w.CompForm, state_.Competitions);
}

// The careers window and the rankings it opens beside it.
void Application::ConnectCareer()
{
    Windows& w = windows_;
    Opens(w.WelcomeMenu, &MainMenuWindow::careerRequested, w.CareerForm);
    Opens(w.CareerForm, &CareerWindow::mainMenuRequested, w.WelcomeMenu);
    Opens(w.CareerForm, &CareerWindow::tossRequested, w.TossAndChoose);
    // The career's matches complete into the career, which holds their fixtures.
    ConnectFixtureHolder(w.CareerForm, *w.CareerForm);
    QObject::connect(w.CareerForm, &CareerWindow::rankingsRequested, w.RankForm,
                     [rankings = w.RankForm](const RankingsView& view) {
                         rankings->Show(view);
                         BringToFront(rankings);
                     });
    QObject::connect(w.CareerForm, &CareerWindow::almanackRequested, w.AlmanackForm,
                     [almanack = w.AlmanackForm](const AlmanackView& view) {
                         almanack->Show(view);
                         BringToFront(almanack);
                     });
    QObject::connect(w.CareerForm, &CareerWindow::selectionRequested, w.SelectForm,
                     [select = w.SelectForm](const SelectionView& view) {
                         select->Show(view);
                         BringToFront(select);
                     });
    QObject::connect(w.CareerForm, &CareerWindow::fameRequested, w.FameForm,
                     [fame = w.FameForm](const FameView& view) {
                         fame->Show(view);
                         BringToFront(fame);
                     });
    QObject::connect(w.SelectForm, &SelectionWindow::playerRequested, w.PlayerForm,
                     [player = w.PlayerForm](const PlayerPageView& view) {
                         player->Show(view);
                         BringToFront(player);
                     });
    QObject::connect(w.AlmanackForm, &AlmanackWindow::playerRequested, w.PlayerForm,
                     [player = w.PlayerForm](const PlayerPageView& view) {
                         player->Show(view);
                         BringToFront(player);
                     });
    QObject::connect(w.AlmanackForm, &AlmanackWindow::fameRequested, w.FameForm,
                     [fame = w.FameForm](const FameView& view) {
                         fame->Show(view);
                         BringToFront(fame);
                     });
    QObject::connect(w.SelectForm, &SelectionWindow::fivePicked, w.CareerForm,
                     &CareerWindow::SetPick);
}

// "&Yes" closes the windows in this order, each close running its window's own handler: the
// match updates the records and brings back the configuration, the configuration brings back
// the main menu, and the main menu ends the program, which happens once this sequence is over.
void Application::ConnectQuit()
{
    Windows& w = windows_;
    QObject::connect(w.VerifyQuit, &QuitWindow::quitConfirmed, w.VerifyQuit,
                     [this] { CloseEveryWindow(); });
}

void Application::CloseEveryWindow()
{
    Windows& w = windows_;
    // The player may choose to play on in a competition's match rather than leave it.
    if (!w.FriendlyWatch->close()) {
        w.VerifyQuit->close();
        return;
    }
    w.ConFriendly->close();
    w.WelcomeMenu->close();
    w.TossAndChoose->close();
    w.VerifyQuit->close();
    w.SplashScreen->close();
}

// A logout, a signal or the session manager ends the game as "&Yes" of the quit confirmation
// does, with no box to answer: the match in play competes for the records and they are saved.
// A quit of the event loop that came some other way ends it the same, unless it already ended.
void Application::ConnectSessionEnd()
{
    sessionEnd_ = std::make_unique<SessionEnd>();
    QObject::connect(sessionEnd_.get(), &SessionEnd::endRequested, sessionEnd_.get(),
                     [this] { EndUnattended(); });
    QObject::connect(sessionEnd_.get(), &SessionEnd::saveRequested, sessionEnd_.get(),
                     [this] { session_.SaveForSessionManager(); });
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     sessionEnd_.get(), [this] { EndUnattended(); });
}

namespace {

// Every box and dialog waiting for the player is answered as Escape would answer it; true when
// there was one.
bool DismissOpenQuestions()
{
    bool dismissed = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
            dismissed = true;
        }
    }
    return dismissed;
}

}  // namespace

void Application::EndUnattended()
{
    if (session_.Ended()) {
        return;
    }
    session_.BecomeUnattended();
    // A box up when the end comes holds its asker inside the box's own loop: the box goes, and
    // the end follows once the asker has had its answer and returned, so that what it was doing
    // (a save, the question whether to leave a match) ends as it would without the box.
    if (DismissOpenQuestions()) {
        QTimer::singleShot(0, sessionEnd_.get(), [this] { EndUnattended(); });
        return;
    }
    windows_.FriendlyWatch->EndUnattended();
    CloseEveryWindow();
}

void ConnectMatchPlay(MatchWindow& match, TickerWindow& ticker, WormWindow& worms)
{
    ticker.PlaceOver(&match);
    QObject::connect(&match, &MatchWindow::ballToPlay, &ticker, &TickerWindow::ShowBall);
    QObject::connect(&ticker, &TickerWindow::lockRequested, &match, &MatchWindow::SetLocked);
    QObject::connect(&match, &MatchWindow::playPaused, &ticker, &TickerWindow::SetPaused);
    QObject::connect(&ticker, &TickerWindow::outcomeFieldsVisibilityRequested, &match,
                     &MatchWindow::SetScoreboardFieldsVisible);
    QObject::connect(&match, &MatchWindow::wormsRequested, &worms, [&match, &worms] {
        // The worm window is meant to be read alongside the scoreboard.
        if (!worms.isVisible()) {
            WindowPlacement::Install(&worms)->BesideOnNextShow(&match);
        }
        BringToFront(&worms);
    });
    QObject::connect(&match, &MatchWindow::winChanceChartShown, &worms, &WormWindow::ShowWinChance);
    QObject::connect(&match, &MatchWindow::closed, &worms, &QWidget::close);
    LendButtonKeys(&worms, &match);
}

void ConnectMatchSound(MatchWindow& match, TickerWindow& ticker, GroundSound& sound,
                       const Match& played)
{
    QObject::connect(&ticker, &TickerWindow::phraseShown, &sound, [&match, &sound, &played] {
        if (match.isVisible() && !match.isMinimized()) {
            sound.PlayBall(SoundOfBall(FactsOfLastBall(played)));
        }
    });
    new InView(&match,
               [&sound, &played](bool inView) { sound.SetCrowd(inView, played.Attendance); });
}

void ConnectMatchExits(MatchWindow& match, ConfigurationWindow& configuration, QuitWindow& quit,
                       CompetitionWindow* competition, CareerWindow* career)
{
    // A competition's match goes back to the competition, a friendly to its configuration.
    Opens(&match, &MatchWindow::configurationRequested, &configuration);
    if (competition != nullptr || career != nullptr) {
        QObject::connect(&match, &MatchWindow::competitionRequested, &match,
                         [competition, career](FixtureClose close) {
                             if (competition != nullptr && competition->MatchOut()) {
                                 competition->MatchClosed(close);
                                 BringToFront(competition);
                             } else if (career != nullptr && career->MatchOut()) {
                                 career->MatchClosed(close);
                                 BringToFront(career);
                             }
                         });
    }
    // The match waits while "Quit?" is asked, and goes on when it is answered "&No".
    QObject::connect(&match, &MatchWindow::quitRequested, &match,
                     [&match] { match.HoldPlay(true); });
    Opens(&match, &MatchWindow::quitRequested, &quit);
    QObject::connect(&quit, &QuitWindow::dismissed, &match, [&match] { match.HoldPlay(false); });
}

void ShowVenueScreen(const Windows& windows, const std::string& venueDisplayed)
{
    const std::optional<int> venue = VenueIndexOfShortName(venueDisplayed);
    if (!venue) {
        return;
    }
    for (VenueWindow* screen : windows.Venues) {
        if (screen->VenueListIndex() == *venue) {
            BringToFront(screen);
            return;
        }
    }
}

namespace {

// Each label's text is laid out and its glyphs drawn once, off the screen, in the time the window
// manager takes to map the window, which would otherwise go idle before the first paint does the
// same work. Only the labels are painted here, so the window sees no paint of its own.
void PrepareText(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            QImage scratch(label->size(), QImage::Format_ARGB32_Premultiplied);
            label->render(&scratch);
        }
    }
}

}  // namespace

void PaintBeforeTheRest(QWidget* window)
{
    constexpr int kLongestWaitMs = 1000;
    QEventLoop loop;
    FirstPaintWait wait(loop);
    window->installEventFilter(&wait);
    QTimer::singleShot(kLongestWaitMs, &loop, &QEventLoop::quit);
    window->show();
    PrepareText(window);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    window->removeEventFilter(&wait);
}

}  // namespace tidewick
