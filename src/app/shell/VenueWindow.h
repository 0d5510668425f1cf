#pragma once

#include <string>

#include "shell/GameWindow.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QShowEvent;

namespace tidewick {

struct AppState;
struct Windows;

// What sets one venue screen apart from the others.
struct VenueScreenLook {
    const char* FormName;   // the window's object name
    const char* VenueName;  // the short name the match window shows in VenueDisplayed
    const char* Caption;
    const char* Heading;
    int VenueListIndex;  // the venue's place in the configuration's list, which picks the photo
    bool FixedDialog;    // a fixed dialog frame of 392 x 271 instead of a resizable 400 x 300
};

// The "Live from" screen between the set-up and the match: its heading over a photograph of the
// resort. A character key, a press on the photograph or the close box opens the match window.
class TVenueScreen : public GameWindow {
public:
    TVenueScreen(AppState& state, Windows& windows, const VenueScreenLook& look);

    const std::string& VenueName() const { return venueName_; }
    int VenueListIndex() const { return venueListIndex_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMatch();

    Windows& windows_;
    std::string venueName_;
    int venueListIndex_;
    QLabel* Label1;
    QLabel* Image1;
};

// Shows the screen whose venue name equals `venueDisplayed` exactly, case and spaces included,
// and nothing when none does.
void ShowVenueScreen(const Windows& windows, const std::string& venueDisplayed);

}  // namespace tidewick
