#pragma once

#include <string>

namespace tidewick {

// Who tosses and what for. As it stands, the friendly's toss: Player One, who has the home side,
// calls, and the choice speaks for the home side whoever makes it. A competition names its
// players by the sides they hold, says what is played, and lets the winner choose for his own.
struct TossPlayers {
    std::string Caller = "Player One";  // has the home side and calls
    std::string Other = "Player Two";   // has the away side
    std::string Played = "the friendly match";
    bool WinnerChoosesForOwnSide = false;
};

// The toss of a competition's match: each side's player as the competition numbers them (1 or
// 2; 0 for a side the computer plays), named with the side he holds.
TossPlayers CompetitionTossPlayers(const std::string& competition, const std::string& homeSide,
                                   int homePlayer, const std::string& awaySide, int awayPlayer);

// What the coin toss keeps from one use to the next. Program-wide: the watched match's batting
// draw on the configuration window lands in the same ChoiceDraw, so a "&Confirm Choice" with no
// option selected can later read it.
struct TossState {
    int TossCall = 2;    // 0 heads, 1 tails, 2 no call
    int TossDraw = 0;    // 0 to 999
    int TossResult = 0;  // 0 heads, 1 tails
    int ChoiceDraw =
        0;  // above 500 "field", otherwise "bat" (read the other way by a watched draw)
    // Set with every hand-over to a played match.
    TossPlayers Players;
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
