#pragma once

// A round trip through the window manager: a harmless state is added to the window and taken
// away again, through the manager, and each change is awaited as the X server shows it. The
// manager handles its requests in order, so once it has answered this one it has answered
// everything asked of it before (a close, a move, a resize); QGuiApplication::sync() then has
// the program take in what the X server sent it meanwhile. What a test then sees is the state
// after those events, however busy the machine, with no clock deciding.

#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest>

namespace tidewick::testing {

inline bool WindowManagerStateHas(QWidget* window, const QString& state)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_STATE")});
    return xprop.waitForFinished(-1) && xprop.exitCode() == 0 &&
           QString::fromLatin1(xprop.readAllStandardOutput()).contains(state);
}

inline bool WindowManagerCaughtUp(QWidget* window, int timeoutMs)
{
    const QString id = QString::number(window->winId());
    const QString above = QStringLiteral("_NET_WM_STATE_ABOVE");
    for (const bool add : {true, false}) {
        if (QProcess::execute(
                QStringLiteral("wmctrl"),
                {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"),
                 add ? QStringLiteral("add,above") : QStringLiteral("remove,above")}) != 0) {
            return false;
        }
        if (!QTest::qWaitFor([&] { return WindowManagerStateHas(window, above) == add; },
                             timeoutMs)) {
            return false;
        }
    }
    QGuiApplication::sync();
    return true;
}

}  // namespace tidewick::testing
