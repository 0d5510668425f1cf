#pragma once

class QFileDialog;
class QMessageBox;

namespace tidewick {

// Widens a message box, however short its text, so that its caption shows whole in the title
// bar beside the window manager's buttons.
void FitCaption(QMessageBox& box);

// Sizes a file dialog so that the size, type and date of every file show whole beside a name
// column of a useful width.
void FitFileDialog(QFileDialog& dialog);

}  // namespace tidewick
