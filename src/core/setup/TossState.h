#pragma once

#include <string>

namespace tidewick {

// What the coin toss keeps from one use to the next. Program-wide: the watched match's batting
// draw on the configuration window lands in the same ChoiceDraw, so a "&Confirm Choice" with no
// option selected can later read it.
struct TossState {
    int TossCall = 2;    // 0 heads, 1 tails, 2 no call
    int TossDraw = 0;    // 0 to 999
    int TossResult = 0;  // 0 heads, 1 tails
    int ChoiceDraw =
        0;  // above 500 "field", otherwise "bat" (read the other way by a watched draw)
};

// The toss's reading of ChoiceDraw. A draw of exactly 500 bats, so a choice is always made.
inline std::string TossChoiceText(int choiceDraw)
{
    return choiceDraw > 500 ? "field" : "bat";
}

// A watched match reads its draw the other way round; again exactly 500 bats.
inline std::string WatchedChoiceText(int choiceDraw)
{
    return choiceDraw < 500 ? "field" : "bat";
}

}  // namespace tidewick
