#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "app/GameSession.h"
#include "app/Windows.h"
#include "core/setup/SoundSettings.h"
#include "gui/Prompter.h"

namespace tidewick {

struct AppState;
class FixtureOwner;
struct Match;
class GroundSound;
class SessionEnd;

// The whole game: every window, created once in a fixed order and kept until the end, and every
// way from one window to the next. The game's session takes the start-up directory and loads the
// records before the first window is created, and saves them when the game ends.
class Application {
public:
    // `splashCreated`, when given, runs as soon as the splash screen exists, before any other
    // window is created (the game paints it there, see PaintBeforeTheRest). Every question the
    // game's windows ask the player goes to `prompter` while the game lasts.
    Application(AppState& state, Prompter& prompter,
                const std::function<void(QWidget* splash)>& splashCreated = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the splash screen; the game then waits for the player.
    void Start();

    Windows& Registry() { return windows_; }

    // Ends the game without a box to answer, as a logout or SIGTERM does (see SessionEnd).
    void EndUnattended();

private:
    template <typename Window, typename... Args>
    Window* Create(Args&&... args);
    void ConnectShell();
    void ConnectSetup();
    void ConnectQuit();
    void ConnectSessionEnd();
    void CloseEveryWindow();
    template <typename Holder>
    void ConnectFixtureHolder(Holder* holder, FixtureOwner& owner);
    void ConnectCompetition();
    void ConnectCareer();
    void HangOffTheirParents();
    void ConnectSound();
    void PrepareSound();
    void SaveSound(QWidget* window);

    AppState& state_;
    PrompterInstalled prompter_;
    GameSession session_;
    Windows windows_;
    std::vector<std::unique_ptr<QWidget>> created_;
    std::unique_ptr<SessionEnd> sessionEnd_;
    std::unique_ptr<GroundSound> sound_;
    // What sound.cfg holds, so that closing the options unchanged writes nothing.
    SoundSettings savedSound_;
};

// The match window and the two that play along with it: each ball is played out on the ticker
// strip over the match window, which it locks meanwhile, and the worms open beside it.
void ConnectMatchPlay(MatchWindow& match, TickerWindow& ticker, WormWindow& worms);

// The ground's sound for the match in the match window: each ball's cue as the ticker's phrase
// tells it, and the murmur while the window is in view. A minimised window makes no sound.
void ConnectMatchSound(MatchWindow& match, TickerWindow& ticker, GroundSound& sound,
                       const Match& played);

// The match window's ways out: back to the configuration, or to the quit confirmation.
// With a competition or careers window, their matches go back to them instead of to the
// configuration.
void ConnectMatchExits(MatchWindow& match, ConfigurationWindow& configuration, QuitWindow& quit,
                       CompetitionWindow* competition = nullptr, CareerWindow* career = nullptr);

// Shows the screen whose venue's short name equals `venueDisplayed` exactly, case and spaces
// included, and nothing when none does.
void ShowVenueScreen(const Windows& windows, const std::string& venueDisplayed);

// Shows `window` and lets the window system paint it, holding back the player's keys and clicks:
// they reach the windows once every window exists. A close from the window manager meanwhile is
// refused for the same reason. Gives up waiting after a second.
void PaintBeforeTheRest(QWidget* window);

}  // namespace tidewick
