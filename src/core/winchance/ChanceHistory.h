#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/Match.h"

namespace tidewick {

// One ball of a match as the chance chart and the swing see it: who bowled to whom in which
// innings, and the home side's chance after it, once the look ahead has worked it out.
struct ChanceBall {
    int BattingSide = kHome;
    int Ball = 0;  // of its innings, 1 to 80
    int Batsman = 0;
    int Bowler = 0;
    std::optional<double> Home;
};

// The ball a press has just bowled, read from the match before and after it.
ChanceBall BallBowled(const Match& before, const Match& after);

// A player's part in the swing: the points of his side's chance that moved on the balls he
// faced or bowled, for his side or against it.
struct SwingShare {
    int Side = kHome;
    int Player = 0;
    double Points = 0;
};

// The home side's chance through a match: before the first ball, then after every ball.
class ChanceHistory {
public:
    void Clear();
    void SetOpening(double home) { opening_ = home; }
    std::optional<double> Opening() const { return opening_; }
    // Returns the ball's place, for the chance to follow.
    std::size_t AddBall(const ChanceBall& ball);
    void SetChance(std::size_t index, double home);
    const std::vector<ChanceBall>& Balls() const { return balls_; }

    // The ball whose chance moved furthest from the one before it; none until a ball and the
    // chance before it are both known, or while no ball has moved it. The first of equal swings.
    std::optional<std::size_t> BiggestSwing() const;
    // The chance before ball `index`, where known.
    std::optional<double> Before(std::size_t index) const;
    // Every player's share, batsman and bowler of each ball alike; the player of the match is
    // the first of the highest.
    std::vector<SwingShare> Shares() const;
    std::optional<SwingShare> PlayerOfTheMatch() const;

private:
    std::optional<double> opening_;
    std::vector<ChanceBall> balls_;
};

// "The ball that swung it most: ball 57 of Australia's innings, Innes to Abbott, England's chance
// from 38% to 61%".
std::string BiggestSwingText(const Match& match, const ChanceHistory& history);

// "Player of the match: Carl Cook (England), 42 points of swing".
std::string PlayerOfTheMatchText(const Match& match, const ChanceHistory& history);

}  // namespace tidewick
