#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tidewick {

// The general error box: application title, critical icon, OK, the message with its full stop.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs one event handler. An Error it raises ends the handler at the failing step (what was done
// stays done), is shown in the error box, and the program carries on.
void RunHandler(QWidget* parent, const std::function<void()>& handler);

// Runs `save` until it succeeds or the player lets it go: each failure shows its Error in the
// error box with "&Retry" and "Cancel", so a player who frees some space or mends a folder can
// try again before anything is lost.
void SaveWithRetry(QWidget* parent, const std::function<void()>& save);

// Runs a handler whose last step saves a file. When that save fails (`unsaved` says so
// afterwards) its Error, which names the file, is shown with "&Retry" as SaveWithRetry shows it,
// and each Retry runs `saveAgain` alone, never the handler's other steps a second time. Any other
// Error is shown as RunHandler shows it.
void RunSavingHandler(QWidget* parent, const std::function<void()>& handler,
                      const std::function<bool()>& unsaved, const std::function<void()>& saveAgain);

}  // namespace tidewick
