#include "app/base/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tidewick {

namespace {

class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget* splash, long long launchNs) : QObject(splash), launchNs_(launchNs) {}

    void MainLoopRuns()
    {
        mainLoop_ = true;
        QuitWhenDone();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Once the paint has reached the screen.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report()
    {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        std::fprintf(stderr, "first paint after %.1f ms\n",
                     static_cast<double>(now - launchNs_) / 1e6);
        if (std::getenv("TIDEWICK_STARTUP_PROBE_EXIT") != nullptr) {
            // A profiler then sees only the work up to the first paint (bench/startup-profile.sh).
            std::fflush(stderr);
            std::_Exit(0);
        }
        reported_ = true;
        QuitWhenDone();
    }

    // An exit asked for before the main loop runs would be lost.
    void QuitWhenDone() const
    {
        if (reported_ && mainLoop_) {
            QCoreApplication::exit(0);
        }
    }

    long long launchNs_;
    bool painted_ = false;
    bool reported_ = false;
    bool mainLoop_ = false;
};

QPointer<FirstPaintProbe>& Probe()
{
    static QPointer<FirstPaintProbe> probe;
    return probe;
}

}  // namespace

void InstallStartupProbe(QWidget* splash)
{
    const char* launch = std::getenv("TIDEWICK_STARTUP_PROBE");
    if (launch == nullptr) {
        return;
    }
    Probe() = new FirstPaintProbe(splash, std::atoll(launch));
    splash->installEventFilter(Probe());
}

void EndStartupProbeInMainLoop()
{
    if (Probe() != nullptr) {
        // A zero timer fires only once the main loop is running.
        QTimer::singleShot(0, Probe(), [] {
            if (Probe() != nullptr) {
                Probe()->MainLoopRuns();
            }
        });
    }
}

}  // namespace tidewick
