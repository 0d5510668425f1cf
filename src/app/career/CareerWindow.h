#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/career/AlmanackWindow.h"
#include "app/career/FameWindow.h"
#include "app/career/SelectionWindow.h"
#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/career/CareerViews.h"
#include "core/engine/Match.h"
#include "core/session/FixtureOwner.h"
#include "core/session/MatchContext.h"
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
class CareerWindow : public GameWindow, public FixtureOwner {
    Q_OBJECT

public:
    // The match it opens is handed over as a friendly's is (`match`, `rng`, `toss`), with its
    // context sent on in the request; the match window then completes it into this window, the
    // holder of its fixture.
    CareerWindow(const std::filesystem::path& folder, Clock& clock, Match& match, Random& rng,
                 TossState& toss);

    const std::optional<CareerSeasons>& Current() const { return career_; }
    const std::optional<KeptCareerMatch>& Kept() const { return kept_; }
    bool Simulating() const;

    // A match of the career has been asked for and not yet closed.
    bool MatchOut() const { return matchRef_.has_value(); }
    // The match window has closed on a match of the career: counted, kept part-way, or left
    // before its end with its fixture still to play.
    void MatchClosed(FixtureClose close);

    // The career's side of its match in the match window: the result recorded in the season and
    // saved, then the history record; a match left part-way kept in the career's file.
    MatchOutlets FixtureOutlets(MatchOutlets base) override;
    void Keep(const MatchCheckpoint& kept) override;
    bool Unsaved() const override { return unsaved_; }
    void SaveUnsaved() override;
    // The player's own five for `team`'s matches from now until he picks again or the winter
    // takes one of the five from the pool; saved at once.
    void SetPick(int team, const FiveOfPool& five);

signals:
    void mainMenuRequested();
    void rankingsRequested(const tidewick::RankingsView& view);
    void almanackRequested(const tidewick::AlmanackView& view);
    void selectionRequested(const tidewick::SelectionView& view);
    void fameRequested(const tidewick::FameView& view);
    // The rest of the season has been simulated, or the simulation stopped at an error.
    void seasonSimulated();
    // Sent before the toss or the venue: the match the match window is to start.
    void matchRequested(const tidewick::MatchContext& context);
    // A played match goes to the toss, a watched one straight to the venue.
    void tossRequested();
    void venueRequested();
    // A kept match goes back into the match window at the ball it was left at.
    void resumeRequested(const tidewick::MatchContext& context,
                         const tidewick::MatchCheckpoint& kept);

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
    // The matches before the player's next fixture, simulated; that fixture, or none.
    std::optional<SeasonFixtureRef> ReachPlayerFixture();
    std::optional<SeasonFixtureRef> PlayerFixtureAhead() const;
    void RestOfSeasonClick();
    void SimulateSlice();
    void NextSeasonClick();
    void RankingsClick();
    void AlmanackClick();
    void PickClick();
    // The player's side whose five is to be picked, asked when there are two; none if cancelled.
    std::optional<int> SideToPick(const Fixture& next);
    void FameClick();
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
    Match& match_;
    Random& rng_;
    TossState& toss_;
    std::optional<SeasonFixtureRef> matchRef_;
    int matchHome_ = kHome;  // which side of the fixture has the match window's home side
    // A save that failed, and the history record that waits for it, until Retry.
    bool unsaved_ = false;
    std::function<void()> afterSave_;
    std::optional<KeptCareerMatch> kept_;
    std::optional<CareerSeasons> career_;
    std::string name_;
    // The career and the pool the selection window was last given: a five picked from them means
    // nothing once another career is open or the winter has changed the pool.
    std::string offeredCareer_;
    std::vector<CareerPlayer> offeredPool_;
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
    QPushButton* CareerPick;
    QPushButton* CareerFame;
    QPushButton* CareerMainMenu;
    QTimer* slices_;
};

}  // namespace tidewick
