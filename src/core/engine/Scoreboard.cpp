/*
 * Reads the match and gives its scoreboard as text, without changing it. Single fields, lookups by
 * name and the walk over the whole board all end in TextOf, so they show the same text for the
 * same field. The list of fields and their names come from ScoreboardFields and ControlName.
 * StateOfPlay builds its sentence straight from the Match instead.
 */
#include "core/engine/Scoreboard.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/common/NumberText.h"

namespace tidewick {

namespace {

// The field must fit its kind: Side 0 or 1, batsmen 1 to 5 and bowlers 3 to 5. Bowler() subtracts
// 3 without a check, so player 3 reads element 0 and player 5 element 2.
std::string TextOf(const Match& match, const ScoreboardField& field)
{
    const SideScoreboard& board = match.Side(field.Side);
    // Meaningful only for the two name kinds; for a field with Player 0 it wraps to a huge value
    // that no other case uses.
    const auto slot = static_cast<std::size_t>(field.Player - 1);
    switch (field.Kind) {
        case ScoreKind::BatsmanName:
        case ScoreKind::BowlerName:
            return match.NameBoxes[static_cast<std::size_t>(field.Side)][slot];
        case ScoreKind::BatsmanRuns:
            return IntToText(board.Batsman(field.Player).Runs);
        case ScoreKind::BatsmanBalls:
            return IntToText(board.Batsman(field.Player).Faced);
        case ScoreKind::HowOut:
            return board.Batsman(field.Player).HowOut;
        case ScoreKind::Total:
            return IntToText(board.Total);
        case ScoreKind::Wickets:
            return IntToText(board.Wickets);
        case ScoreKind::Balls:
            return IntToText(board.Balls);
        case ScoreKind::StrikeRate:
            return IntToText(board.RunRate);
        case ScoreKind::BattingAggression:
            return IntToText(board.BatAgg);
        case ScoreKind::BowlingAggression:
            return IntToText(board.BowlAgg);
        case ScoreKind::BowlerBalls:
            return IntToText(board.Bowler(field.Player).Balls);
        case ScoreKind::BowlerRuns:
            return IntToText(board.Bowler(field.Player).Runs);
        case ScoreKind::BowlerWickets:
            return IntToText(board.Bowler(field.Player).Wickets);
        case ScoreKind::RunsNeeded:
            return match.ChaseWon ? "Won" : IntToText(match.RunsNeeded);
        case ScoreKind::RequiredStrikeRate:
            return match.ChaseWon ? "Won" : IntToText(match.RunRateReq);
        case ScoreKind::Headline:
            return match.CommentaryA;
        case ScoreKind::Commentary:
            return match.CommentaryB;
    }
    // Reached only by a value outside the enum, as each ScoreKind has its own case above.
    return {};
}

}  // namespace

std::string ScoreboardText(const Match& match, const ScoreboardField& field)
{
    return TextOf(match, field);
}

std::string ScoreboardText(const Match& match, std::string_view objectName)
{
    const auto& fields = ScoreboardFields();
    // Builds the name of each field in turn until one matches exactly, including upper and lower
    // case.
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const ScoreboardField& f) {
        return ControlName(f) == objectName;
    });
    if (found == fields.end()) {
        throw std::invalid_argument("no scoreboard field named " + std::string(objectName));
    }
    return TextOf(match, *found);
}

void ForEachScoreboardField(
    const Match& match,
    const std::function<void(std::string_view name, const std::string& text)>& callback)
{
    for (const ScoreboardField& field : ScoreboardFields()) {
        // The name is a view of a temporary string and the text is a temporary too, so a callback
        // that keeps either must copy it.
        callback(ControlName(field), TextOf(match, field));
    }
}

const std::vector<std::string>& OutcomeFieldNames()
{
    // Built once, on the first call; the returned reference stays valid for the rest of the
    // program. Of the 80 fields, each side leaves out five batsman names, three bowler names and
    // two aggression boxes, which gives 60.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> outcome;
        for (const ScoreboardField& field : ScoreboardFields()) {
            if (GivesOutcomeAway(field.Kind)) {
                outcome.push_back(ControlName(field));
            }
        }
        return outcome;
    }();
    return names;
}

std::string StateOfPlay(const Match& match)
{
    const int batting = match.BattingSide;
    const SideScoreboard& board = match.Side(batting);
    std::string said = match.TeamName(batting) + " batting: " + IntToText(board.Total) + " for " +
                       IntToText(board.Wickets) + " off " + IntToText(board.Balls) + " balls.";
    // The side that batted first has no target, and once the chase is won there is nothing left to
    // need.
    if (batting == match.FirstBatSide || match.ChaseWon) {
        return said;
    }
    // Before the chase's first ball the chase boxes still hold what they held; the target alone
    // is known.
    if (board.Balls == 0) {
        // One more than the other side's total wins, so 125 sets a target of 126. The sum is made
        // in 64 bits so that adding 1 can't overflow an int.
        const std::int64_t target = std::int64_t{match.Side(Other(batting)).Total} + 1;
        return said + " Runs Needed: " + IntToText(target) + ".";
    }
    return said + " Runs Needed: " + IntToText(match.RunsNeeded) +
           ". Required Strike Rate: " + IntToText(match.RunRateReq) + ".";
}

}  // namespace tidewick
