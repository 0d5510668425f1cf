#include "core/engine/Engine.h"

#include <stdexcept>
#include <string_view>

#include "core/common/NumberText.h"
#include "core/engine/Autopilot.h"
#include "core/engine/BallRules.h"
#include "core/engine/Dismissal.h"
#include "core/engine/InningsClose.h"
#include "core/engine/Phrases.h"
#include "core/engine/PressText.h"

namespace tidewick {

namespace {

constexpr std::string_view kNotOut = "not out";

const Squad& SquadOf(const Match& match, int side)
{
    return match.Squads[static_cast<std::size_t>(side)];
}

std::size_t Slot(int player)
{
    return static_cast<std::size_t>(player - 1);
}

// The draws every press makes before anything else, wicket or not: RandomInt(12), never used,
// then the five phrase draws and the fielder. Only a wicket needs their values (see
// DismissBatsman), so the press keeps the seed they come from.
void DrawPressDraws(Match& match, Random& random)
{
    // The press reseeds four times running, and only the last reading of the clock counts; one
    // reading is that last one, taken a few nanoseconds sooner.
    random.Reseed();
    match.PressDrawSeed = random.Seed();
    random.Skip<7>();
}

// Takes the boxes from the press rather than reading them back from the scoreboard, where they
// have just been written: the compiler would load them as one wide vector, which the store buffer
// cannot forward, and every press would wait for the stores to drain.
void DrawAggressionFactors(Match& match, Random& random, const AggressionBoxes& boxes)
{
    match.HomeBatAggression = boxes.Bat[kHome];
    match.HomeBowlAggression = boxes.Bowl[kHome];
    match.AwayBatAggression = boxes.Bat[kAway];
    match.AwayBowlAggression = boxes.Bowl[kAway];
    // Four RandomReal draws, in this order.
    const auto seeds = random.NextSeeds<4>();
    match.HomeBatFactor = BatFactor(match.HomeBatAggression, Random::RealOf(seeds[0]));
    match.HomeBowlFactor = BowlFactor(match.HomeBowlAggression, Random::RealOf(seeds[1]));
    match.AwayBatFactor = BatFactor(match.AwayBatAggression, Random::RealOf(seeds[2]));
    match.AwayBowlFactor = BowlFactor(match.AwayBowlAggression, Random::RealOf(seeds[3]));
}

void CopyTickerColours(Match& match, int batting, bool text)
{
    TickerBall& ticker = match.Ticker;
    if (!text) {
        ticker.BattingTextColour.clear();
        ticker.BattingBackColour.clear();
        ticker.FieldingTextColour.clear();
        ticker.FieldingBackColour.clear();
        return;
    }
    const Squad& bat = SquadOf(match, batting);
    const Squad& field = SquadOf(match, Other(batting));
    ticker.BattingTextColour = bat.TextColour;
    ticker.BattingBackColour = bat.BackColour;
    ticker.FieldingTextColour = field.TextColour;
    ticker.FieldingBackColour = field.BackColour;
}

// The home side's scoring is stretched by the away bowling and its own batting factor, the away
// side's by its own batting and the home bowling factor, in that order.
RunsTerms TermsFor(const Match& match, int batting)
{
    const bool home = batting == kHome;
    RunsTerms terms;
    terms.BowlerRating = SquadOf(match, Other(batting)).BowlRating[Slot(match.Bowler)];
    terms.FactorA = home ? match.AwayBowlFactor : match.AwayBatFactor;
    terms.FactorB = home ? match.HomeBatFactor : match.HomeBowlFactor;
    terms.Difficulty = home ? match.HomeDifficultyFactor : match.AwayDifficultyFactor;
    terms.Conditions = match.ConditionsFactor;
    terms.BatsmanRating = SquadOf(match, batting).BatRating[Slot(match.Batsman)];
    return terms;
}

// Every figure a ball adds to, worked out before any of them is written. Absurd ratings can
// take a sum beyond 32 bits; the ball then fails as a whole instead of leaving the scoreboard
// with half of it (runs for the batsman but not the bowler, a fifth wicket but no innings close).
struct BallSums {
    int BatsmanRuns = 0;
    int BatsmanFaced = 0;
    int BowlerRuns = 0;
    int BowlerBalls = 0;
    int Total = 0;
    int StrikeRate = 0;
    int RunsNeeded = 0;
    int RequiredStrikeRate = 0;
};

BallSums SumBall(const Match& match, int batting, bool chasing)
{
    const BattingFigures& batsman = match.Side(batting).Batsman(match.Batsman);
    const BowlingFigures& bowler = match.Side(Other(batting)).Bowler(match.Bowler);
    BallSums sums;
    sums.BatsmanRuns = CheckedAdd(batsman.Runs, match.BallRuns);
    sums.BatsmanFaced = CheckedAdd(batsman.Faced, 1);
    sums.BowlerRuns = CheckedAdd(bowler.Runs, match.BallRuns);
    sums.BowlerBalls = CheckedAdd(bowler.Balls, 1);
    sums.Total = CheckedAdd(match.InningsTotal, match.BallRuns);
    sums.StrikeRate = StrikeRateOf(sums.Total, match.InningsBalls);
    if (chasing) {
        sums.RunsNeeded = CheckedSubtract(match.TargetScore, sums.Total);
        if (match.InningsBalls < kInningsBalls) {
            sums.RequiredStrikeRate = RequiredStrikeRateOf(sums.RunsNeeded, match.InningsBalls);
        }
    }
    return sums;
}

void CreditRuns(Match& match, int batting, const BallSums& sums)
{
    match.Side(batting).Batsman(match.Batsman).Runs = sums.BatsmanRuns;
    match.Side(Other(batting)).Bowler(match.Bowler).Runs = sums.BowlerRuns;
    match.InningsTotal = sums.Total;
    match.StrikeRate = sums.StrikeRate;
}

void WriteBallLines(const Match& match, int batting, PressText& text)
{
    if (!text.Enabled) {
        return;
    }
    text.Commentary = IntToText(match.BallRuns) + " runs scored";
    text.Headline = "Ball " + IntToText(match.InningsBalls) + ": " +
                    SquadOf(match, Other(batting)).PlayerName[Slot(match.Bowler)] + " to " +
                    SquadOf(match, batting).PlayerName[Slot(match.Batsman)];
}

// The phrase is drawn whether or not anyone will read it: the reseed reads the clock.
void ChooseRunsPhrase(Match& match, Random& random, int batting, PressText& text)
{
    const int count = RunsPhraseCount(match.BallRuns);
    if (!text.Enabled) {
        random.ReseedAndStepIf(count > 0);
    } else if (count > 0) {
        random.Reseed();
        const int index = random.RandomInt(count);
        const PhraseNames names{SquadOf(match, batting).ShortName[Slot(match.Batsman)],
                                SquadOf(match, Other(batting)).ShortName[Slot(match.Bowler)],
                                {},
                                {}};
        text.Commentary = RunsPhrase(match.BallRuns, index, names);
    }
    HandToTicker(match, text);
}

void UpdateScoreboard(Match& match, int batting, const BallSums& sums)
{
    SideScoreboard& board = match.Side(batting);
    board.Wickets = match.InningsWickets;
    board.Balls = match.InningsBalls;
    match.Side(Other(batting)).Bowler(match.Bowler).Balls = sums.BowlerBalls;
    board.Batsman(match.Batsman).Faced = sums.BatsmanFaced;
    board.Total = match.InningsTotal;
    board.RunRate = match.StrikeRate;
}

void UpdateChase(Match& match, const BallSums& sums)
{
    match.RunsNeeded = sums.RunsNeeded;
    if (match.InningsBalls < kInningsBalls) {
        match.RequiredStrikeRate = sums.RequiredStrikeRate;
        match.RunRateReq = match.RequiredStrikeRate;
    }
}

// Without texts a press almost always leaves its lines empty; clearing the shown line then is
// cheaper than a move-assignment of an empty string.
void ShowLine(std::string& shown, std::string& line)
{
    if (line.empty()) {
        shown.clear();
    } else {
        shown = std::move(line);
    }
}

void BowlBall(Match& match, Random& random, int batting, PressText& text)
{
    const int fielding = Other(batting);
    const bool chasing = batting != match.FirstBatSide;
    SideScoreboard& board = match.Side(batting);

    CopyTickerColours(match, batting, text.Enabled);
    if (chasing) {
        match.TargetScore = CheckedAdd(match.Side(fielding).Total, 1);
    }
    // Counted on from the balls box rather than from the last ball begun: a press that failed
    // part-way has put no ball on the scoreboard, so its ball is bowled again.
    match.InningsBalls = CheckedAdd(board.Balls, 1);
    if (board.Wickets < 0 || board.Wickets >= kPlayers) {
        throw std::logic_error("an innings with no batsman left is still being bowled");
    }
    match.Batsman = board.Wickets + 1;
    std::string& howOut = board.Batsman(match.Batsman).HowOut;
    if (howOut != kNotOut) {
        howOut = kNotOut;  // his first ball; rewriting it at every ball changes nothing
    }
    match.Bowler = BowlerOfBall(match.InningsBalls);

    random.Reseed();
    match.BallRuns = RunsOffBall(RunsValue(TermsFor(match, batting), random.RandomReal()), random);
    const BallSums sums = SumBall(match, batting, chasing);
    CreditRuns(match, batting, sums);
    WriteBallLines(match, batting, text);
    match.Worm[static_cast<std::size_t>(batting)].at(static_cast<std::size_t>(match.InningsBalls)) =
        match.BallRuns;
    ChooseRunsPhrase(match, random, batting, text);
    if (match.BallRuns == 0) {
        DismissBatsman(match, random, batting, text);
    }
    UpdateScoreboard(match, batting, sums);
    if (chasing) {
        UpdateChase(match, sums);
    }
    CheckInningsAndResult(match, batting, text);

    ShowLine(match.CommentaryA, text.Headline);
    ShowLine(match.CommentaryB, text.Commentary);
    if (!chasing) {
        match.NextBallEnabled = true;
    }
}

}  // namespace

void BowlBall(Match& match, Random& random, const PressOptions& options)
{
    // Cleared first, so that a press that fails before the hand-over never replays the last ball.
    match.Ticker.Shown = false;
    if (!match.NextBallEnabled) {
        return;
    }
    DrawPressDraws(match, random);
    match.WicketFell = false;
    const AggressionBoxes boxes = Clamped(SteeredAggression(match, random));
    SetAggression(match, boxes);
    DrawAggressionFactors(match, random, boxes);
    PressText text{options.Text, {}, {}};
    if (match.BattingSide == kHome) {
        BowlBall(match, random, kHome, text);
    } else if (match.BattingSide == kAway) {
        BowlBall(match, random, kAway, text);
    }
}

}  // namespace tidewick
