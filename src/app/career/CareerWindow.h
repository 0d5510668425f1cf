#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/career/CareerSeasons.h"
#include "core/career/CareerViews.h"
#include "gui/GameWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QSpinBox;
class QTimer;

namespace tidewick {

class Clock;

// What the rankings window is handed to show: the rankings as they stand and every side's rating
// over the seasons.
struct RankingsView {
    std::string CareerName;
    int Year = 0;
    std::vector<RankingRow> Rows;
    std::vector<std::vector<RatingPoint>> Chart;  // one line of points per side, in list order
};

// The careers: one started (the players' sides, the first season, a name), continued or deleted,
// and the season in play shown with the way on: the player's next fixture simulated, the rest of
// the season simulated in one step, the next season begun. Each career lives in a folder of its
// own under "careers" in the game's folder and is saved after every match.
class CareerWindow : public GameWindow {
    Q_OBJECT

public:
    CareerWindow(const std::filesystem::path& folder, Clock& clock);

    const std::optional<CareerSeasons>& Current() const { return career_; }
    bool Simulating() const;

signals:
    void mainMenuRequested();
    void rankingsRequested(const tidewick::RankingsView& view);
    // The rest of the season has been simulated, or the simulation stopped at an error.
    void seasonSimulated();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void LayOut();
    void ConnectControls();

    void StartClick();
    void ContinueClick();
    void DeleteClick();
    bool ConfirmDelete(const QString& name);
    void SimulateClick();
    void RestOfSeasonClick();
    void SimulateSlice();
    void NextSeasonClick();
    void RankingsClick();
    void MainMenuClick();
    void PlayersChange();

    // Every completed match of the career passes here: saved, then kept in the history.
    void MatchCompleted(SeasonFixtureRef ref, const Match& match);
    void Open(const std::string& name);
    void ListCareers();
    std::filesystem::path CareerFolder() const;
    void Render();

    const std::filesystem::path& folder_;
    Clock& clock_;
    std::optional<CareerSeasons> career_;
    std::string name_;
    bool loaded_ = false;
    int sliceTotal_ = 0;

    QLabel* Status;
    QLineEdit* CareerName;
    QComboBox* CareerPlayers;
    QComboBox* CareerSide1;
    QComboBox* CareerSide2;
    QSpinBox* CareerFirstYear;
    QPushButton* CareerStart;
    QListWidget* CareerList;
    QPushButton* CareerContinue;
    QPushButton* CareerDelete;
    QLabel* CareerHeading;
    QPlainTextEdit* CareerSeason;
    QLabel* CareerNext;
    QProgressBar* CareerProgress;
    QPushButton* CareerSimulate;
    QPushButton* CareerRestOfSeason;
    QPushButton* CareerNextSeason;
    QPushButton* CareerRankings;
    QPushButton* CareerMainMenu;
    QTimer* slices_;
};

}  // namespace tidewick
