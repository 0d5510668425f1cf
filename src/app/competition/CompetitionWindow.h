#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/competition/Competition.h"
#include "core/competition/MatchCheckpoint.h"
#include "core/engine/Match.h"
#include "core/setup/FriendlyConfiguration.h"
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
struct TickerColours;
struct TossState;

// The competition: a new one set up (format, sides, the players' sides, the draw), and the one
// under way shown (its tables or groups and bracket, fixtures and results, leaders, champion),
// with the way on from each fixture of a player's side: played, watched or simulated. The
// competition lives in "competition.cfg" beside the records and is saved after every match.
class CompetitionWindow : public GameWindow {
    Q_OBJECT

public:
    // The match it opens is set up as a friendly's is, with its heading and difficulty.
    CompetitionWindow(const std::filesystem::path& folder, Clock& clock,
                      FriendlyConfiguration& friendly, Match& match, Random& rng,
                      TickerColours& ticker, TossState& toss, std::string& matchHeading,
                      bool& neutralDifficulty);

    // The game is ending with nobody there to answer: a match in play is kept without asking.
    void EndUnattended() { endingUnattended_ = true; }

    // A match of the competition is in the match window.
    bool MatchOut() const { return matchFixture_.has_value(); }
    // The match window has closed: a match played to its end counts, one left part-way does not
    // and its fixture stays to be played.
    void MatchClosed();

    const std::optional<Competition>& Current() const { return competition_; }
    // The match of the competition left part-way and kept to be resumed, if any.
    const std::optional<MatchCheckpoint>& Kept() const { return kept_; }

    // Whether a close of the match window now would leave a match of the competition part-way:
    // such a match is kept rather than ended.
    bool KeepsMatchOnLeaving() const;
    // Asks over `matchWindow` whether to leave the match, saying that it is kept; no is the safe
    // answer. Ending unattended, nobody is asked and the match is kept.
    bool AskToLeaveMatch(QWidget* matchWindow);

signals:
    void mainMenuRequested();
    // A played match goes to the toss, a watched one straight to the venue.
    void tossRequested();
    void venueRequested();
    // A kept match goes back into the match window at the ball it was left at.
    void resumeRequested();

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

    void OpenMatch(int playerCount);
    void DropUnstartedMatch();
    // Every completed match of the competition passes here, played, watched or simulated: the
    // one place that reports it.
    void MatchCompleted(int fixture, const Match& match);
    void Save();
    std::optional<int> NextOfferedFixture() const;
    CompetitionSetup SetupFromControls() const;
    void ShowSetup(const CompetitionSetup& setup);
    void Render();
    QString TablesText() const;
    QString FixturesText() const;
    void ShowCurrentRound();

    std::filesystem::path File() const;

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
    std::optional<Competition> competition_;
    std::optional<MatchCheckpoint> kept_;
    bool loaded_ = false;
    std::optional<int> matchFixture_;
    int matchHome_ = 0;  // which side of the fixture has the match window's home side
    FriendlySelections friendlyBefore_;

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
