#include "app/base/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Once the paint has reached the screen.
            QTimer::singleShot(0, this, [this] { Report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Report() const
    {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        std::fprintf(stderr, "first paint after %.1f ms\n",
                     static_cast<double>(now - launchNs_) / 1e6);
        QCoreApplication::exit(0);
    }

    long long launchNs_;
    bool reported_ = false;
};

}  // namespace

void InstallStartupProbe(QWidget* splash)
{
    const char* launch = std::getenv("TIDEWICK_STARTUP_PROBE");
    if (launch == nullptr) {
        return;
    }
    splash->installEventFilter(new FirstPaintProbe(splash, std::atoll(launch)));
}

}  // namespace tidewick
