/*
 * Keeps the home side's chance ball by ball and derives from it the biggest swing and each
 * player's share of the movement. Balls are added first and their chances filled in later by
 * index, so any chance may still be unknown; such gaps are passed over, not counted as zero. The
 * text functions return an empty string while there is no swing to tell of.
 */
#include "core/winchance/ChanceHistory.h"

#include <cmath>

#include "core/common/NumberText.h"
#include "core/winchance/ChanceText.h"

namespace tidewick {

namespace {

// The batting side's gain on a ball, in shares of 1.
double BattingGain(const ChanceBall& ball, double before)
{
    const double homeGain = *ball.Home - before;
    // Chances are stored for the home side, so the sign flips when the away side bats: a move from
    // 0.38 to 0.61 is then a batting gain of -0.23.
    return ball.BattingSide == kHome ? homeGain : -homeGain;
}

const std::string& PlayerName(const Match& match, int side, int player)
{
    return match.Squads[static_cast<std::size_t>(side)].PlayerName.at(
        static_cast<std::size_t>(player - 1));
}

const std::string& ShortName(const Match& match, int side, int player)
{
    return match.Squads[static_cast<std::size_t>(side)].ShortName.at(
        static_cast<std::size_t>(player - 1));
}

}  // namespace

ChanceBall BallBowled(const Match& before, const Match& after)
{
    ChanceBall ball;
    // Taken from the match before the press, so the ball stays with the innings it was bowled in
    // even if the sides have changed by the time it is over.
    ball.BattingSide = before.BattingSide;
    ball.Ball = after.Side(before.BattingSide).Balls;
    ball.Batsman = after.Batsman;
    ball.Bowler = after.Bowler;
    return ball;
}

void ChanceHistory::Clear()
{
    opening_.reset();
    balls_.clear();
}

std::size_t ChanceHistory::AddBall(const ChanceBall& ball)
{
    balls_.push_back(ball);
    return balls_.size() - 1;
}

void ChanceHistory::SetChance(std::size_t index, double home)
{
    // An index with no ball behind it, as after Clear, is ignored.
    if (index < balls_.size()) {
        balls_[index].Home = home;
    }
}

std::optional<double> ChanceHistory::Before(std::size_t index) const
{
    if (index == 0) {
        return opening_;
    }
    // An index equal to the number of balls is allowed and gives the chance after the latest one.
    return index <= balls_.size() ? balls_[index - 1].Home : std::nullopt;
}

std::optional<std::size_t> ChanceHistory::BiggestSwing() const
{
    std::optional<std::size_t> biggest;
    double largest = 0;  // a match that never moved has no ball that swung it
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        const std::optional<double> before = Before(i);
        // One unknown chance rules out two balls: its own, and the next, which has nothing to be
        // measured from.
        if (!before || !balls_[i].Home) {
            continue;
        }
        const double swing = std::fabs(*balls_[i].Home - *before);
        if (swing > largest) {
            largest = swing;
            biggest = i;
        }
    }
    return biggest;
}

std::vector<SwingShare> ChanceHistory::Shares() const
{
    std::vector<SwingShare> shares;
    for (const int side : {kHome, kAway}) {
        for (int player = 1; player <= kPlayers; ++player) {
            shares.push_back({side, player, 0});
        }
    }
    auto share = [&](int side, int player) -> double& {
        // Relies on the fill order above, home players then away, and on the sides being numbered
        // 0 and 1.
        return shares[static_cast<std::size_t>(side * kPlayers + player - 1)].Points;
    };
    for (std::size_t i = 0; i < balls_.size(); ++i) {
        const std::optional<double> before = Before(i);
        const ChanceBall& ball = balls_[i];
        if (!before || !ball.Home || ball.Batsman < 1 || ball.Bowler < 1) {
            continue;
        }
        // If the home chance goes from 0.38 to 0.61 while the home side bats, the batsman gets 23
        // points and the bowler loses 23, so the shares always balance out to about zero.
        const double gain = 100 * BattingGain(ball, *before);
        share(ball.BattingSide, ball.Batsman) += gain;
        share(Other(ball.BattingSide), ball.Bowler) -= gain;
    }
    return shares;
}

std::optional<SwingShare> ChanceHistory::PlayerOfTheMatch() const
{
    // Without a swing all shares are zero, and the first home player would win by default.
    if (!BiggestSwing()) {
        return std::nullopt;
    }
    std::optional<SwingShare> best;
    for (const SwingShare& share : Shares()) {
        if (!best || share.Points > best->Points) {
            best = share;
        }
    }
    return best;
}

std::string BiggestSwingText(const Match& match, const ChanceHistory& history)
{
    const std::optional<std::size_t> index = history.BiggestSwing();
    if (!index) {
        return {};
    }
    // A ball chosen by BiggestSwing has both its own chance and the one before it, so both can be
    // dereferenced below.
    const ChanceBall& ball = history.Balls()[*index];
    const int fielding = Other(ball.BattingSide);
    return "The ball that swung it most: ball " + IntToText(ball.Ball) + " of " +
           match.TeamName(ball.BattingSide) + "'s innings, " +
           ShortName(match, fielding, ball.Bowler) + " to " +
           ShortName(match, ball.BattingSide, ball.Batsman) + ", " + match.TeamName(kHome) +
           "'s chance from " + IntToText(WholePercent(*history.Before(*index))) + "% to " +
           IntToText(WholePercent(*ball.Home)) + "%";
}

std::string PlayerOfTheMatchText(const Match& match, const ChanceHistory& history)
{
    const std::optional<SwingShare> player = history.PlayerOfTheMatch();
    if (!player) {
        return {};
    }
    return "Player of the match: " + PlayerName(match, player->Side, player->Player) + " (" +
           match.TeamName(player->Side) + "), " +
           IntToText(static_cast<std::int64_t>(std::floor(player->Points + 0.5))) +
           " points of swing";
}

}  // namespace tidewick
