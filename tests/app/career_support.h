#pragma once

// The careers window reached and a career started by keys, as a player would, for the tests of
// the careers' windows.

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/career/CareerWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/SplashWindow.h"
#include "core/career/CareerFile.h"
#include "shell_support.h"

namespace careertest {

inline std::filesystem::path CareerFolder(const shelltest::Game& game, const char* name)
{
    return tidewick::CareerFolderOf(game.folder.toStdString(), name);
}

inline QString Text(QWidget* window, const char* label)
{
    return shelltest::Find<QLabel>(window, label)->text();
}

// The splash screen, then Alt+E on the main menu.
inline void OpenCareers(tidewick::Windows& w)
{
    QVERIFY(QTest::qWaitForWindowActive(w.SplashScreen));
    shelltest::Key(w.SplashScreen, Qt::Key_G);
    QVERIFY(QTest::qWaitForWindowActive(w.WelcomeMenu));
    shelltest::Key(w.WelcomeMenu, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(w.CareerForm->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w.CareerForm));
    QVERIFY(!w.WelcomeMenu->isVisible());
}

// Alt and the button's letter, the button enabled to begin with.
inline void Press(QWidget* window, Qt::Key key, const char* button)
{
    QAbstractButton* pressed = shelltest::Button(window, button);
    QVERIFY2(pressed->isEnabled(), button);
    shelltest::Key(window, key, Qt::AltModifier);
    QTRY_VERIFY(!pressed->isDown());
}

// The side in the list's place `team` chosen in the box Alt+`key` goes to.
inline void ChooseSide(tidewick::Windows& w, Qt::Key key, const char* box, int team)
{
    shelltest::Key(w.CareerForm, key, Qt::AltModifier);
    auto* side = shelltest::Find<QComboBox>(w.CareerForm, box);
    QCOMPARE(QApplication::focusWidget(), side);
    shelltest::Key(w.CareerForm, Qt::Key_Home);
    for (int i = 0; i < team; ++i) {
        shelltest::Key(w.CareerForm, Qt::Key_Down);
    }
    QCOMPARE(side->currentIndex(), team);
}

// A career named "Ann" for one player's side, or two, from 2002, started by keys.
inline void StartAnn(tidewick::Windows& w, int side1, std::optional<int> side2 = std::nullopt)
{
    shelltest::Key(w.CareerForm, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), shelltest::Find<QLineEdit>(w.CareerForm, "CareerName"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
    if (side2) {
        shelltest::Key(w.CareerForm, Qt::Key_Y, Qt::AltModifier);
        shelltest::Key(w.CareerForm, Qt::Key_End);
        QCOMPARE(shelltest::Find<QComboBox>(w.CareerForm, "CareerPlayers")->currentText(),
                 QStringLiteral("Two"));
        ChooseSide(w, Qt::Key_2, "CareerSide2", *side2);
    }
    ChooseSide(w, Qt::Key_1, "CareerSide1", side1);
    Press(w.CareerForm, Qt::Key_S, "CareerStart");
}

}  // namespace careertest
