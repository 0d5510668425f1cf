#pragma once

#include <QString>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace tidewick {

// Widens a message box, however short its text, so that its caption shows whole in the title
// bar beside the window manager's buttons.
void FitCaption(QMessageBox& box);

// The same for a window of the game sized by its contents, for the caption it has now.
void FitCaption(QWidget& window);

// Point sizes turn into the same pixels on X11 and Wayland, so every window has the same size on
// both. Called before the application object is made.
void SameFontSizesOnEveryPlatform();

// Where the program draws the title bars itself (Wayland), a caption too long for its bar ends
// with an ellipsis instead of being cut off; the window keeps its whole caption for screen
// readers and task lists.
void EllipsizeCaptionInOwnTitleBar(QWidget& window);

// How wide a window must be for `caption` to show whole in its title bar.
int CaptionWidth(const QString& caption);

// Sizes a file dialog so that the size, type and date of every file show whole beside a name
// column of a useful width.
void FitFileDialog(QFileDialog& dialog);

}  // namespace tidewick
