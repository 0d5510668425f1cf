/*
 * Checks the way from a ball to its sounds in two separate stages. SoundOfBall turns a BallFacts
 * into a stroke cue, a crowd cue and a flag that is set for fours and sixes; it is fed facts made
 * by hand. FactsOfLastBall builds the BallFacts from a match after a press, and is tested on
 * prepared innings. A last test covers MurmurShare, which turns the attendance into a share
 * between 0.25 and 1.
 */
#include <gtest/gtest.h>

#include "core/sound/CueRules.h"
#include "engine_support.h"

namespace tidewick {
namespace {

using testing::PreparedMatch;
using testing::PressAt;
using testing::SetBowlersForRuns;
using testing::SetInnings;

// Every outcome of a ball and every milestone, with the sound a spectator expects of it.
TEST(SoundCues, EachOutcomeAndMilestoneHasItsCue)
{
    struct Case {
        const char* what;
        BallFacts ball;
        BallSound sound;
    };
    // Derives the batsman's score after the ball from the score before it, so a case cannot hold
    // two scores that disagree with its runs.
    const auto facts = [](int runs, bool wicket, int before, MatchEnd end = MatchEnd::Continues) {
        return BallFacts{runs, wicket, before, before + runs, end};
    };
    // A milestone counts when the ball crosses it: 47 to 53 passes 50 and is applauded, while 50
    // to 51 started on it and is not. There is one crowd cue for a ball, and the end of the match
    // takes precedence: 48 to 52 passes 50, but a chase that ends short gets the groan.
    const Case cases[] = {
        {"a dot ball", facts(0, false, 12), {Cue::None, Cue::None, false}},
        {"a single", facts(1, false, 12), {Cue::Push, Cue::None, false}},
        {"two", facts(2, false, 12), {Cue::Push, Cue::None, false}},
        {"three", facts(3, false, 12), {Cue::Push, Cue::None, false}},
        {"a four", facts(4, false, 12), {Cue::Strike, Cue::None, true}},
        {"a six", facts(6, false, 12), {Cue::BigHit, Cue::None, true}},
        {"a wicket", facts(0, true, 12), {Cue::Wicket, Cue::None, false}},
        {"a single to 50", facts(1, false, 49), {Cue::Push, Cue::Applause, false}},
        {"a four from 46 to 50", facts(4, false, 46), {Cue::Strike, Cue::Applause, true}},
        {"a six from 47 past 50", facts(6, false, 47), {Cue::BigHit, Cue::Applause, true}},
        {"a four from 45 to 49", facts(4, false, 45), {Cue::Strike, Cue::None, true}},
        {"a single on 50: the fifty is past", facts(1, false, 50), {Cue::Push, Cue::None, false}},
        {"a six from 97 to 103", facts(6, false, 97), {Cue::BigHit, Cue::Applause, true}},
        {"two from 98 to 100", facts(2, false, 98), {Cue::Push, Cue::Applause, false}},
        {"a single on 100", facts(1, false, 100), {Cue::Push, Cue::None, false}},
        {"the winning four",
         facts(4, false, 20, MatchEnd::ChaseWon),
         {Cue::Strike, Cue::Applause, true}},
        {"the winning single",
         facts(1, false, 20, MatchEnd::ChaseWon),
         {Cue::Push, Cue::Applause, false}},
        {"the last ball ties it",
         facts(2, false, 20, MatchEnd::Tied),
         {Cue::Push, Cue::Applause, false}},
        {"the last wicket short of the target",
         facts(0, true, 20, MatchEnd::ChaseShort),
         {Cue::Wicket, Cue::Groan, false}},
        {"the last ball short of the target",
         facts(0, false, 20, MatchEnd::ChaseShort),
         {Cue::None, Cue::Groan, false}},
        {"a fifty on the last ball short of it",
         facts(4, false, 48, MatchEnd::ChaseShort),
         {Cue::Strike, Cue::Groan, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SoundOfBall(c.ball), c.sound) << c.what;
    }
}

// The facts are read from a match after real presses, where the innings may already have passed
// to the other side or the match been decided. The bowlers' ratings fix each ball's runs, and
// the striker has made the whole innings' total so far.
TEST(SoundCues, FactsAreReadFromTheMatchAfterThePress)
{
    struct Case {
        const char* what;
        int batting, balls, wickets, total;  // the innings before the press
        int otherTotal;                      // the other side's, when it batted first
        // In these cases 0 goes with a wicket, not a dot ball.
        int runs;                            // what the bowlers give
        BallFacts expected;
    };
    // An innings ends at 80 balls or 5 wickets, so 79 balls or 4 wickets puts the press on its
    // last ball. Against 100, a chase reaching 101 is won, 100 on the last ball is a tie and 99 is
    // short. The end of a first innings still reads as Continues.
    const Case cases[] = {
        {"a four in the first innings",
         kHome,
         10,
         0,
         30,
         0,
         4,
         {4, false, 30, 34, MatchEnd::Continues}},
        {"the last ball of the first innings takes him to 52",
         kHome,
         79,
         0,
         46,
         0,
         6,
         {6, false, 46, 52, MatchEnd::Continues}},
        {"the last wicket of the first innings",
         kHome,
         40,
         4,
         90,
         0,
         0,
         {0, true, 90, 90, MatchEnd::Continues}},
        {"the chase passes the target with a six",
         kAway,
         50,
         2,
         95,
         100,
         6,
         {6, false, 95, 101, MatchEnd::ChaseWon}},
        {"the chase's last ball levels the scores",
         kAway,
         79,
         2,
         98,
         100,
         2,
         {2, false, 98, 100, MatchEnd::Tied}},
        {"the chase's last ball leaves it one short",
         kAway,
         79,
         2,
         98,
         100,
         1,
         {1, false, 98, 99, MatchEnd::ChaseShort}},
        {"the chase's last wicket falls short",
         kAway,
         30,
         4,
         60,
         100,
         0,
         {0, true, 60, 60, MatchEnd::ChaseShort}},
        {"the chase goes on", kAway, 30, 1, 60, 100, 3, {3, false, 60, 63, MatchEnd::Continues}},
    };
    for (const Case& c : cases) {
        Match match = PreparedMatch();
        // The away side bats second here, so the home side first gets a completed innings of 80
        // balls, whose total is the score to pass.
        if (c.batting == kAway) {
            SetInnings(match, kHome, 80, 0, c.otherTotal);
        }
        SetInnings(match, c.batting, c.balls, c.wickets, c.total);
        // The ratings go to the side that is not batting, since its bowlers deliver the ball.
        SetBowlersForRuns(match, Other(c.batting), c.runs);
        PressAt(match, 1000);
        ASSERT_TRUE(match.Ticker.Shown) << c.what;
        // The press may have ended the innings, yet the facts must still describe the batsman who
        // faced: 46 before and 52 after, not the new side's opener.
        const BallFacts facts = FactsOfLastBall(match);
        EXPECT_EQ(facts.Runs, c.expected.Runs) << c.what;
        EXPECT_EQ(facts.WicketFell, c.expected.WicketFell) << c.what;
        EXPECT_EQ(facts.BatsmanRunsBefore, c.expected.BatsmanRunsBefore) << c.what;
        EXPECT_EQ(facts.BatsmanRunsAfter, c.expected.BatsmanRunsAfter) << c.what;
        EXPECT_EQ(facts.End, c.expected.End) << c.what;
    }
}

TEST(SoundCues, TheMurmurFollowsTheAttendance)
{
    struct Case {
        int attendance;
        double share;
    };
    // A quarter for an empty ground, rising by three quarters over 1200 people.
    for (const Case& c : {Case{0, 0.25}, Case{24, 0.265}, Case{400, 0.5}, Case{800, 0.75},
                          Case{1200, 1.0}, Case{5000, 1.0}, Case{-10, 0.25}}) {
        EXPECT_NEAR(MurmurShare(c.attendance), c.share, 1e-12) << c.attendance;
    }
}

}  // namespace
}  // namespace tidewick
