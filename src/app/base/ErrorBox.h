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

}  // namespace tidewick
