#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/career/PlayerWindow.h"
#include "core/people/Almanack.h"
#include "core/people/Selection.h"
#include "gui/GameWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tidewick {

// What the selection window is shown: one of the player's sides, its pool with each player's
// figures this season, and the five it opens at (his earlier pick, or the computer's).
struct SelectionView {
    int Team = 0;
    std::vector<CareerPlayer> Pool;
    std::vector<PlayerLine> Form;    // a line for each pool player, in the pool's order
    std::vector<PlayerLine> Career;  // likewise, over every season, this one included
    FiveOfPool Shown{};
    FiveOfPool ComputersPick{};
    std::vector<WinterReason> Reasons;  // the last winter's, for the players' pages
};

// The player picks his side's five for its next match, in batting order: a box for each place,
// with the pool's ratings and form beside them. OK hands the five on; Cancel leaves the pick as
// it was.
class SelectionWindow : public GameWindow {
    Q_OBJECT

public:
    SelectionWindow();
    void Show(const SelectionView& view);

signals:
    void fivePicked(int team, const tidewick::FiveOfPool& five);
    // Enter on a player of the pool.
    void playerRequested(const tidewick::PlayerPageView& view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillPool();
    void SetPlaces(const FiveOfPool& five);
    FiveOfPool Places() const;
    void ComputersPickClick();
    void OkClick();
    void ShowPlayer(int row);

    SelectionView view_;
    QLabel* heading_;
    QTableWidget* pool_;
    std::array<QComboBox*, kPlayers> places_{};
    QLabel* status_;
    QPushButton* computers_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// "Opener", "Keeper", "Bowler": a role as the window writes it.
const char* RoleText(PlayerRole role);

}  // namespace tidewick
