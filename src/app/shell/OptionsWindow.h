#pragma once

#include "gui/GameWindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSlider;

namespace tidewick {

struct Options;
struct SoundSettings;

// The difficulty level, the commentary speed and the game's sound. Each value is taken the moment
// its control moves; "OK" and "Cancel" only close the window.
class OptionsWindow : public GameWindow {
    Q_OBJECT

public:
    OptionsWindow(Options& options, SoundSettings& sound);

signals:
    // The sound, the volume or the crowd has changed, to be heard at once...
    void soundChanged();
    // ...and the window has gone: the time to keep what was chosen.
    void soundChosen();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void DLScrollBarChange(int position);
    void CSScrollBarChange(int position);
    void TakeSound();

    Options& options_;
    SoundSettings& sound_;
    QScrollBar* DLScrollBar;
    QLineEdit* DispBox;
    QScrollBar* CSScrollBar;
    QLineEdit* SpeedDispBox;
    QCheckBox* SoundCheck;
    QSlider* VolumeSlider;
    QCheckBox* CrowdCheck;
    QPushButton* OK;
    QPushButton* Cancel;
};

}  // namespace tidewick
