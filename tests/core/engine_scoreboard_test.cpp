/*
 * Checks how a Match is turned into text: single boxes looked up by control name, one pass over
 * all the boxes, the list of outcome fields, and the sentence that sums up the state of play. The
 * same names tie these together, since ForEachScoreboardField reports them, OutcomeFieldNames
 * lists a part of them, ControlName builds them and ScoreboardText accepts them. The tests
 * therefore compare one route with another as well as with fixed strings. Most set the Match
 * directly or with one press, because only the reading of it is under test.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/engine/Scoreboard.h"
#include "engine_support.h"

namespace tidewick {
namespace {

TEST(EngineScoreboard, FieldsReadAsTheWindowShowsThem)
{
    Match match = testing::PreparedMatch();
    testing::SetBowlersForRuns(match, kAway, 1);
    testing::PressAt(match, 18);
    // After one single, a batsman who has not come in has a blank how-out but a 0 for runs, and
    // the chase boxes read 0 during the first innings. Bowler boxes carry the player's number, so
    // they run from 3 to 5 rather than from 1.
    const std::pair<const char*, const char*> expected[] = {
        {"HomeNameBox1", "Adam Abbott"},
        {"AwayNameBox5", "Jack Jones"},
        {"HomeOutBox1", "not out"},
        {"HomeOutBox2", ""},
        {"HomeRunsBox1", "1"},
        {"HomeFacedBox1", "1"},
        {"HomeRunsBox2", "0"},
        {"HomeTotalBox", "1"},
        {"HomeWicketsBox", "0"},
        {"HomeBallsBox", "1"},
        {"HomeRunRateBox", "100"},
        {"AwayTotalBox", "0"},
        {"HomeBowlerBox3", "Carl Cook"},
        {"AwayBowlerBox5", "Jack Jones"},
        {"AwayBowlerBallsBox5", "1"},
        {"AwayBowlerRunsBox5", "1"},
        {"AwayBowlerWicketsBox5", "0"},
        {"HomeBowlerBallsBox5", "0"},
        {"HomeBatAggBox", "1"},
        {"AwayBowlAggBox", "1"},
        {"RunsNeededBox", "0"},
        {"RunRateReqBox", "0"},
        {"CommentaryA", "Ball 1: Jack Jones to Adam Abbott"},
        {"CommentaryB", "Jones attempts a quick ct & bowled but fumbles. Single"},
    };
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(ScoreboardText(match, name), text) << name;
    }
    // The field is changed directly, without a press, to show that the text is made from the Match
    // at the time of the call and keeps a minus sign.
    match.Side(kAway).Bowler(4).Runs = -3;
    EXPECT_EQ(ScoreboardText(match, "AwayBowlerRunsBox4"), "-3");
}

TEST(EngineScoreboard, StateOfPlayTellsTheBattingSideAndTheChase)
{
    struct Case {
        int batting;
        int homeTotal, homeWickets, homeBalls;
        int awayTotal, awayWickets, awayBalls;
        int runsNeeded, rateRequired;
        bool won;
        const char* said;
    };
    // England bat first; Australia chase 140 + 1.
    const Case cases[] = {
        {kHome, 0, 0, 0, 0, 0, 0, 0, 0, false, "England batting: 0 for 0 off 0 balls."},
        {kHome, 45, 2, 30, 0, 0, 0, 0, 0, false, "England batting: 45 for 2 off 30 balls."},
        // The chase boxes hold nothing of this chase before its first ball.
        {kAway, 140, 5, 62, 0, 0, 0, 9, 9, false,
         "Australia batting: 0 for 0 off 0 balls. Runs Needed: 141."},
        {kAway, 140, 5, 62, 60, 1, 30, 81, 162, false,
         "Australia batting: 60 for 1 off 30 balls. Runs Needed: 81. Required Strike Rate: 162."},
        {kAway, 140, 5, 62, 141, 3, 70, 0, 0, true, "Australia batting: 141 for 3 off 70 balls."},
    };
    for (const Case& c : cases) {
        // PreparedMatch leaves home as the side that batted first, so each away case is a chase
        // without further setting.
        Match match = testing::PreparedMatch();
        match.BattingSide = c.batting;
        match.Side(kHome).Total = c.homeTotal;
        match.Side(kHome).Wickets = c.homeWickets;
        match.Side(kHome).Balls = c.homeBalls;
        match.Side(kAway).Total = c.awayTotal;
        match.Side(kAway).Wickets = c.awayWickets;
        match.Side(kAway).Balls = c.awayBalls;
        match.RunsNeeded = c.runsNeeded;
        match.RunRateReq = c.rateRequired;
        match.ChaseWon = c.won;
        EXPECT_EQ(StateOfPlay(match), c.said);
    }
}

TEST(EngineScoreboard, OnePassCoversEveryFieldOnce)
{
    Match match = testing::PreparedMatch();
    testing::PressAt(match, 77);
    std::set<std::string> names;
    ForEachScoreboardField(match, [&](std::string_view name, const std::string& text) {
        // The second member of emplace's result is false when the name is already in the set, so a
        // field reported twice fails here by name.
        EXPECT_TRUE(names.emplace(name).second) << name;
        // The pass and the lookup by name must agree on each field.
        EXPECT_EQ(text, ScoreboardText(match, name)) << name;
    });
    // Per side: 5 each of name, out, runs and faced boxes, 3 each of bowler name, balls, runs
    // and wickets, total, wickets, balls, rate and two aggression boxes; then four shared.
    EXPECT_EQ(names.size(), 2u * (20 + 12 + 6) + 4);
    for (const char* name : {"HomeOutBox5", "AwayFacedBox3", "HomeBowlerWicketsBox4",
                             "AwayRunRateBox", "HomeBowlAggBox", "RunRateReqBox", "CommentaryB"}) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
}

// Per side five how-outs, runs and balls faced, three bowlers' balls, runs and wickets, and the
// total, wickets, balls and rate; then the chase and the commentary: 2 x 28 + 4.
TEST(EngineScoreboard, OutcomeFieldsAreAllButTheNamesAndTheAggression)
{
    const std::vector<std::string>& outcome = OutcomeFieldNames();
    // Loading the list into a set drops duplicates, so 60 in both containers means 60 different
    // names. That is the full 80 less, per side, five batsman names, three bowler names and two
    // aggression boxes.
    const std::set<std::string> names(outcome.begin(), outcome.end());
    EXPECT_EQ(outcome.size(), 60u);
    EXPECT_EQ(names.size(), 60u);
    for (const char* shown :
         {"HomeOutBox1", "AwayFacedBox5", "HomeBowlerBallsBox3", "AwayBowlerWicketsBox5",
          "AwayRunRateBox", "RunsNeededBox", "RunRateReqBox", "CommentaryA", "CommentaryB"}) {
        EXPECT_EQ(names.count(shown), 1u) << shown;
    }
    for (const char* kept : {"HomeNameBox1", "AwayNameBox5", "HomeBowlerBox3", "AwayBowlerBox5",
                             "HomeBatAggBox", "AwayBowlAggBox"}) {
        EXPECT_EQ(names.count(kept), 0u) << kept;
    }
    // A match without a single ball is enough, as the question is only whether ScoreboardText
    // knows each listed name.
    const Match match;
    for (const std::string& name : outcome) {
        EXPECT_NO_THROW(ScoreboardText(match, name)) << name;
    }
}

// The names the forms gave the controls, which the tests and the accessibility table find them by.
TEST(EngineScoreboard, ControlNamesAreTheFormsOwn)
{
    // Kinds and control names do not always match in wording: BatsmanBalls is a Faced box and
    // StrikeRate a RunRate box, so a name cannot be derived from its kind. A field takes a side
    // and a player number only where it has them; team figures stop at the side, and the chase and
    // commentary fields take neither.
    const std::pair<ScoreboardField, const char*> cases[] = {
        {{ScoreKind::BatsmanRuns, kHome, 1}, "HomeRunsBox1"},
        {{ScoreKind::BatsmanName, kAway, 5}, "AwayNameBox5"},
        {{ScoreKind::HowOut, kHome, 3}, "HomeOutBox3"},
        {{ScoreKind::BatsmanBalls, kAway, 2}, "AwayFacedBox2"},
        {{ScoreKind::Total, kHome}, "HomeTotalBox"},
        {{ScoreKind::StrikeRate, kAway}, "AwayRunRateBox"},
        {{ScoreKind::BattingAggression, kAway}, "AwayBatAggBox"},
        {{ScoreKind::BowlingAggression, kHome}, "HomeBowlAggBox"},
        {{ScoreKind::BowlerName, kHome, 3}, "HomeBowlerBox3"},
        {{ScoreKind::BowlerWickets, kAway, 5}, "AwayBowlerWicketsBox5"},
        {{ScoreKind::RunsNeeded}, "RunsNeededBox"},
        {{ScoreKind::RequiredStrikeRate}, "RunRateReqBox"},
        {{ScoreKind::Headline}, "CommentaryA"},
        {{ScoreKind::Commentary}, "CommentaryB"},
    };
    for (const auto& [field, name] : cases) {
        EXPECT_EQ(ControlName(field), name);
    }
    // A match that has not started shows the commentary boxes' own names, as the forms did.
    const Match fresh;
    EXPECT_EQ(fresh.CommentaryA, "CommentaryA");
    EXPECT_EQ(fresh.CommentaryB, "CommentaryB");
}

TEST(EngineScoreboard, UnknownNameIsRefused)
{
    const Match match = testing::PreparedMatch();
    // These include a batsman past the fifth, a player 2 who has no bowler box, and a numbered box
    // without its number. Each must throw rather than return blank text, which is a valid value
    // for a how-out box.
    for (const char* name : {"HomeRunsBox6", "AwayBowlerBox2", "HomeRunsBox", "Nonsense", ""}) {
        EXPECT_THROW(ScoreboardText(match, name), std::invalid_argument) << name;
    }
}

}  // namespace
}  // namespace tidewick
