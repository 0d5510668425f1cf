/*
 * Keeps the game's keys in one table and turns its rows into working keys in three ways: shortcuts
 * on a window's own buttons, shortcuts in a second window that press the first one's buttons and
 * actions, and an event filter on the application for a key that must work everywhere. Rows are
 * matched by objectName at the moment of the call, so a window and its buttons must be built and
 * named before their keys are installed.
 */
#include "gui/access/KeyMap.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace tidewick {

namespace {

// The aggression keys go in pairs, "+" then "-", the home side on the function keys alone and
// the away side with Shift, so a player steering both sides finds them in the same places.
constexpr GameKey kKeys[] = {
    {"FriendlyWatch", "HomeBatAggUp", "F5"},
    {"FriendlyWatch", "HomeBatAggDown", "F6"},
    {"FriendlyWatch", "HomeBowlAggUp", "F7"},
    {"FriendlyWatch", "HomeBowlAggDown", "F8"},
    {"FriendlyWatch", "AwayBatAggUp", "Shift+F5"},
    {"FriendlyWatch", "AwayBatAggDown", "Shift+F6"},
    {"FriendlyWatch", "AwayBowlAggUp", "Shift+F7"},
    {"FriendlyWatch", "AwayBowlAggDown", "Shift+F8"},
    {"FriendlyWatch", kReadScore, "F2"},
    {"FriendlyWatch", "Advice", "F3"},
    {kEveryWindow, kMuteSound, "Ctrl+M"},
};

// Sees the key before any window does: the shortcut map passes over a disabled window and one
// that a modal box shadows, and the key must work there too.
class EveryWindowKey : public QObject {
public:
    EveryWindowKey(QKeySequence sequence, QObject* owner, std::function<void()> action)
        : QObject(owner), sequence_(sequence), action_(std::move(action))
    {
        // Needs the application object to exist already. Qt drops a filter when it is destroyed,
        // so the key ends with its owner and needs no removal by hand.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride before it tries the shortcuts; accepting it makes the key
        // arrive as a plain KeyPress, the event that runs the action.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must match exactly: for Ctrl+M, a press of Ctrl+Shift+M passes on. A
        // sequence of several strokes never matches.
        if (sequence_.count() != 1 || key->keyCombination() != sequence_[0]) {
            return QObject::eventFilter(watched, event);
        }
        // A press reaches the window and then each widget it passes through; it is taken at the
        // first, and its override question only answered.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            action_();
        }
        // Repeats of a held key end here as well, without running the action.
        event->accept();
        return true;
    }

private:
    QKeySequence sequence_;
    std::function<void()> action_;
};

}  // namespace

std::span<const GameKey> GameKeys()
{
    return kKeys;
}

QKeySequence KeyOf(const char* window, const char* target)
{
    // The window is compared literally, so KeyOf("FriendlyWatch", kMuteSound) is empty: that row
    // is found only under kEveryWindow.
    for (const GameKey& key : kKeys) {
        if (qstrcmp(key.window, window) == 0 && qstrcmp(key.target, target) == 0) {
            return QKeySequence(QString::fromLatin1(key.keys));
        }
    }
    return {};
}

// Call it once for a window: with two shortcuts on the same key Qt finds the press ambiguous and
// emits activated for neither.
void InstallButtonKeys(QWidget* window)
{
    for (const GameKey& key : kKeys) {
        if (window->objectName() != QLatin1String(key.window)) {
            continue;
        }
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(key.target));
        if (button == nullptr) {
            continue;
        }
        const QKeySequence sequence(QString::fromLatin1(key.keys));
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setAutoRepeat(false);
        // With the button as context, the connection goes when the button does, so the captured
        // pointer is not used after that.
        QObject::connect(shortcut, &QShortcut::activated, button, [window, button] {
            if (window->isEnabled()) {
                button->click();
            }
        });
        button->setToolTip(
            QStringLiteral("Key: %1").arg(sequence.toString(QKeySequence::NativeText)));
    }
}

void LendButtonKeys(QWidget* window, QWidget* owner)
{
    // Captions without an accelerator add empty sequences, which do no harm: an empty one is
    // refused below before this list is searched.
    QList<QKeySequence> own;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        own << QKeySequence::mnemonic(button->text());
    }
    const auto lend = [window, owner](const QKeySequence& sequence, QObject* target,
                                      std::function<void()> press) {
        auto* shortcut = new QShortcut(sequence, window);
        shortcut->setAutoRepeat(false);
        // The target is a child of the owner, so the connection is gone once the owner is
        // destroyed, although the shortcut lives on in the other window.
        QObject::connect(shortcut, &QShortcut::activated, target, [owner, press] {
            if (owner->isVisible() && owner->isEnabled()) {
                press();
            }
        });
    };
    for (QAbstractButton* button : owner->findChildren<QAbstractButton*>()) {
        const QKeySequence accelerator = QKeySequence::mnemonic(button->text());
        if (!accelerator.isEmpty() && !own.contains(accelerator)) {
            lend(accelerator, button, [button] { button->click(); });
        }
    }
    for (const GameKey& key : kKeys) {
        if (owner->objectName() != QLatin1String(key.window)) {
            continue;
        }
        const QKeySequence sequence(QString::fromLatin1(key.keys));
        const QString target = QString::fromLatin1(key.target);
        // A button of that name wins over an action; a row that names neither is passed over.
        if (auto* button = owner->findChild<QAbstractButton*>(target)) {
            lend(sequence, button, [button] { button->click(); });
        } else if (auto* action = owner->findChild<QAction*>(target)) {
            lend(sequence, action, [action] { action->trigger(); });
        }
    }
}

void InstallEveryWindowKey(const char* target, QObject* owner, std::function<void()> action)
{
    const QKeySequence sequence = KeyOf(kEveryWindow, target);
    if (!sequence.isEmpty()) {
        // The owner, as parent, deletes it.
        new EveryWindowKey(sequence, owner, std::move(action));
    }
}

}  // namespace tidewick
