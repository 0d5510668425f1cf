#pragma once

#include <QFont>
#include <QWidget>

#include <utility>

class QKeyEvent;
class QPushButton;

namespace tidewick {

// The frames the game's windows come in.
enum class Frame {
    Sizeable,      // an ordinary window: title bar, minimise, maximise, close, resizable
    Fixed,         // fixed size, minimise and close boxes
    Dialog,        // fixed size, close box only
    MinimiseOnly,  // fixed size, minimise box, no close box
};

// A top-level window of the game. Besides its frame it gives the keyboard roles of a dialog to a
// plain window: Enter presses the focused button, or the default button when no button has the
// focus; Esc presses the cancel button. No window of the game is modal, so QDialog's own handling
// (which hides on Esc without a close event) does not fit.
class GameWindow : public QWidget {
public:
    explicit GameWindow(Frame frame);

protected:
    void SetDefaultButton(QPushButton* button);
    void SetCancelButton(QPushButton* button);
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* defaultButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// A bold font of the given family at a size in pixels, for the windows' headings.
QFont BoldFont(const QString& family, int pixels);

// A control under the name the game and its tests know it by.
template <class Control, class... Args>
Control* Named(const char* name, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A field that is disabled only so that it cannot be typed in or focused, but whose value is the
// point of the window: its text keeps the ordinary colours instead of greying out.
void ShowAsDisplay(QWidget* field);

// Shows a window; one that is already visible, minimised or not, comes to the front.
void BringToFront(QWidget* window);

// Whether a key press produces a character, the kind of key that dismisses the splash and venue
// screens: letters, digits, punctuation, space, Enter, Esc and Backspace do; arrows, function
// keys and lone modifiers do not.
bool ProducesCharacter(const QKeyEvent& event);

}  // namespace tidewick
