#pragma once

#include <string>
#include <vector>

#include "core/people/Almanack.h"
#include "gui/GameWindow.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tidewick {

// The Hall of Fame of a career: the players whose career figures passed its thresholds, the most
// points first.
struct FameView {
    std::string CareerName;
    std::vector<PlayerLine> Famous;
};

// A famous player's row as the table shows it: name, side, matches, runs, batting average,
// highest, wickets, bowling average and best bowling.
std::vector<std::string> FameRow(const PlayerLine& player);

class FameWindow : public GameWindow {
    Q_OBJECT

public:
    FameWindow();
    void Show(const FameView& view);

private:
    QLabel* heading_;
    QTableWidget* table_;
    QLabel* empty_;
    QPushButton* close_;
};

}  // namespace tidewick
