#pragma once

#include <string>
#include <vector>

namespace tidewick {

// What one field of the match window's scoreboard shows, in cricket terms.
enum class ScoreKind {
    // A side's batsman, players 1 to 5.
    BatsmanName,
    HowOut,
    BatsmanRuns,
    BatsmanBalls,
    // A side's innings.
    Total,
    Wickets,
    Balls,
    StrikeRate,
    BattingAggression,
    BowlingAggression,
    // A side's own bowler, players 3 to 5: what he has bowled at the other side.
    BowlerName,
    BowlerBalls,
    BowlerRuns,
    BowlerWickets,
    // The match's: the chase and the two commentary lines.
    RunsNeeded,
    RequiredStrikeRate,
    Headline,
    Commentary,
};

struct ScoreboardField {
    ScoreKind Kind;
    int Side = 0;    // kHome or kAway; none for the match's own fields
    int Player = 0;  // the batsman's or bowler's number; none for the rest

    friend bool operator==(const ScoreboardField&, const ScoreboardField&) = default;
};

// The one place a scoreboard control's objectName is made, as the old forms named them:
// "HomeRunsBox1", "AwayBowlerWicketsBox5", "HomeBatAggBox", "RunsNeededBox", "CommentaryA".
std::string ControlName(const ScoreboardField& field);

// Every field of the scoreboard, in a fixed order: each side's batting card, total, aggression,
// bowler rows and innings summary, home first, then the two chase boxes and the two commentary
// lines.
const std::vector<ScoreboardField>& ScoreboardFields();

// The names stay up while a ball plays, and the aggression is the players' own doing; every other
// field can tell how the ball went before the ticker's phrase does.
bool GivesOutcomeAway(ScoreKind kind);

// The fields that show a player's name, which the squads decide the width of.
bool ShowsPlayerName(ScoreKind kind);

}  // namespace tidewick
