#pragma once

class QWidget;

namespace tidewick {

struct AppState;

// Saves the records now (RecordsKeeper::Save): while the player is there a failure shows the
// error box with a retry; when the game is ending unattended it goes to the error stream, since
// no one would answer a box.
void SaveRecordsNow(QWidget* parent, AppState& state);

}  // namespace tidewick
