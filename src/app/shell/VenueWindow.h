#pragma once

#include "app/base/PassingScreen.h"

class QCloseEvent;
class QLabel;
class QShowEvent;

namespace tidewick {

struct AppState;
struct Venue;

// The "Live from" screen between the set-up and the match: its heading over a photograph of the
// resort. A character key, a press on the photograph or the close box opens the match window.
class VenueWindow : public PassingScreen {
    Q_OBJECT

public:
    // The screen of one venue of the core's list, which gives its caption, heading, photograph
    // and frame.
    explicit VenueWindow(int venueListIndex);

    int VenueListIndex() const { return venueListIndex_; }

signals:
    void matchRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    VenueWindow(int venueListIndex, const Venue& venue);
    void PassOn() override;

    int venueListIndex_;
    QLabel* heading_;
    QLabel* photo_;
};

}  // namespace tidewick
