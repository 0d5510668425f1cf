#include "gui/GameWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>

namespace tidewick {

namespace {

Qt::WindowFlags FlagsFor(Frame frame)
{
    const Qt::WindowFlags titled =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    switch (frame) {
        case Frame::Sizeable:
            return Qt::Window;
        case Frame::Fixed:
            return titled | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        case Frame::Dialog:
            return titled | Qt::WindowCloseButtonHint;
        case Frame::MinimiseOnly:
            return titled | Qt::WindowMinimizeButtonHint;
    }
    return Qt::Window;
}

void Press(QPushButton* button)
{
    if (button != nullptr && button->isEnabled() && button->isVisible()) {
        button->click();
    }
}

}  // namespace

GameWindow::GameWindow(Frame frame) : QWidget(nullptr, FlagsFor(frame)) {}

void GameWindow::SetDefaultButton(QPushButton* button)
{
    defaultButton_ = button;
    button->setDefault(true);
}

void GameWindow::SetCancelButton(QPushButton* button)
{
    cancelButton_ = button;
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            Press(focused != nullptr && focused->window() == this ? focused : defaultButton_);
            return;
        }
        case Qt::Key_Escape:
            Press(cancelButton_);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

QFont BoldFont(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void ShowAsDisplay(QWidget* field)
{
    field->setEnabled(false);
    QPalette palette = field->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base}) {
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    }
    field->setPalette(palette);
}

void BringToFront(QWidget* window)
{
    // A minimised window is not in front however often it is shown.
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

bool ProducesCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
        case Qt::Key_Backspace:
            return true;
        default:
            break;
    }
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

}  // namespace tidewick
