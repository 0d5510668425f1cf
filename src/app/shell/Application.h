#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "shell/Windows.h"

namespace tidewick {

struct AppState;

// The whole game: every window, created once in a fixed order and kept until the end. The splash
// screen is created first, taking the start-up directory and loading the records.
class Application {
public:
    // `splashCreated`, when given, runs as soon as the splash screen exists, before any other
    // window is created (the game paints it there, see PaintBeforeTheRest).
    explicit Application(AppState& state,
                         const std::function<void(QWidget* splash)>& splashCreated = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the splash screen; the game then waits for the player.
    void Start();

    Windows& Registry() { return windows_; }

private:
    template <typename Window>
    Window* Create();

    AppState& state_;
    Windows windows_;
    std::vector<std::unique_ptr<QWidget>> created_;
};

// Shows `window` and lets the window system paint it, holding back the player's keys and clicks:
// they reach the windows once every window exists. A close from the window manager meanwhile is
// refused for the same reason. Gives up waiting after a second.
void PaintBeforeTheRest(QWidget* window);

}  // namespace tidewick
