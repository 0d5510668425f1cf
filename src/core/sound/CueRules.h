#pragma once

#include "core/engine/Match.h"

namespace tidewick {

// The sounds of the ground, each made by the game's own recipes (SoundRecipes.h).
enum class Cue {
    None,
    Push,      // the bat's soft push for a single, two or three
    Strike,    // the clean strike of a four
    BigHit,    // a six: the big hit and the crowd's roar after it
    Wicket,    // the stumps knocked over and the fielders' appeal
    Applause,  // a fifty, a hundred, a match won or tied
    Groan,     // the chasing side falls short
};

// How the match stands after a ball, as far as the crowd cares.
enum class MatchEnd { Continues, ChaseWon, Tied, ChaseShort };

// What the ticker's phrase tells of one ball.
struct BallFacts {
    int Runs = 0;
    bool WicketFell = false;
    int BatsmanRunsBefore = 0;  // the striker's score before the ball
    int BatsmanRunsAfter = 0;
    MatchEnd End = MatchEnd::Continues;
};

// The sound of one ball: what the bat or the stumps make, what the crowd answers, and whether
// the murmur under the match swells (a boundary).
struct BallSound {
    Cue Stroke = Cue::None;
    Cue Crowd = Cue::None;
    bool Swell = false;

    friend bool operator==(const BallSound&, const BallSound&) = default;
};

BallSound SoundOfBall(const BallFacts& ball);

// The facts of the ball the match last handed to the ticker, read after its press: the side that
// batted on it (the innings may have closed and passed to the other side), the striker's score
// and the result, when the ball decided the match.
BallFacts FactsOfLastBall(const Match& match);

// How loud the murmur is for a crowd of that size, from a quarter (an empty ground) to the whole
// murmur (1200 and more).
double MurmurShare(int attendance);

}  // namespace tidewick
