// How long the first match window of a run takes to open: from show() to its first paint, with
// the match started on the way. "plain" opens it as a game without sound would; "sound" first
// starts the ground's sound (its thread opening the device at that very moment, the worst case)
// and connects it as the game does. bench/match-open.sh runs both, with and without a sound
// server, in fresh processes.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Application.h"
#include "app/GameSession.h"
#include "app/base/AppState.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/sound/GroundSound.h"
#include "core/common/Random.h"
#include "friendly_header.h"
#include "gui/pictures/Pictures.h"

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QElapsedTimer& since) : since_(since) {}
    double Ms() const { return ms_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && ms_ < 0) {
            ms_ = static_cast<double>(since_.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer& since_;
    double ms_ = -1;
};

}  // namespace

int main(int argc, char** argv)
{
    const bool withSound = argc > 1 && std::strcmp(argv[1], "sound") == 0;
    QApplication app(argc, argv);
    tidewick::InstallFontSubstitutions();
    tidewick::ScriptedClock clock{36000000};
    tidewick::AppState state{clock};
    bench::SetEnglandAustralia(state);
    tidewick::GameSession session{state};
    tidewick::MatchWindow watch(state.CurrentMatch, state.Rng, state.GameOptions, state.StartupDir,
                                session, state.Ticker);
    tidewick::WormWindow worm(state.CurrentMatch);
    tidewick::TickerWindow ticker(state.CurrentMatch, state.Ticker, state.GameOptions);
    tidewick::ConnectMatchPlay(watch, ticker, worm);
    std::unique_ptr<tidewick::GroundSound> sound;
    if (withSound) {
        sound = std::make_unique<tidewick::GroundSound>(state.Sound);
        tidewick::ConnectMatchSound(watch, ticker, *sound, state.CurrentMatch);
        sound->Prepare();
    }
    QElapsedTimer since;
    FirstPaint paint(since);
    watch.installEventFilter(&paint);
    since.start();
    watch.show();
    QApplication::exec();
    std::printf("first match window %.2f ms\n", paint.Ms());
    return 0;
}
