#pragma once

#include <string>

#include "core/people/Almanack.h"
#include "core/people/CareerPeople.h"
#include "gui/GameWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tidewick {

// What a player's page shows: the player as he stands, his side, his figures this season, and
// why his ratings moved in the last winter (none before a career's first winter, or for a
// debutant).
struct PlayerPageView {
    int Team = 0;
    CareerPlayer Player;
    PlayerLine Season;
    PlayerLine Career;  // every season's, this one included
    std::optional<WinterReason> Reason;
    // A member of the Hall of Fame who has left the game: only his name, side and career are
    // known, and he is written as retired.
    bool Retired = false;
};

// The page as the window shows it, a line each.
std::string PlayerPageText(const PlayerPageView& view);

// One player's page: age, role, ratings, his season's figures and the reasons of his development.
class PlayerWindow : public GameWindow {
    Q_OBJECT

public:
    PlayerWindow();
    void Show(const PlayerPageView& view);

private:
    QLabel* heading_;
    QPlainTextEdit* page_;
    QPushButton* close_;
};

}  // namespace tidewick
