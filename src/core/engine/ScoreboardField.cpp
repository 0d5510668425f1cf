/*
 * Defines which fields the scoreboard has, in what order, and what each control is called.
 * AddSideFields lists one side's fields, and ScoreboardFields joins both sides and the match's own
 * four into one list that is built once. ControlName puts a name together from side, stem and
 * player number, and the other functions sort kinds by what they show. A new kind needs a stem and
 * a place in the list, and the defaults in the switches decide how it is treated until it is named
 * there.
 */
#include "core/engine/ScoreboardField.h"

#include "core/common/NumberText.h"
#include "core/engine/Match.h"

namespace tidewick {

namespace {

// What the old forms wrote between the side and the player's number.
const char* Stem(ScoreKind kind)
{
    // Some stems differ from the name of their kind: StrikeRate is "RunRateBox" and BowlerName is
    // "BowlerBox".
    switch (kind) {
        case ScoreKind::BatsmanName:
            return "NameBox";
        case ScoreKind::HowOut:
            return "OutBox";
        case ScoreKind::BatsmanRuns:
            return "RunsBox";
        case ScoreKind::BatsmanBalls:
            return "FacedBox";
        case ScoreKind::Total:
            return "TotalBox";
        case ScoreKind::Wickets:
            return "WicketsBox";
        case ScoreKind::Balls:
            return "BallsBox";
        case ScoreKind::StrikeRate:
            return "RunRateBox";
        case ScoreKind::BattingAggression:
            return "BatAggBox";
        case ScoreKind::BowlingAggression:
            return "BowlAggBox";
        case ScoreKind::BowlerName:
            return "BowlerBox";
        case ScoreKind::BowlerBalls:
            return "BowlerBallsBox";
        case ScoreKind::BowlerRuns:
            return "BowlerRunsBox";
        case ScoreKind::BowlerWickets:
            return "BowlerWicketsBox";
        case ScoreKind::RunsNeeded:
            return "RunsNeededBox";
        case ScoreKind::RequiredStrikeRate:
            return "RunRateReqBox";
        case ScoreKind::Headline:
            return "CommentaryA";
        case ScoreKind::Commentary:
            return "CommentaryB";
    }
    return "";
}

bool IsSides(ScoreKind kind)
{
    switch (kind) {
        case ScoreKind::RunsNeeded:
        case ScoreKind::RequiredStrikeRate:
        case ScoreKind::Headline:
        case ScoreKind::Commentary:
            return false;
        // A kind not listed above gets a "Home" or "Away" prefix.
        default:
            return true;
    }
}

// Appends 38 fields: 20 for the batting card, 3 for total and aggression, 12 for the bowlers and 3
// for the rest of the innings. Anything that walks the list sees this order.
void AddSideFields(std::vector<ScoreboardField>& fields, int side)
{
    for (const ScoreKind kind : {ScoreKind::BatsmanName, ScoreKind::HowOut, ScoreKind::BatsmanRuns,
                                 ScoreKind::BatsmanBalls}) {
        for (int player = 1; player <= kPlayers; ++player) {
            fields.push_back({kind, side, player});
        }
    }
    for (const ScoreKind kind :
         {ScoreKind::Total, ScoreKind::BattingAggression, ScoreKind::BowlingAggression}) {
        fields.push_back({kind, side});
    }
    for (const ScoreKind kind : {ScoreKind::BowlerName, ScoreKind::BowlerBalls,
                                 ScoreKind::BowlerRuns, ScoreKind::BowlerWickets}) {
        // Starts at 3 because a side's bowling figures exist for players 3 to 5 only.
        for (int player = 3; player <= kPlayers; ++player) {
            fields.push_back({kind, side, player});
        }
    }
    for (const ScoreKind kind : {ScoreKind::Wickets, ScoreKind::Balls, ScoreKind::StrikeRate}) {
        fields.push_back({kind, side});
    }
}

}  // namespace

std::string ControlName(const ScoreboardField& field)
{
    std::string name;
    if (IsSides(field.Kind)) {
        name = field.Side == kHome ? "Home" : "Away";
    }
    name += Stem(field.Kind);
    // Player 0 means the field belongs to no player, so no number is added: StrikeRate for the
    // away side becomes "AwayRunRateBox".
    if (field.Player != 0) {
        name += IntToText(field.Player);
    }
    return name;
}

const std::vector<ScoreboardField>& ScoreboardFields()
{
    static const std::vector<ScoreboardField> fields = [] {
        std::vector<ScoreboardField> all;
        AddSideFields(all, kHome);
        AddSideFields(all, kAway);
        for (const ScoreKind kind : {ScoreKind::RunsNeeded, ScoreKind::RequiredStrikeRate,
                                     ScoreKind::Headline, ScoreKind::Commentary}) {
            // Side and Player keep their default 0 here, and ControlName ignores the side for
            // these kinds.
            all.push_back({kind});
        }
        return all;
    }();
    return fields;
}

bool GivesOutcomeAway(ScoreKind kind)
{
    switch (kind) {
        case ScoreKind::BatsmanName:
        case ScoreKind::BowlerName:
        case ScoreKind::BattingAggression:
        case ScoreKind::BowlingAggression:
            return false;
        // A kind not listed above counts as giving the outcome away, so a new one is held back
        // unless it is added to the exceptions.
        default:
            return true;
    }
}

// These are the two kinds whose text comes from Match::NameBoxes.
bool ShowsPlayerName(ScoreKind kind)
{
    return kind == ScoreKind::BatsmanName || kind == ScoreKind::BowlerName;
}

}  // namespace tidewick
