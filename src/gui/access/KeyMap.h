#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <span>

class QObject;
class QWidget;

namespace tidewick {

// One key of the game's own, beyond the accelerators its captions underline: the window it works
// in and what it does there, a button's objectName or an action the window answers itself.
struct GameKey {
    const char* window;  // the window's objectName, or kEveryWindow
    const char* target;  // a button's objectName, or one of the actions below
    const char* keys;    // as QKeySequence reads it
};

// The actions that are no button of the window.
inline constexpr const char* kReadScore = "ReadScore";

// A key that works wherever the game has the keyboard, whatever window, and what it does.
inline constexpr const char* kEveryWindow = "*";
inline constexpr const char* kMuteSound = "MuteSound";

// Every key of the game, in one table, so that no two clash. Kept free for what other parts of
// the game bind: F1 in every window, Alt+A in the match window.
std::span<const GameKey> GameKeys();

// The key of an action or button of a window; empty when it has none.
QKeySequence KeyOf(const char* window, const char* target);

// Gives every button of the window that has a key in the table its key, without auto-repeat, so
// that a held key presses once, and names the key in the button's tooltip. A key does what a
// click does: nothing while the button or its window is disabled. The focus does not move.
void InstallButtonKeys(QWidget* window);

// A window read beside another (the worm charts beside the match) must not take the other's keys
// away while it has the keyboard: the owner's buttons answer their accelerators and their keys
// from the table in `window` too, except those of the window's own buttons, which stay its own;
// so do the owner's actions that are no button, found as a QAction named for the action.
void LendButtonKeys(QWidget* window, QWidget* owner);

// Runs `action` at every press (not a held key's repeats) of the key of an every-window action,
// in any of the program's windows: a disabled one, such as the match window while a ball plays,
// and one under a message box included, where a shortcut would not fire. As long as `owner`
// lives.
void InstallEveryWindowKey(const char* target, QObject* owner, std::function<void()> action);

}  // namespace tidewick
