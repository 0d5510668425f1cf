#pragma once

// What the match window's tests share: a scratch start-up folder with small squad files, a game
// state on a scripted clock, the match's windows, and the scripted answers to what they ask.

#include <QMetaMethod>
#include <QtTest>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "app/Application.h"
#include "app/GameSession.h"
#include "app/base/AppState.h"
#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "core/common/Random.h"
#include "gui/pictures/Pictures.h"
#include "support/ScriptedPrompter.h"

namespace matchtest {

struct SquadLines {
    QStringList fullNames;
    QStringList shortNames;
    QStringList batting;
    QStringList bowling;
    QString textColour;
    QString backColour;
};

// Every batsman is rated 0, so no ball depends on a draw: a bowler rated 0 gives one run a ball
// and a bowler rated 100 takes a wicket with every ball. England's opener has a short name long
// enough that most phrases about him are wider than the ticker.
inline SquadLines England()
{
    return {{"Alan Ashworth", "Brian Bentley", "Colin Cartwright", "Derek Dawson", "Eric Ellison"},
            {"Featherstonehaugh-Cholmondeley-Marjoribanks", "Bentley", "Cartwright", "Dawson",
             "Ellison"},
            {"0", "0", "0", "0", "0"},
            {"0", "0", "0", "0", "0"},
            "clWhite",
            "clNavy"};
}

inline SquadLines Australia()
{
    return {{"Adam Archer", "Ben Baxter", "Carl Crowe", "Dean Doyle", "Evan Eyre"},
            {"Archer", "Baxter", "Crowe", "Doyle", "Eyre"},
            {"0", "0", "0", "0", "0"},
            {"0", "0", "0", "100", "0"},
            "65535",
            "$008000"};
}

inline void WriteSquad(const QString& path, const SquadLines& squad)
{
    QStringList lines;
    lines << squad.fullNames << squad.shortNames << squad.batting << squad.bowling
          << squad.textColour << squad.backColour;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

// Ten o'clock and twelve milliseconds: every reseed gives the same draws, and with them a
// fielder other than 0 and a first kind draw of 1, so every wicket is bowled.
inline constexpr std::uint32_t kClockMs = 36000012;

// A game with both squads in a scratch start-up folder and the match header the configuration
// would have written for England against Australia at Great Yarmouth, England batting first.
struct Game {
    Game()
    {
        state.StartupDir = folder.path().toStdString();
        WriteSquad(folder.filePath(QStringLiteral("England.txt")), England());
        WriteSquad(folder.filePath(QStringLiteral("Australia.txt")), Australia());
        tidewick::MatchHeader& header = state.CurrentMatch.Header;
        header.FriendlyHomeTeamDisplayed = "England";
        header.FriendlyAwayTeamDisplayed = "Australia";
        header.MatchTeams = "England vs Australia";
        header.WeatherDisplayed = "Sunny";
        header.VenueDisplayed = "Gt Yarmouth";
        header.DateDisplayed = "14 March";
        header.TempDisplayed = "15C (59F)";
        header.Batbowl = "bat";
        header.TemperatureC = 15;
        header.TemperatureF = 59;
        state.CurrentMatch.PlayerCount = 1;
        // Long phases, so that only the test moves the ticker on unless it waits on purpose.
        state.GameOptions.CommentarySpeed = 30;

        watch = std::make_unique<tidewick::MatchWindow>(
            state.CurrentMatch, state.Rng, state.GameOptions, state.StartupDir, session,
            state.Ticker);
        worm = std::make_unique<tidewick::WormWindow>(state.CurrentMatch);
        ticker = std::make_unique<tidewick::TickerWindow>(state.CurrentMatch, state.Ticker,
                                                          state.GameOptions);
        tidewick::ConnectMatchPlay(*watch, *ticker, *worm);
    }

    template <typename T = QLineEdit>
    T* Find(const char* name) const
    {
        for (QWidget* window :
             {static_cast<QWidget*>(watch.get()), static_cast<QWidget*>(ticker.get()),
              static_cast<QWidget*>(worm.get())}) {
            if (window->objectName() == QLatin1String(name)) {
                if (auto* self = qobject_cast<T*>(window)) {
                    return self;
                }
            }
            if (T* child = window->findChild<T*>(QString::fromLatin1(name))) {
                return child;
            }
        }
        return nullptr;
    }

    QString Text(const char* field) const
    {
        QLineEdit* edit = Find(field);
        return edit != nullptr ? edit->text() : QStringLiteral("<no field %1>").arg(field);
    }

    QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }
    QTimer* Timer(const char* name) const
    {
        return ticker->findChild<QTimer*>(QString::fromLatin1(name));
    }

    // First made and last gone: a window may ask something as it closes.
    tidewick::testing::ScriptedPrompter prompts;
    QTemporaryDir folder;
    tidewick::ScriptedClock clock{kClockMs};
    tidewick::AppState state{clock};
    tidewick::GameSession session{state};
    std::unique_ptr<tidewick::MatchWindow> watch;
    std::unique_ptr<tidewick::WormWindow> worm;
    std::unique_ptr<tidewick::TickerWindow> ticker;
};

// Ends a phase as its timer's tick would, without waiting for it.
inline void Tick(QTimer* timer)
{
    QVERIFY(timer->isActive());
    QVERIFY(QMetaMethod::fromSignal(&QTimer::timeout).invoke(timer, Qt::DirectConnection));
}

}  // namespace matchtest
