// How long one press of "&Next Ball" keeps the player waiting: from the click, through the
// engine, the redrawn scoreboard and the ticker's show and activation, to the strip being up.
// Run on the offscreen platform unless a display is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMetaMethod>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include "app/Application.h"
#include "app/GameSession.h"
#include "app/base/AppState.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "core/common/Random.h"
#include "friendly_header.h"
#include "gui/pictures/Pictures.h"

namespace {

// England against Australia with the game's own squads, as the configuration leaves it.
struct MatchWindows {
    MatchWindows()
    {
        bench::SetEnglandAustralia(state);
        state.CurrentMatch.PlayerCount = 0;

        watch = std::make_unique<tidewick::MatchWindow>(state.CurrentMatch, state.Rng,
                                                        state.GameOptions, state.StartupDir,
                                                        session, state.Ticker);
        worm = std::make_unique<tidewick::WormWindow>(state.CurrentMatch);
        ticker = std::make_unique<tidewick::TickerWindow>(state.CurrentMatch, state.Ticker,
                                                          state.GameOptions);
        tidewick::ConnectMatchPlay(*watch, *ticker, *worm);
        watch->show();
        QCoreApplication::processEvents();
        nextBall = watch->findChild<QPushButton*>(QStringLiteral("NextBall"));
        timer1 = ticker->findChild<QTimer*>(QStringLiteral("Timer1"));
        timer2 = ticker->findChild<QTimer*>(QStringLiteral("Timer2"));
    }

    // Plays the ball out at once, and starts a new match when this one is decided.
    void Settle()
    {
        QMetaMethod::fromSignal(&QTimer::timeout).invoke(timer1, Qt::DirectConnection);
        QMetaMethod::fromSignal(&QTimer::timeout).invoke(timer2, Qt::DirectConnection);
        QCoreApplication::processEvents();
        clock.Advance(7);
        if (!nextBall->isEnabled()) {
            watch->hide();
            watch->show();
            QCoreApplication::processEvents();
        }
    }

    tidewick::ScriptedClock clock{36000000};
    tidewick::AppState state{clock};
    tidewick::GameSession session{state};
    std::unique_ptr<tidewick::MatchWindow> watch;
    std::unique_ptr<tidewick::WormWindow> worm;
    std::unique_ptr<tidewick::TickerWindow> ticker;
    QPushButton* nextBall = nullptr;
    QTimer* timer1 = nullptr;
    QTimer* timer2 = nullptr;
};

// Click to strip shown.
void BM_NextBallPress(benchmark::State& state)
{
    MatchWindows game;
    for (auto _ : state) {
        game.nextBall->click();
        benchmark::DoNotOptimize(game.ticker->isVisible());
        state.PauseTiming();
        game.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NextBallPress)->Unit(benchmark::kMicrosecond);

// The same, and the repaint of both windows that follows.
void BM_NextBallPressAndPaint(benchmark::State& state)
{
    MatchWindows game;
    for (auto _ : state) {
        game.nextBall->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        game.Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NextBallPressAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    tidewick::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
