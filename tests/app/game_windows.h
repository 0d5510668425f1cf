#pragma once

// The game's windows found as a player's tools find them, by their names, and the way from the
// splash screen to a watched match.

#include <QtTest>

#include <QApplication>
#include <QComboBox>

#include <vector>

#include "shell_support.h"

namespace windowstest {

inline QWidget* GameWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    // The commentary strip stands inside the match window.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* part = window->findChild<QWidget*>(QString::fromLatin1(name))) {
            return part;
        }
    }
    qWarning("no window %s", name);
    return nullptr;
}

// Every window, in the order the game creates them.
inline std::vector<QWidget*> AllWindows()
{
    std::vector<QWidget*> all;
    for (const char* name : {"SplashScreen", "AboutTK2K",       "HelpBox",       "OptionsForm",
                             "ConFriendly",  "TossAndChoose",   "FriendlyWatch", "WelcomeMenu",
                             "TeamCredits",  "CleethorpesForm", "BlackpoolForm", "FileyForm",
                             "YarmouthForm", "MablethorpeForm", "SkegnessForm",  "ScarboroughForm",
                             "SwanageForm",  "SydneyForm",      "MajorcaForm",   "TenerifeForm",
                             "BarbadosForm", "VerifyQuit",      "WormForm",      "RecForm",
                             "StatForm",     "SideStatForm",    "CommDispForm",  "CompForm",
                             "Guide"}) {
        all.push_back(GameWindow(name));
    }
    return all;
}

// From wherever the player is before the configuration to the first ball of a watched match
// between two sides (team list indexes).
inline void StartWatchedMatch(int home, int away)
{
    using namespace shelltest;
    QWidget* splash = GameWindow("SplashScreen");
    QWidget* configuration = GameWindow("ConFriendly");
    if (splash->isVisible()) {
        Key(splash, Qt::Key_G);
        QVERIFY(QTest::qWaitForWindowActive(GameWindow("WelcomeMenu")));
        Key(GameWindow("WelcomeMenu"), Qt::Key_F, Qt::AltModifier);
    }
    QTRY_VERIFY(configuration->isVisible());
    Activate(configuration);
    Pick(Find<QComboBox>(configuration, "FriendlyHomeTeam"), home);
    Pick(Find<QComboBox>(configuration, "FriendlyAwayTeam"), away);
    Click(configuration, "NoPlayer");
    Key(configuration, Qt::Key_P, Qt::AltModifier);
    QWidget* venue = nullptr;
    QTRY_VERIFY((venue = QApplication::activeWindow()) != nullptr &&
                venue->objectName().endsWith(QLatin1String("Form")));
    Key(venue, Qt::Key_Space);
    QTRY_VERIFY(GameWindow("FriendlyWatch")->isVisible());
}

}  // namespace windowstest
