#pragma once

#include <functional>

#include "app/base/GameWindow.h"

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tidewick {

struct AppState;
struct Windows;

// "Tidewick 2002 - Configure Friendly": sides, venue, weather, season and the number of players.
// The rules live in the program-wide FriendlyConfiguration; this window passes the user's picks
// on and shows the selections that result.
class ConfigurationWindow : public GameWindow {
public:
    ConfigurationWindow(AppState& state, Windows& windows);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void PlayMatchClick();
    void MainMenuClick();
    // Runs a rule on the selections and shows what it left; setting a list from here never
    // counts as the user's pick.
    void Change(const std::function<void()>& rule);
    void ShowSelections();

    AppState& state_;
    Windows& windows_;
    QComboBox* FriendlyHomeTeam;
    QComboBox* FriendlyAwayTeam;
    QComboBox* FriendlyVenue;
    QComboBox* FriendlyWeather;
    QComboBox* FriendlySeason;
    QPushButton* RandomHome;
    QPushButton* RandomAway;
    QPushButton* RandomVenue;
    QPushButton* RandomWeather;
    QPushButton* RandomSeason;
    QPushButton* RandomSel;
    QGroupBox* Players;
    QRadioButton* NoPlayer;
    QRadioButton* OnePlayer;
    QRadioButton* TwoPlayer;
    QGroupBox* GenOptions;
    QPushButton* PlayMatch;
    QPushButton* MainMenu;
};

}  // namespace tidewick
