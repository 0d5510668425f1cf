#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/career/AlmanackWindow.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/career/CareerViews.h"
#include "core/engine/Match.h"
#include "core/setup/FriendlyConfiguration.h"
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
class Random;
struct TickerColours;
struct TossState;

// What the rankings window is handed to show: the rankings as they stand and every side's rating
// over the seasons.
struct RankingsView {
    std::string CareerName;
    int Year = 0;
    std::vector<RankingRow> Rows;
    std::vector<std::vector<RatingPoint>> Chart;  // one line of points per side, in list order
};

// The careers: one started (the players' sides, the first season, a name), continued or deleted,
// and the season in play shown with the way on: the player's next fixture played or watched in
// the match window or simulated, the rest of the season simulated in one step, the next season
// begun. Each career lives in a folder of its
// own under "careers" in the game's folder and is saved after every match.
class CareerWindow : public GameWindow {
    Q_OBJECT

public:
    // The match it opens is set up as a friendly's is, with its heading and difficulty.
    CareerWindow(const std::filesystem::path& folder, Clock& clock, FriendlyConfiguration& friendly,
                 Match& match, Random& rng, TickerColours& ticker, TossState& toss,
                 std::string& matchHeading, bool& neutralDifficulty);

    const std::optional<CareerSeasons>& Current() const { return career_; }
    const std::optional<KeptCareerMatch>& Kept() const { return kept_; }
    bool Simulating() const;

    // The game is ending with nobody there to answer: a match in play is kept without asking.
    void EndUnattended() { endingUnattended_ = true; }
    // A match of the career is in the match window.
    bool MatchOut() const { return matchRef_.has_value(); }
    // The match window has closed: a match played to its end counts, one left part-way is kept
    // when the player agreed, otherwise its fixture stays to be played.
    void MatchClosed();
    bool KeepsMatchOnLeaving() const;
    // Asks over `matchWindow` whether to leave the match, saying that it is kept; no is the safe
    // answer. Ending unattended, nobody is asked and the match is kept.
    bool AskToLeaveMatch(QWidget* matchWindow);

signals:
    void mainMenuRequested();
    void rankingsRequested(const tidewick::RankingsView& view);
    void almanackRequested(const tidewick::AlmanackView& view);
    // The rest of the season has been simulated, or the simulation stopped at an error.
    void seasonSimulated();
    // A played match goes to the toss, a watched one straight to the venue.
    void tossRequested();
    void venueRequested();
    // A kept match goes back into the match window at the ball it was left at.
    void resumeRequested();
    // The squads the player's match starts with while it is out: the career's players, or none
    // (the squad files) once it is over.
    void matchSquadsChanged(const tidewick::SquadFiles* squads);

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
    void PlayClick();
    void WatchClick();
    void ResumeClick();
    void OpenMatch(int playerCount);
    void DropUnstartedMatch();
    void ForgetMatchSquads();
    // The matches before the player's next fixture, simulated; that fixture, or none.
    std::optional<SeasonFixtureRef> ReachPlayerFixture();
    std::optional<SeasonFixtureRef> PlayerFixtureAhead() const;
    void RestOfSeasonClick();
    void SimulateSlice();
    void NextSeasonClick();
    void RankingsClick();
    void AlmanackClick();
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
    FriendlyConfiguration& friendly_;
    Match& match_;
    Random& rng_;
    TickerColours& ticker_;
    TossState& toss_;
    std::string& matchHeading_;
    bool& neutralDifficulty_;
    bool endingUnattended_ = false;
    std::optional<SeasonFixtureRef> matchRef_;
    int matchHome_ = 0;
    FriendlySelections friendlyBefore_;
    std::optional<KeptCareerMatch> kept_;
    std::optional<PoolSquads> matchSquads_;  // the player's match's fives while it is out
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
    QPushButton* CareerResume;
    QPushButton* CareerPlay;
    QPushButton* CareerWatch;
    QPushButton* CareerSimulate;
    QPushButton* CareerRestOfSeason;
    QPushButton* CareerNextSeason;
    QPushButton* CareerRankings;
    QPushButton* CareerAlmanack;
    QPushButton* CareerMainMenu;
    QTimer* slices_;
};

}  // namespace tidewick
