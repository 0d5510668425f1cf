/*
 * Turns the state of a match after a ball into the sounds for it. FactsOfLastBall reads the match
 * once the ball has been scored and reduces it to a few facts; SoundOfBall then picks the stroke,
 * the crowd's answer and the swell from those facts alone, with no match at hand. Nothing is kept
 * between calls.
 */
#include "core/sound/CueRules.h"

#include <algorithm>

namespace tidewick {

namespace {

constexpr int kFifty = 50;
constexpr int kHundred = 100;
constexpr double kEmptyGroundShare = 0.25;
constexpr double kFullHouse = 1200;

// A mark counts on the ball that crosses it: 48 to 52 reaches fifty, 50 to 51 does not.
bool Reached(const BallFacts& ball, int mark)
{
    return ball.BatsmanRunsBefore < mark && ball.BatsmanRunsAfter >= mark;
}

Cue StrokeOf(const BallFacts& ball)
{
    if (ball.WicketFell) {
        return Cue::Wicket;
    }
    switch (ball.Runs) {
        case 0:
            return Cue::None;
        case 4:
            return Cue::Strike;
        case 6:
            return Cue::BigHit;
        default:
            return Cue::Push;
    }
}

Cue CrowdOf(const BallFacts& ball)
{
    // The result comes before the batsman's marks, so a fifty reached on the last ball of a lost
    // chase still draws the groan.
    switch (ball.End) {
        case MatchEnd::ChaseWon:
        case MatchEnd::Tied:
            return Cue::Applause;
        case MatchEnd::ChaseShort:
            return Cue::Groan;
        case MatchEnd::Continues:
            break;
    }
    return Reached(ball, kFifty) || Reached(ball, kHundred) ? Cue::Applause : Cue::None;
}

// A side with no ball on its scoreboard has not batted: the ball was the other side's, the last
// of the first innings.
int SideOfLastBall(const Match& match)
{
    const int batting = match.BattingSide;
    return match.Side(batting).Balls == 0 ? Other(batting) : batting;
}

MatchEnd EndOf(const Match& match, int side)
{
    if (side == match.FirstBatSide) {
        return MatchEnd::Continues;
    }
    const SideScoreboard& chasing = match.Side(side);
    const int target = match.Side(Other(side)).Total;
    if (match.ChaseWon || chasing.Total > target) {
        return MatchEnd::ChaseWon;
    }
    // Level scores with wickets and balls in hand are not yet a tie.
    if (chasing.Wickets < kPlayers && chasing.Balls < kInningsBalls) {
        return MatchEnd::Continues;
    }
    return chasing.Total == target ? MatchEnd::Tied : MatchEnd::ChaseShort;
}

}  // namespace

BallSound SoundOfBall(const BallFacts& ball)
{
    BallSound sound;
    sound.Stroke = StrokeOf(ball);
    sound.Crowd = CrowdOf(ball);
    sound.Swell = !ball.WicketFell && (ball.Runs == 4 || ball.Runs == 6);
    return sound;
}

BallFacts FactsOfLastBall(const Match& match)
{
    const int side = SideOfLastBall(match);
    BallFacts ball;
    ball.Runs = match.BallRuns;
    ball.WicketFell = match.WicketFell;
    // Without a valid batsman number both scores stay 0, so no mark is reached.
    if (match.Batsman >= 1 && match.Batsman <= kPlayers) {
        ball.BatsmanRunsAfter = match.Side(side).Batsman(match.Batsman).Runs;
        ball.BatsmanRunsBefore = ball.BatsmanRunsAfter - match.BallRuns;
    }
    ball.End = EndOf(match, side);
    return ball;
}

double MurmurShare(int attendance)
{
    // A crowd of 600 gives 0.25 + 0.75 * 600 / 1200 = 0.625; the clamp holds crowds above 1200 at
    // 1.
    const double share = kEmptyGroundShare + (1 - kEmptyGroundShare) * attendance / kFullHouse;
    return std::clamp(share, kEmptyGroundShare, 1.0);
}

}  // namespace tidewick
