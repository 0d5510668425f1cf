#pragma once

#include "gui/GameWindow.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tidewick {

struct AppState;

// The difficulty level and the commentary speed. Each value is taken the moment its bar moves;
// "OK" and "Cancel" only close the window.
class OptionsWindow : public GameWindow {
public:
    explicit OptionsWindow(AppState& state);

private:
    void DLScrollBarChange(int position);
    void CSScrollBarChange(int position);

    AppState& state_;
    QScrollBar* DLScrollBar;
    QLineEdit* DispBox;
    QScrollBar* CSScrollBar;
    QLineEdit* SpeedDispBox;
    QPushButton* OK;
    QPushButton* Cancel;
};

}  // namespace tidewick
