#include "Scoreboard.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/common/NumberText.h"

namespace tidewick {

namespace {

enum class Field {
    Name,
    Runs,
    Faced,
    Out,
    Total,
    Wickets,
    Balls,
    RunRate,
    BatAgg,
    BowlAgg,
    BowlerName,
    BowlerBalls,
    BowlerRuns,
    BowlerWickets,
    RunsNeeded,
    RunRateReq,
    CommentaryA,
    CommentaryB,
};

struct FieldSpec {
    std::string Name;
    Field Kind;
    int Side = kHome;
    int Player = 0;
};

void AddSideFields(std::vector<FieldSpec>& fields, int side)
{
    const std::string prefix = side == kHome ? "Home" : "Away";
    const auto add = [&](std::string_view stem, Field kind, int player) {
        std::string name = prefix + std::string(stem);
        if (player != 0) {
            name += IntToText(player);
        }
        fields.push_back({std::move(name), kind, side, player});
    };
    for (const auto& [stem, kind] : {std::pair{"NameBox", Field::Name},
                                     {"OutBox", Field::Out},
                                     {"RunsBox", Field::Runs},
                                     {"FacedBox", Field::Faced}}) {
        for (int player = 1; player <= kPlayers; ++player) {
            add(stem, kind, player);
        }
    }
    add("TotalBox", Field::Total, 0);
    add("BatAggBox", Field::BatAgg, 0);
    add("BowlAggBox", Field::BowlAgg, 0);
    for (const auto& [stem, kind] : {std::pair{"BowlerBox", Field::BowlerName},
                                     {"BowlerBallsBox", Field::BowlerBalls},
                                     {"BowlerRunsBox", Field::BowlerRuns},
                                     {"BowlerWicketsBox", Field::BowlerWickets}}) {
        for (int player = 3; player <= kPlayers; ++player) {
            add(stem, kind, player);
        }
    }
    add("WicketsBox", Field::Wickets, 0);
    add("BallsBox", Field::Balls, 0);
    add("RunRateBox", Field::RunRate, 0);
}

const std::vector<FieldSpec>& AllFields()
{
    static const std::vector<FieldSpec> fields = [] {
        std::vector<FieldSpec> all;
        AddSideFields(all, kHome);
        AddSideFields(all, kAway);
        all.push_back({"RunsNeededBox", Field::RunsNeeded});
        all.push_back({"RunRateReqBox", Field::RunRateReq});
        all.push_back({"CommentaryA", Field::CommentaryA});
        all.push_back({"CommentaryB", Field::CommentaryB});
        return all;
    }();
    return fields;
}

std::string TextOf(const Match& match, const FieldSpec& field)
{
    const SideScoreboard& board = match.Side(field.Side);
    const auto slot = static_cast<std::size_t>(field.Player - 1);
    switch (field.Kind) {
        case Field::Name:
        case Field::BowlerName:
            return match.NameBoxes[static_cast<std::size_t>(field.Side)][slot];
        case Field::Runs:
            return IntToText(board.Batsman(field.Player).Runs);
        case Field::Faced:
            return IntToText(board.Batsman(field.Player).Faced);
        case Field::Out:
            return board.Batsman(field.Player).HowOut;
        case Field::Total:
            return IntToText(board.Total);
        case Field::Wickets:
            return IntToText(board.Wickets);
        case Field::Balls:
            return IntToText(board.Balls);
        case Field::RunRate:
            return IntToText(board.RunRate);
        case Field::BatAgg:
            return IntToText(board.BatAgg);
        case Field::BowlAgg:
            return IntToText(board.BowlAgg);
        case Field::BowlerBalls:
            return IntToText(board.Bowler(field.Player).Balls);
        case Field::BowlerRuns:
            return IntToText(board.Bowler(field.Player).Runs);
        case Field::BowlerWickets:
            return IntToText(board.Bowler(field.Player).Wickets);
        case Field::RunsNeeded:
            return match.ChaseWon ? "Won" : IntToText(match.RunsNeeded);
        case Field::RunRateReq:
            return match.ChaseWon ? "Won" : IntToText(match.RunRateReq);
        case Field::CommentaryA:
            return match.CommentaryA;
        case Field::CommentaryB:
            return match.CommentaryB;
    }
    return {};
}

// The names stay up while a ball plays, and the aggression is the players' own doing; every other
// field can tell how the ball went before the ticker's phrase does.
bool GivesOutcomeAway(Field kind)
{
    switch (kind) {
        case Field::Name:
        case Field::BowlerName:
        case Field::BatAgg:
        case Field::BowlAgg:
            return false;
        default:
            return true;
    }
}

}  // namespace

std::string ScoreboardText(const Match& match, std::string_view objectName)
{
    const auto& fields = AllFields();
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const FieldSpec& f) { return f.Name == objectName; });
    if (found == fields.end()) {
        throw std::invalid_argument("no scoreboard field named " + std::string(objectName));
    }
    return TextOf(match, *found);
}

void ForEachScoreboardField(
    const Match& match,
    const std::function<void(std::string_view name, const std::string& text)>& callback)
{
    for (const FieldSpec& field : AllFields()) {
        callback(field.Name, TextOf(match, field));
    }
}

const std::vector<std::string>& OutcomeFieldNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> outcome;
        for (const FieldSpec& field : AllFields()) {
            if (GivesOutcomeAway(field.Kind)) {
                outcome.push_back(field.Name);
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
    if (batting == match.FirstBatSide || match.ChaseWon) {
        return said;
    }
    // Before the chase's first ball the chase boxes still hold what they held; the target alone
    // is known.
    if (board.Balls == 0) {
        const std::int64_t target = std::int64_t{match.Side(Other(batting)).Total} + 1;
        return said + " Runs Needed: " + IntToText(target) + ".";
    }
    return said + " Runs Needed: " + IntToText(match.RunsNeeded) +
           ". Required Strike Rate: " + IntToText(match.RunRateReq) + ".";
}

}  // namespace tidewick
