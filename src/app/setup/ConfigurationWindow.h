#pragma once

#include <functional>

#include "gui/GameWindow.h"

class QCloseEvent;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tidewick {

class FriendlyConfiguration;
struct Match;
class Random;
struct TossState;

// "Tidewick 2002 - Configure Friendly": sides, venue, weather, season and the number of players.
// The rules live in the program-wide FriendlyConfiguration; this window passes the user's picks
// on and shows the selections that result.
class ConfigurationWindow : public GameWindow {
    Q_OBJECT

public:
    ConfigurationWindow(FriendlyConfiguration& friendly, Match& match, Random& rng,
                        TossState& toss);

signals:
    void mainMenuRequested();
    // A played match goes to the toss, with this window still behind it.
    void tossRequested();
    // A watched match has its batting order and goes straight to the venue shown in its header.
    void venueRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void LayOutControls();
    void ConnectControls();
    void PlayMatchClick();
    void MainMenuClick();
    // Runs a rule on the selections and shows what it left; setting a list from here never
    // counts as the user's pick.
    void Change(const std::function<void()>& rule);
    void ShowSelections();

    FriendlyConfiguration& friendly_;
    Match& match_;
    Random& rng_;
    TossState& toss_;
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
