#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/engine/Dismissal.h"
#include "engine_support.h"

namespace tidewick {
namespace {

TEST(EngineDismissal, HowOutTextForEveryKind)
{
    struct Case {
        int kind;
        const char* fielder;
        const char* text;
    };
    const Case cases[] = {
        {1, "Fox", "b Jones"},       {3, "Jones", "b Jones"},
        {4, "Fox", "c Fox b Jones"}, {6, "Jones", "c and b Jones"},
        {7, "Fox", "lbw b Jones"},   {8, "Fox", "st Gray b Jones"},
        {9, "Fox", "run out (Fox)"}, {9, "Jones", "run out (Jones)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HowOutText(c.kind, "Jones", c.fielder, "Gray"), c.text) << c.kind;
    }
}

// The scoreboard's entry is written over in place: nothing of a longer entry before it is left,
// and a kind that does not exist leaves the entry as it was.
TEST(EngineDismissal, HowOutTextWrittenOverAnOldEntry)
{
    std::string entry = "c Somebody-Longer-Than-Fifteen b Another";
    WriteHowOutText(entry, 1, "Jones", "Fox", "Gray");
    EXPECT_EQ(entry, "b Jones");
    WriteHowOutText(entry, 8, "Jones", "Fox", "Gray");
    EXPECT_EQ(entry, "st Gray b Jones");
    for (int kind : {0, 10, -1}) {
        EXPECT_THROW(WriteHowOutText(entry, kind, "Jones", "Fox", "Gray"), std::out_of_range);
        EXPECT_EQ(entry, "st Gray b Jones") << kind;
    }
}

// Home batsman Abbott faces the first ball from Jones (away player 5), whose rating of 100 makes
// every ball a wicket. The clock stands still, so the dismissal reseed restarts the press's own
// sequence: the fielder drawn seventh is kept unless it is 0, then RandomInt(10) is drawn until
// it is not 0. Fielders and indexes below were worked out from the generator by hand.
TEST(EngineDismissal, EachKindWritesItsScorecardEntryAndPhrase)
{
    struct Case {
        std::uint32_t ms;
        int fielder;
        int kind;
        const char* howOut;
        int bowlerWickets;
        const char* phrase;
    };
    const Case cases[] = {
        // Fielder drawn 0, redrawn as 5; kind 2; bowled draw 10.
        {1, 5, 2, "b Jones", 1,
         "Abbott attempted to leave the ball and was bowled off stump by Jones"},
        // Fielder drawn 0, redrawn as 4; kind 5; caught draw 5.
        {2, 4, 5, "c Innes b Jones", 1,
         "Abbott looks disappointed to have been caught out.  Good catch Innes"},
        // Fielder 5 is the bowler himself; caught draw 8.
        {3, 5, 5, "c and b Jones", 1,
         "Abbott attempts a huge hit... and is caught on the boundary by Jones"},
        {23, 4, 7, "lbw b Jones", 1,
         "Abbott was caught in two minds, and is out LBW off the bowling of Jones"},
        // The keeper is named whoever the fielder was.
        {0, 1, 8, "st Gray b Jones", 1, "Abbott was only just out, stumped by Gray"},
        {29, 4, 9, "run out (Innes)", 0,
         "Abbott plays a great shot, but magnificent fielding by Innes - run out "},
    };
    for (const Case& c : cases) {
        Match match = testing::PreparedMatch();
        testing::SetBowlersForRuns(match, kAway, 0);
        testing::PressAt(match, c.ms);
        SCOPED_TRACE(c.howOut);
        EXPECT_EQ(match.BallRuns, 0);
        EXPECT_EQ(match.FielderIndex, c.fielder);
        EXPECT_EQ(match.DismissalKind, c.kind);
        const SideScoreboard& home = match.Side(kHome);
        EXPECT_EQ(home.Batsman(1).HowOut, c.howOut);
        EXPECT_EQ(home.Batsman(1).Faced, 1);
        EXPECT_EQ(home.Batsman(2).HowOut, "");
        EXPECT_EQ(home.Wickets, 1);
        EXPECT_EQ(match.InningsWickets, 1);
        const BowlingFigures& jones = match.Side(kAway).Bowler(5);
        EXPECT_EQ(jones.Wickets, c.bowlerWickets);
        EXPECT_EQ(jones.Balls, 1);
        EXPECT_EQ(jones.Runs, 0);
        EXPECT_EQ(match.Worm[kHome][1], 0.0);
        EXPECT_TRUE(match.WicketFell);
        EXPECT_EQ(match.CommentaryA, "Ball 1: Jack Jones to Adam Abbott");
        EXPECT_EQ(match.CommentaryB, c.phrase);
        EXPECT_TRUE(match.Ticker.WicketFell);
        EXPECT_EQ(match.Ticker.Line, c.phrase);
    }
}

TEST(EngineDismissal, WicketIsCreditedToTheBowlerOfTheOver)
{
    // Ball 57 is Hunt's (away player 3); Jones and Innes bowl no wickets here.
    Match match = testing::PreparedMatch();
    testing::SetBowlersForRuns(match, kAway, 0);
    testing::SetInnings(match, kHome, 56, 2, 40);
    testing::PressAt(match, 1);  // bowled, as above
    EXPECT_EQ(match.Side(kHome).Batsman(3).HowOut, "b Hunt");
    EXPECT_EQ(match.Side(kAway).Bowler(3).Wickets, 1);
    EXPECT_EQ(match.Side(kAway).Bowler(3).Balls, 1);
    EXPECT_EQ(match.Side(kAway).Bowler(5).Wickets, 0);
    EXPECT_EQ(match.Side(kHome).Wickets, 3);
    EXPECT_EQ(match.Side(kHome).Batsman(4).HowOut, "");
}

}  // namespace
}  // namespace tidewick
