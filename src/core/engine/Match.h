#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/engine/ScoreboardField.h"

namespace tidewick {

enum Side : int { kHome = 0, kAway = 1 };
inline constexpr int Other(int side)
{
    return 1 - side;
}

inline constexpr int kPlayers = 5;
inline constexpr int kInningsBalls = 80;

// One side's five players, as read from its squad file. Arrays are indexed by player number - 1.
struct Squad {
    std::array<std::string, kPlayers> PlayerName;
    std::array<std::string, kPlayers> ShortName;
    std::array<double, kPlayers> BatRating{};
    std::array<double, kPlayers> BowlRating{};
    std::string TextColour;
    std::string BackColour;
};

// The match header the configuration and the toss write before the match window opens. The
// visible texts start as the window's design texts.
struct MatchHeader {
    std::string FriendlyHomeTeamDisplayed;
    std::string FriendlyAwayTeamDisplayed;
    std::string MatchTeams = "MatchTeams";
    std::string WeatherDisplayed = "Conditions";
    std::string VenueDisplayed = "Ground";
    std::string DateDisplayed = "XX Month";
    std::string TempDisplayed = "XX C (XX F)";
    std::string Batbowl;
    int TemperatureC = 0;
    int TemperatureF = 0;
};

struct BattingFigures {
    int Runs = 0;
    int Faced = 0;
    std::string HowOut;  // empty until he comes in, "not out" while he bats
};

struct BowlingFigures {
    int Balls = 0;
    int Runs = 0;
    int Wickets = 0;
};

// One side's scoreboard: its innings and, separately, its own players' bowling to the other
// side. The window shows `Bowling` in the other side's panel.
struct SideScoreboard {
    std::array<BattingFigures, kPlayers> Batting;
    std::array<BowlingFigures, 3> Bowling;  // players 3, 4, 5
    int Total = 0;
    int Wickets = 0;
    int Balls = 0;
    int RunRate = 0;
    int BatAgg = 10;
    int BowlAgg = 10;

    BowlingFigures& Bowler(int player) { return Bowling[static_cast<std::size_t>(player - 3)]; }
    const BowlingFigures& Bowler(int player) const
    {
        return Bowling[static_cast<std::size_t>(player - 3)];
    }
    BattingFigures& Batsman(int player) { return Batting[static_cast<std::size_t>(player - 1)]; }
    const BattingFigures& Batsman(int player) const
    {
        return Batting[static_cast<std::size_t>(player - 1)];
    }
};

// How the dismissal phrases of a press were drawn (before anyone knew whether a wicket falls).
struct DismissalDraws {
    int Bowled = 0;
    int Caught = 0;
    int Lbw = 0;
    int Stumped = 0;
    int RunOut = 0;
};

// What a press hands the commentary ticker: the headline, the line the ticker ends up showing
// (the runs phrase, replaced by the dismissal phrase at a wicket; never an innings or result
// message), whether a wicket fell, and the colour texts of the side that batted on the ball.
struct TickerBall {
    bool Shown = false;  // a ball was handed over in the last press
    std::string Headline;
    std::string Line;
    bool WicketFell = false;
    std::string BattingTextColour;
    std::string BattingBackColour;
    std::string FieldingTextColour;
    std::string FieldingBackColour;
};

// Everything a friendly in progress consists of. The engine, match start, the records update and
// the scorecard export all work on this one object; the match window renders it.
struct Match {
    // Settings.
    MatchHeader Header;
    int PlayerCount = 1;
    std::array<Squad, 2> Squads;
    double ConditionsFactor = 1.0;
    double HomeDifficultyFactor = 1.0;
    double AwayDifficultyFactor = 1.0;

    // Window texts set by match start.
    std::string Caption = "Friendly Match In Progress";
    std::array<std::string, 2> InningsCaption{"GroupBox1", "GroupBox2"};
    // The names in the batting cards and bowler boxes, copied from the squads only once a start
    // has loaded both: a start whose away squad fails leaves the previous match's names shown.
    std::array<std::array<std::string, kPlayers>, 2> NameBoxes;

    // Innings progress. FirstBatSide outlives a match: a blank Batbowl keeps it.
    int FirstBatSide = kHome;
    int BattingSide = kHome;
    int InningsBalls = 0;
    int InningsWickets = 0;
    int InningsTotal = 0;
    int TargetScore = 0;
    int StrikeRate = 0;
    int RequiredStrikeRate = 0;
    int WicketsInHand = 0;
    int Attendance = 0;

    // The current ball.
    int Batsman = 0;  // player number of the batting side
    int Bowler = 0;   // player number of the fielding side
    int BallRuns = 0;
    // Every press draws the fielder and the dismissal phrases first, wicket or not; they are
    // worked out from the generator's seed at that point only when a wicket falls.
    std::uint32_t PressDrawSeed = 0;
    int FielderIndex = 0;
    int DismissalKind = 0;
    DismissalDraws PhraseDraws;
    bool WicketFell = false;

    // Aggression as numbers, taken at every press after the autopilot and the clamp.
    double HomeBatAggression = 0, HomeBowlAggression = 0;
    double AwayBatAggression = 0, AwayBowlAggression = 0;
    double HomeBatFactor = 1, HomeBowlFactor = 1, AwayBatFactor = 1, AwayBowlFactor = 1;

    // Scoreboard.
    std::array<SideScoreboard, 2> Board;
    int RunsNeeded = 0;     // RunsNeededBox while not won
    int RunRateReq = 0;     // RunRateReqBox while not won
    bool ChaseWon = false;  // both chase boxes read "Won"
    bool NextBallEnabled = false;

    // Commentary as the match window shows it after a press.
    std::string CommentaryA = ControlName({ScoreKind::Headline});
    std::string CommentaryB = ControlName({ScoreKind::Commentary});
    TickerBall Ticker;

    // Worm records: element b (1 to 80) holds the runs off ball b. Never cleared between
    // matches; only the side's balls count is meaningful.
    std::array<std::array<double, kInningsBalls + 1>, 2> Worm{};

    SideScoreboard& Side(int side) { return Board[static_cast<std::size_t>(side)]; }
    const SideScoreboard& Side(int side) const { return Board[static_cast<std::size_t>(side)]; }
    const std::string& TeamName(int side) const
    {
        return side == kHome ? Header.FriendlyHomeTeamDisplayed : Header.FriendlyAwayTeamDisplayed;
    }
};

}  // namespace tidewick
