#pragma once

#include "gui/GameWindow.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace tidewick {

struct Options;

// The difficulty level and the commentary speed. Each value is taken the moment its bar moves;
// "OK" and "Cancel" only close the window.
class OptionsWindow : public GameWindow {
public:
    explicit OptionsWindow(Options& options);

private:
    void DLScrollBarChange(int position);
    void CSScrollBarChange(int position);

    Options& options_;
    QScrollBar* DLScrollBar;
    QLineEdit* DispBox;
    QScrollBar* CSScrollBar;
    QLineEdit* SpeedDispBox;
    QPushButton* OK;
    QPushButton* Cancel;
};

}  // namespace tidewick
