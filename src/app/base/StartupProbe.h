#pragma once

class QWidget;

namespace tidewick {

// For measuring start-up, and nothing else: when the environment variable
// TIDEWICK_STARTUP_PROBE holds the launch time in nanoseconds since the epoch (`date +%s%N`),
// the game writes the milliseconds from then to the splash screen's first paint on stderr and
// quits at once, leaving the records file alone. Without the variable it does nothing.
void InstallStartupProbe(QWidget* splash);

}  // namespace tidewick
