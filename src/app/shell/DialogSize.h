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

// How wide a window must be for `caption` to show whole in its title bar.
int CaptionWidth(const QString& caption);

// Sizes a file dialog so that the size, type and date of every file show whole beside a name
// column of a useful width.
void FitFileDialog(QFileDialog& dialog);

}  // namespace tidewick
