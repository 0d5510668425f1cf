#pragma once

class QWidget;

namespace tidewick {

// For measuring start-up, and nothing else: when the environment variable
// TIDEWICK_STARTUP_PROBE holds the launch time in nanoseconds since the epoch (`date +%s%N`),
// the game writes the milliseconds from then to the splash screen's first paint on stderr, and
// quits as soon as its main event loop runs (every window exists by then, so the peak memory of
// such a run is the start-up's), leaving the records file alone. With TIDEWICK_STARTUP_PROBE_EXIT
// set as well, it ends the moment it has written the time, so that a profiler sees only the work
// before the first paint. Without the variables neither function does anything.

// Before the splash screen is first shown.
void InstallStartupProbe(QWidget* splash);

// Right before the main event loop.
void EndStartupProbeInMainLoop();

}  // namespace tidewick
