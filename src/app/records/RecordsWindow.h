#pragma once

#include <array>

#include "core/records/RecordsScreen.h"
#include "gui/GameWindow.h"

class QPushButton;
class QShowEvent;

namespace tidewick {

struct GameRecords;

// "Overall Game Records": the six all-time records, copied in afresh each time the screen goes
// from hidden to shown.
class RecordsWindow : public GameWindow {
    Q_OBJECT

public:
    explicit RecordsWindow(const GameRecords& records);

signals:
    void mainMenuRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void LayOut();
    void ShowRecords();
    QWidget*& CellOf(RecordLine line, RecordCell cell);
    void ReturnToMenu();

    const GameRecords& records_;
    // Each line's controls by place; null where the line has no such place.
    std::array<std::array<QWidget*, 4>, 6> cells_{};
    QPushButton* returnButton_;
};

}  // namespace tidewick
