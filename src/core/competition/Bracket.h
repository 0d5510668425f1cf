#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/competition/Competition.h"

namespace tidewick {

// One box of the knock-out drawing: a tie, or a side that goes straight into the next round on a
// bye.
struct BracketBox {
    int Fixture = -1;  // -1 for a bye
    int Column = 0;    // 0 = the first knock-out round
    // From the top, in rows of the first column; a later tie stands midway between the two boxes
    // that feed it.
    double Row = 0;
    std::string Stage;  // "Quarter-final 2", or "Bye"
    // The sides by name once known, or where they will come from ("A1", "Winner of Semi-final 1").
    // A bye has one side.
    std::array<std::string, 2> Sides;
    std::array<std::string, 2> Scores;   // "143/3" once played
    int Winner = -1;                     // 0 or 1 once played
    std::string Decider;                 // how a tied match was settled
    std::array<int, 2> Feeders{-1, -1};  // the boxes whose winner comes into each side
    // The box as a sentence: the stage and the fixture's result line, or who is still to meet.
    std::string Text;
};

// The knock-out rounds as a tree from the first round to the final, laid out for drawing.
struct Bracket {
    std::vector<BracketBox> Boxes;  // by column, then from the top
    int Columns = 0;
    int Rows = 0;  // boxes in the first column
};

// Empty when the competition has no knock-out matches (a league, a series).
Bracket BracketOf(const Competition& competition);

// The drawing read out as text, one line a box in the order the boxes are drawn: what a screen
// reader hears instead of the picture.
std::string BracketText(const Bracket& bracket);

}  // namespace tidewick
