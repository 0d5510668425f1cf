#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/competition/Competition.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/engine/Match.h"
#include "core/session/CompetitionKeeper.h"
#include "core/session/MatchContext.h"
#include "core/session/MatchSession.h"
#include "gui/GameWindow.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QShowEvent;

namespace tidewick {

class BracketView;
class Clock;
class Random;
struct TossState;

// The competition: a new one set up (format, sides, the players' sides, the draw), and the one
// under way shown (its tables or groups and bracket, fixtures and results, leaders, champion),
// with the way on from each fixture of a player's side: played, watched or simulated. The
// competition lives in "competition.cfg" beside the records and is saved after every match.
class CompetitionWindow : public GameWindow {
    Q_OBJECT

public:
    // The competition is `competitions`'s. The match it opens is handed over as a friendly's is
    // (`match`, `rng`, `toss`), with its context sent on in the request.
    CompetitionWindow(CompetitionKeeper& competitions, Clock& clock, Match& match, Random& rng,
                      TossState& toss);

    // A match of the competition has been asked for and not yet closed.
    bool MatchOut() const { return matchOut_; }
    // The match window has closed on a match of the competition.
    void MatchClosed(FixtureClose close);

    // What the window shows: the keeper's competition and the match of it kept part-way.
    const std::optional<Competition>& Current() const { return competitions_.Current(); }
    const std::optional<MatchCheckpoint>& Kept() const { return competitions_.Kept(); }

signals:
    void mainMenuRequested();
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
    void RedrawClick();
    void PlayClick();
    void WatchClick();
    void SimulateClick();
    void ResumeClick();
    bool ConfirmReplace();
    void NextRoundClick();
    void MainMenuClick();
    void FormatChange();
    void PlayersChange();

    bool FollowedAnotherGame();
    void Saving(const std::function<void()>& change);
    void OpenMatch(int playerCount);
    void SimulateFixtures(const std::vector<int>& fixtures);
    std::optional<int> NextOfferedFixture() const;
    CompetitionSetup SetupFromControls() const;
    const CompetitionFormat& ChosenFormat() const;
    void ShowSetup(const CompetitionSetup& setup);
    void Render();
    QString TablesText() const;
    QString FixturesText() const;
    void ShowCurrentRound();

    CompetitionKeeper& competitions_;
    Clock& clock_;
    Match& match_;
    Random& rng_;
    TossState& toss_;
    bool loaded_ = false;
    bool matchOut_ = false;

    QLabel* Status;
    QComboBox* CompFormat;
    QListWidget* CompSides;
    QComboBox* CompLegs;
    QComboBox* CompBestOf;
    QComboBox* CompPlayers;
    QComboBox* CompSide1;
    QComboBox* CompSide2;
    QPushButton* CompStart;
    QPushButton* CompRedraw;
    QPlainTextEdit* CompTable;
    BracketView* CompBracket;
    QScrollArea* bracketScroll_;
    QPlainTextEdit* CompFixtures;
    QPlainTextEdit* CompLeaders;
    QLabel* CompNext;
    QPushButton* CompPlay;
    QPushButton* CompWatch;
    QPushButton* CompSimulate;
    QPushButton* CompResume;
    QPushButton* CompNextRound;
    QPushButton* CompMainMenu;
};

}  // namespace tidewick
