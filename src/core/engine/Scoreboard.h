#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/Match.h"
#include "core/engine/ScoreboardField.h"

namespace tidewick {

// The text of one scoreboard field of the match window.
std::string ScoreboardText(const Match& match, const ScoreboardField& field);

// The same, for the field named by its objectName ("HomeRunsBox1",
// "AwayBowlerWicketsBox5", "RunsNeededBox", "CommentaryB", ...). The `Home...`/`Away...` bowler
// boxes belong to that side's own players 3 to 5. An unknown name throws std::invalid_argument.
std::string ScoreboardText(const Match& match, std::string_view objectName);

// Every scoreboard field with its text, in a fixed order: each side's batting card, totals,
// aggression and bowler rows, home first, then the two chase boxes and the two commentary lines.
void ForEachScoreboardField(
    const Match& match,
    const std::function<void(std::string_view name, const std::string& text)>& callback);

// The state of play in one sentence, for a player who cannot see the scoreboard: the batting
// side's total, wickets and balls, and while a chase is on, the runs it needs and the strike rate
// it requires ("Australia batting: 45 for 2 off 30 balls. Runs Needed: 81. Required Strike
// Rate: 162.").
std::string StateOfPlay(const Match& match);

// The scoreboard fields that would give a ball's outcome away before the ticker has played it:
// all but the name boxes, the bowler name boxes and the aggression boxes. Sixty of them.
const std::vector<std::string>& OutcomeFieldNames();

}  // namespace tidewick
