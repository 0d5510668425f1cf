/*
 * Presses for balls in a prepared match and checks what each press leaves in the Match: both
 * scoreboards, the running innings counters, the chase figures, the commentary and the ticker. A
 * test starts from PreparedMatch, sets ratings so that the runs follow from the bowler alone or
 * from a known draw, then calls PressAt. That helper builds a new clock and generator for one
 * press, so the millisecond value picks the draws and no random state carries over. Everything
 * that lasts between presses lives in the Match, which lets SetInnings start a test late in an
 * innings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/common/Error.h"
#include "core/engine/Scoreboard.h"
#include "engine_support.h"

namespace tidewick {
namespace {

using testing::PreparedMatch;
using testing::PressAt;
using testing::SetBowlersForRuns;

TEST(EnginePress, FirstBallOfTheMatch)
{
    Match match = PreparedMatch();
    // A bowler rating of 0 against a batting rating of 0 gives 1 - 0 * 0.01 = 1 run whatever the
    // draws, so here the clock value matters only to the phrase.
    SetBowlersForRuns(match, kAway, 1);
    PressAt(match, 18);  // the single's phrase draw after the reseed at 18 ms is 11
    const std::string headline = "Ball 1: Jack Jones to Adam Abbott";
    const std::string phrase = "Jones attempts a quick ct & bowled but fumbles. Single";
    EXPECT_EQ(match.CommentaryA, headline);
    EXPECT_EQ(match.CommentaryB, phrase);
    EXPECT_EQ(match.BallRuns, 1);
    EXPECT_EQ(match.Batsman, 1);
    EXPECT_EQ(match.Bowler, 5);

    const SideScoreboard& home = match.Side(kHome);
    // The how-out text tells whether a batsman has come in: the opener reads not out from his
    // first ball, while number 2 stays blank.
    EXPECT_EQ(home.Batsman(1).HowOut, "not out");
    EXPECT_EQ(home.Batsman(1).Runs, 1);
    EXPECT_EQ(home.Batsman(1).Faced, 1);
    EXPECT_EQ(home.Batsman(2).HowOut, "");
    EXPECT_EQ(home.Total, 1);
    EXPECT_EQ(home.Balls, 1);
    EXPECT_EQ(home.Wickets, 0);
    EXPECT_EQ(home.RunRate, 100);
    EXPECT_EQ(match.Side(kAway).Bowler(5).Balls, 1);
    EXPECT_EQ(match.Side(kAway).Bowler(5).Runs, 1);
    // Home player 5 must stay at 0 balls, which catches a press that credits the batting side's
    // player of the same number.
    EXPECT_EQ(match.Side(kHome).Bowler(5).Balls, 0);
    EXPECT_EQ(match.Worm[kHome][1], 1.0);
    EXPECT_EQ(match.InningsBalls, 1);
    EXPECT_EQ(match.TargetScore, 0);
    EXPECT_TRUE(match.NextBallEnabled);

    const TickerBall& ticker = match.Ticker;
    EXPECT_TRUE(ticker.Shown);
    EXPECT_EQ(ticker.Headline, headline);
    EXPECT_EQ(ticker.Line, phrase);
    EXPECT_FALSE(ticker.WicketFell);
    // The ticker carries the squads' colours as text; TickerColours turns them into numbers later.
    EXPECT_EQ(ticker.BattingTextColour, "clNavy");
    EXPECT_EQ(ticker.BattingBackColour, "clWhite");
    EXPECT_EQ(ticker.FieldingTextColour, "clYellow");
    EXPECT_EQ(ticker.FieldingBackColour, "clGreen");
}

// The runs choose the phrase table, and its size is the range of the draw: 20 for a single, 15 for
// a two, 10 for a three or a four, 6 for a six. Seven runs come out as a plain count.
TEST(EnginePress, RunsPhraseIsDrawnAfterItsOwnReseed)
{
    struct Case {
        int runs;
        std::uint32_t ms;  // the first RandomInt(table size) after reseeding at ms
        const char* line;
    };
    const Case cases[] = {
        {1, 0, "Abbott flicks it off his pads for one"},  // RandomInt(20) = 0
        {2, 24, "Jones misfields and Abbott gets two"},   // RandomInt(15) = 11
        {3, 29, "Abbott flicks it off his legs and gets three past square leg"},  // 9 of 10
        {4, 4, "Crahsed through the outfield by Abbott for four"},                // 1 of 10
        {6, 11, "Brilliantly timed hook shot. A Comprehensive six!"},             // 2 of 6
        {7, 0, "7 runs scored"},
    };
    for (const Case& c : cases) {
        Match match = PreparedMatch();
        SetBowlersForRuns(match, kAway, c.runs);
        PressAt(match, c.ms);
        EXPECT_EQ(match.BallRuns, c.runs);
        EXPECT_EQ(match.Side(kHome).Total, c.runs);
        EXPECT_EQ(match.CommentaryB, c.line);
        EXPECT_EQ(match.Ticker.Line, c.line);
    }
}

// Abbott rated 15 against Jones rated 40, every aggression 1 so the factors stay within 1% of 1:
// x = 0.6 + 4.5 * U (give or take 2%). Reseeding at 239, 290 and 384 ms gives U = 0.49981,
// 0.10018 and 0.04990.
TEST(EnginePress, RunsFormulaWorkedExamples)
{
    struct Case {
        std::uint32_t ms;
        int runs;
    };
    // The value is truncated, not rounded: 0.6 + 4.5 * 0.49981 = 2.85 gives 2, 1.05 gives 1 and
    // 0.82 gives 0. None lies so close to a whole number that the small aggression factors could
    // carry it across.
    const Case cases[] = {{239, 2}, {290, 1}, {384, 0}};
    for (const Case& c : cases) {
        Match match = PreparedMatch();
        // BatRating is indexed from 0, so this is player 1, while SetBowlerRating takes player
        // numbers from 1.
        match.Squads[kHome].BatRating[0] = 15;
        testing::SetBowlerRating(match, kAway, 5, 40);
        PressAt(match, c.ms);
        EXPECT_EQ(match.BallRuns, c.runs) << c.ms;
        EXPECT_EQ(match.Side(kHome).Total, c.runs) << c.ms;
        // A value that truncates to 0 is a wicket, not a scoreless ball.
        EXPECT_EQ(match.Side(kHome).Wickets, c.runs == 0 ? 1 : 0) << c.ms;
    }
}

TEST(EnginePress, EachSideScoresWithItsOwnDifficulty)
{
    // A difficulty of 0 removes the random term, so a batsman rated 50 against a bowler rated 0
    // makes exactly 1; with the other side's difficulty he would make far more.
    for (const int batting : {kHome, kAway}) {
        Match match = PreparedMatch();
        // Both members are set so that the batting side is also the first to bat; otherwise the
        // away case would be a chase.
        match.FirstBatSide = batting;
        match.BattingSide = batting;
        match.Squads[static_cast<std::size_t>(batting)].BatRating[0] = 50;
        (batting == kHome ? match.HomeDifficultyFactor : match.AwayDifficultyFactor) = 0;
        // With a factor of 1 the same draw would give 1 + 3 * 5 * 0.49981 = 8.5, which truncates
        // to 8.
        PressAt(match, 239);
        EXPECT_EQ(match.BallRuns, 1) << batting;
    }
}

// Bowlers rated -400 give x = 5 exactly; the RandomInt(3) after U decides. Reseeding at 0, 3 and
// 1 ms gives that draw as 0, 1 and 2.
TEST(EnginePress, RawFiveNeverReachesTheScoreboard)
{
    struct Case {
        std::uint32_t ms;
        int runs;
        const char* howOut;
    };
    const Case cases[] = {{0, 4, "not out"}, {3, 0, "c and b Jones"}, {1, 6, "not out"}};
    for (const Case& c : cases) {
        Match match = PreparedMatch();
        SetBowlersForRuns(match, kAway, 5);
        PressAt(match, c.ms);
        // The ball, the team total and the bowler must all receive the settled 4, 0 or 6. A 5 in
        // one of them would mean it was written before the extra draw was applied.
        EXPECT_EQ(match.BallRuns, c.runs) << c.ms;
        EXPECT_EQ(match.Side(kHome).Total, c.runs) << c.ms;
        EXPECT_EQ(match.Side(kAway).Bowler(5).Runs, c.runs) << c.ms;
        EXPECT_EQ(match.Side(kHome).Batsman(1).HowOut, c.howOut) << c.ms;
    }
}

// Overs last eight balls, and the bowling slots over the ten overs run 5, 4, 5, 4, 5, 4, 5, 3, 4,
// 3. The map picks balls at the edges of overs, where a wrong change would show. Each bowler
// concedes a different fixed score, so a ball credited to the wrong one upsets the figures. Abbott
// faces throughout, because odd runs do not change the batsman.
TEST(EnginePress, BowlersRotateThroughTheInningsAndItClosesAfterEighty)
{
    Match match = PreparedMatch();
    testing::SetBowlerRating(match, kAway, 3, testing::BowlerRatingForRuns(2));  // Hunt
    testing::SetBowlerRating(match, kAway, 4, testing::BowlerRatingForRuns(1));  // Innes
    testing::SetBowlerRating(match, kAway, 5, testing::BowlerRatingForRuns(3));  // Jones
    // These ratings count only after the innings closes, when the away side bats against the home
    // bowlers.
    SetBowlersForRuns(match, kHome, 1);
    const std::map<int, std::string> bowlerOfBall = {
        {8, "Jack Jones"}, {9, "Ian Innes"}, {56, "Jack Jones"},
        {57, "Hal Hunt"},  {64, "Hal Hunt"}, {65, "Ian Innes"},
        {72, "Ian Innes"}, {73, "Hal Hunt"}, {80, "Hal Hunt"}};
    for (int ball = 1; ball <= 80; ++ball) {
        PressAt(match, static_cast<std::uint32_t>(ball * 1009));
        if (const auto it = bowlerOfBall.find(ball); it != bowlerOfBall.end()) {
            EXPECT_EQ(match.CommentaryA,
                      "Ball " + std::to_string(ball) + ": " + it->second + " to Adam Abbott");
        }
    }
    // 32 balls from Jones at 3, 32 from Innes at 1 and 16 from Hunt at 2.
    const SideScoreboard& home = match.Side(kHome);
    // The press that bowls ball 80 also closes the innings: the closing line replaces the phrase,
    // the batting side changes and the Innings counters return to 0, while the home board keeps
    // its figures.
    EXPECT_EQ(match.CommentaryB, "Innings Closed at 160 for 0 off 80 balls");
    EXPECT_EQ(home.Total, 160);
    EXPECT_EQ(home.Balls, 80);
    EXPECT_EQ(home.Wickets, 0);
    EXPECT_EQ(home.RunRate, 200);
    EXPECT_EQ(home.Batsman(1).Runs, 160);
    EXPECT_EQ(home.Batsman(1).Faced, 80);
    EXPECT_EQ(home.Batsman(1).HowOut, "not out");
    EXPECT_EQ(home.Batsman(2).HowOut, "");
    const SideScoreboard& away = match.Side(kAway);
    EXPECT_EQ(away.Bowler(5).Balls, 32);
    EXPECT_EQ(away.Bowler(5).Runs, 96);
    EXPECT_EQ(away.Bowler(4).Balls, 32);
    EXPECT_EQ(away.Bowler(4).Runs, 32);
    EXPECT_EQ(away.Bowler(3).Balls, 16);
    EXPECT_EQ(away.Bowler(3).Runs, 32);
    EXPECT_EQ(away.Balls, 0) << "the closing press bowls no away ball";
    EXPECT_EQ(match.BattingSide, kAway);
    EXPECT_TRUE(match.NextBallEnabled);
    EXPECT_EQ(match.InningsBalls, 0);
    EXPECT_EQ(match.InningsTotal, 0);
    EXPECT_EQ(match.InningsWickets, 0);

    // The first ball of the chase: the target is 160 + 1 = 161, and the single leaves 160 to get
    // off 79 balls.
    PressAt(match, 7);
    EXPECT_EQ(match.CommentaryA, "Ball 1: Ed Evans to Fred Fox");
    EXPECT_EQ(match.TargetScore, 161);
    EXPECT_EQ(match.Side(kAway).Total, 1);
    EXPECT_EQ(match.RunsNeeded, 160);
    EXPECT_EQ(match.RunRateReq, 202);  // 160 / 79 * 100 = 202.5
    EXPECT_EQ(match.Side(kHome).Total, 160);
}

TEST(EnginePress, AllOutClosesTheFirstInningsAndTheChaseStartsFromItsTotal)
{
    Match match = PreparedMatch();
    SetBowlersForRuns(match, kAway, 0);
    SetBowlersForRuns(match, kHome, 2);
    // Each ball is a wicket, so five presses use up the five batsmen. The manner of dismissal
    // depends on the clock, which is why the checks below ask only that it is neither blank nor
    // not out.
    for (int ball = 1; ball <= 5; ++ball) {
        PressAt(match, static_cast<std::uint32_t>(ball * 313));
    }
    const SideScoreboard& home = match.Side(kHome);
    EXPECT_EQ(match.CommentaryB, "Innings Closed at 0 for 5 off 5 balls");
    EXPECT_EQ(home.Wickets, 5);
    EXPECT_EQ(home.Balls, 5);
    for (int player = 1; player <= 5; ++player) {
        EXPECT_NE(home.Batsman(player).HowOut, "not out") << player;
        EXPECT_NE(home.Batsman(player).HowOut, "") << player;
        EXPECT_EQ(home.Batsman(player).Faced, 1) << player;
    }
    EXPECT_EQ(match.BattingSide, kAway);
    EXPECT_TRUE(match.NextBallEnabled);

    // The target is 0 + 1 = 1 and this ball brings 2, so a single press opens the chase and wins
    // it with all five wickets in hand.
    PressAt(match, 99);
    EXPECT_EQ(match.CommentaryA, "Ball 1: Ed Evans to Fred Fox");
    EXPECT_EQ(match.TargetScore, 1);
    EXPECT_EQ(match.CommentaryB, "Australia win by 5 wickets");
    EXPECT_FALSE(match.NextBallEnabled);
}

// With 4 down, the last ball meets both closing conditions at once, the fifth wicket and the
// eightieth ball. A side changed twice would be home again, so the away side batting afterwards
// shows one close. With 2 down the ball count alone closes the innings.
TEST(EnginePress, WicketOnTheEightiethBallClosesTheInningsOnce)
{
    struct Case {
        int wicketsBefore;
        const char* line;
    };
    const Case cases[] = {{4, "Innings Closed at 30 for 5 off 80 balls"},
                          {2, "Innings Closed at 30 for 3 off 80 balls"}};
    for (const Case& c : cases) {
        Match match = PreparedMatch();
        testing::SetInnings(match, kHome, 79, c.wicketsBefore, 30);
        // Ball 80 belongs to slot 3, so this one rating decides the press.
        testing::SetBowlerRating(match, kAway, 3, testing::BowlerRatingForRuns(0));
        PressAt(match, 1);  // bowled
        const SideScoreboard& home = match.Side(kHome);
        EXPECT_EQ(match.CommentaryB, c.line);
        EXPECT_EQ(home.Batsman(c.wicketsBefore + 1).HowOut, "b Hunt");
        EXPECT_EQ(home.Wickets, c.wicketsBefore + 1);
        EXPECT_EQ(home.Balls, 80);
        // With 4 down there is no sixth batsman to look up.
        if (c.wicketsBefore + 2 <= 5) {
            EXPECT_EQ(home.Batsman(c.wicketsBefore + 2).HowOut, "") << "never came in";
        }
        EXPECT_EQ(match.BattingSide, kAway);
        EXPECT_TRUE(match.NextBallEnabled);
        EXPECT_EQ(match.InningsBalls, 0);
    }
}

// The second innings from a set position: the chasing side has `balls` balls, `wickets` down
// and `total`, and the next ball scores `runs` (0 is a wicket).
TEST(EnginePress, SecondInningsEndings)
{
    struct Case {
        const char* name;
        int firstBat;
        int firstTotal;
        int balls, wickets, total;
        int runs;
        const char* line;
        const char* runsNeeded;
        const char* rateRequired;
    };
    // Runs needed is the target less the total after the ball, so a tie on 50 still reads 51 - 50
    // = 1. The rate divides by the balls then left: 2 / 29 * 100 = 6.9 is cut to 6, and 11 / 49 *
    // 100 = 22.4 to 22. A margin in runs is measured from the first total, not from the target:
    // 100 - 84 = 16.
    const Case cases[] = {
        {"tie on the 80th ball", kHome, 50, 79, 0, 49, 1, "Match Tied", "1", "333"},
        {"all out one short", kHome, 50, 50, 4, 49, 0, "England win by 1 runs", "2", "6"},
        {"chase won on the 80th ball", kHome, 50, 79, 2, 50, 1, "Australia win by 3 wickets", "Won",
         "Won"},
        {"target reached exactly without loss", kAway, 30, 10, 0, 29, 2, "England win by 5 wickets",
         "Won", "Won"},
        {"balls run out short", kHome, 100, 79, 1, 80, 4, "England win by 16 runs", "17", "333"},
        {"home side all out chasing", kAway, 20, 30, 4, 10, 0, "Australia win by 10 runs", "11",
         "22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match match = PreparedMatch();
        const int chasing = Other(c.firstBat);
        match.FirstBatSide = c.firstBat;
        match.Side(c.firstBat).Total = c.firstTotal;
        testing::SetInnings(match, chasing, c.balls, c.wickets, c.total);
        match.RunsNeeded = c.firstTotal + 1 - c.total;
        // No case works out to this figure. When ball 80 ends an unwon chase there are no balls
        // left to divide by, so seeing 333 shows that the old rate was kept.
        match.RunRateReq = 333;  // left from the ball before
        // The side that batted first is now bowling, so its ratings fix the runs of the ball.
        SetBowlersForRuns(match, c.firstBat, c.runs);
        PressAt(match, 1);

        EXPECT_EQ(match.CommentaryB, c.line);
        // The boxes are read as text because a won chase shows a word where the Match holds
        // numbers.
        EXPECT_EQ(ScoreboardText(match, "RunsNeededBox"), c.runsNeeded);
        EXPECT_EQ(ScoreboardText(match, "RunRateReqBox"), c.rateRequired);
        EXPECT_FALSE(match.NextBallEnabled);
        EXPECT_EQ(match.BattingSide, chasing);
        EXPECT_EQ(match.Side(chasing).Total, c.total + c.runs);
        EXPECT_EQ(match.TargetScore, c.firstTotal + 1);

        const Match decided = match;
        PressAt(match, 2);
        EXPECT_EQ(match.Side(chasing).Balls, decided.Side(chasing).Balls) << "no ball once decided";
        EXPECT_EQ(match.CommentaryB, decided.CommentaryB);
    }
}

// Two equal matches get the same clock at each press. If leaving out the text also left out a draw
// that later ones depend on, their figures would drift apart.
TEST(EnginePress, PressWithoutTextKeepsEveryFigureAndDraw)
{
    Match withText = PreparedMatch();
    // PreparedMatch has two humans so that nobody steers; with none, steering can take part in the
    // comparison too.
    withText.PlayerCount = 0;
    for (std::size_t side = 0; side < 2; ++side) {
        withText.Squads[side].BatRating = {30, 25, 20, 15, 10};
        // Indexes 2 to 4 are players 3 to 5, the slots that bowl.
        withText.Squads[side].BowlRating = {0, 0, 45, 50, 55};
    }
    Match withoutText = withText;
    std::uint32_t ms = 36000000;
    int presses = 0;
    // Two innings take at most 160 presses, so the cap of 200 matters only if the match fails to
    // end.
    while (withText.NextBallEnabled && presses < 200) {
        ms += 2357;
        PressAt(withText, ms);
        PressAt(withoutText, ms, PressOptions{.Text = false});
        ++presses;
        // A fresh match holds the box's own name here, so an empty string shows that the press
        // cleared it.
        EXPECT_TRUE(withoutText.CommentaryA.empty());
        EXPECT_TRUE(withoutText.Ticker.Line.empty());
        EXPECT_EQ(withoutText.Ticker.WicketFell, withText.Ticker.WicketFell);
        if (!withoutText.CommentaryB.empty()) {
            EXPECT_EQ(withoutText.CommentaryB, withText.CommentaryB);
        }
    }
    EXPECT_FALSE(withoutText.NextBallEnabled);
    EXPECT_EQ(withoutText.CommentaryB, withText.CommentaryB) << "the result is always written";
    std::vector<std::pair<std::string, std::string>> fieldsWith, fieldsWithout;
    ForEachScoreboardField(withText, [&](std::string_view name, const std::string& text) {
        // Commentary is left out because it differs by design. The names are copied into strings,
        // so the pairs do not depend on the views passed to the callback.
        if (!name.starts_with("Commentary")) {
            fieldsWith.emplace_back(name, text);
        }
    });
    ForEachScoreboardField(withoutText, [&](std::string_view name, const std::string& text) {
        if (!name.starts_with("Commentary")) {
            fieldsWithout.emplace_back(name, text);
        }
    });
    EXPECT_EQ(fieldsWith, fieldsWithout);
    // The worm is not among the scoreboard fields, so it needs its own comparison.
    EXPECT_EQ(withText.Worm, withoutText.Worm);
}

TEST(EnginePress, DisabledButtonBowlsNothing)
{
    Match match = PreparedMatch();
    match.NextBallEnabled = false;
    // Set beforehand so that the check below proves that even a refused press hides the ticker.
    match.Ticker.Shown = true;
    PressAt(match, 5);
    EXPECT_EQ(match.InningsBalls, 0);
    EXPECT_EQ(match.Side(kHome).Balls, 0);
    EXPECT_FALSE(match.Ticker.Shown);
    EXPECT_EQ(match.CommentaryA, "CommentaryA");
}

TEST(EnginePress, ImpossibleRunsEndThePressWhereItStands)
{
    Match match = PreparedMatch();
    SetBowlersForRuns(match, kAway, 1);
    PressAt(match, 5);
    ASSERT_TRUE(match.Ticker.Shown);
    // The random term grows to about 3e11 * U, far past the range of an int, so the conversion to
    // runs throws. The checks below pin the order of a press: the ticker is hidden and the innings
    // ball counted before the runs are worked out, the scoreboard and headline written after.
    match.Squads[kHome].BatRating[0] = 1e12;
    EXPECT_THROW(PressAt(match, 6), Error);
    EXPECT_FALSE(match.Ticker.Shown) << "the last ball is not shown again";
    EXPECT_EQ(match.InningsBalls, 2) << "the ball had begun";
    EXPECT_EQ(match.Side(kHome).Total, 1);
    EXPECT_EQ(match.Side(kHome).Balls, 1);
    EXPECT_EQ(match.CommentaryA, "Ball 1: Jack Jones to Adam Abbott");
}

}  // namespace
}  // namespace tidewick
