#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "app/Windows.h"

namespace tidewick {

struct AppState;

// The whole game: every window, created once in a fixed order and kept until the end. The splash
// screen is created first, taking the start-up directory and loading the records.
class Application {
public:
    explicit Application(AppState& state);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Shows the splash screen; the game then waits for the player.
    void Start();

    Windows& Registry() { return windows_; }

private:
    template <typename Window, typename... Args>
    Window* Create(Args... args);

    AppState& state_;
    Windows windows_;
    std::vector<std::unique_ptr<QWidget>> created_;
};

}  // namespace tidewick
