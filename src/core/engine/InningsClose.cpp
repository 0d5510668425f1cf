#include "core/engine/InningsClose.h"

#include "core/common/NumberText.h"

namespace tidewick {

namespace {

void CloseInnings(Match& match, int batting, PressText& text)
{
    const int fielding = Other(batting);
    match.NextBallEnabled = false;
    text.Commentary = "Innings Closed at " + IntToText(match.InningsTotal) + " for " +
                      IntToText(match.InningsWickets) + " off " + IntToText(match.InningsBalls) +
                      " balls";
    match.BattingSide = fielding;
    if (batting != match.FirstBatSide) {
        const int chased = match.Side(fielding).Total;
        const int made = match.Side(batting).Total;
        if (made == chased) {
            text.Commentary = "Match Tied";
        } else if (chased > made) {
            text.Commentary = match.TeamName(fielding) + " win by " +
                              IntToText(std::int64_t{chased} - made) + " runs";
        }
        match.NextBallEnabled = false;
        match.BattingSide = batting;
    }
    match.InningsTotal = 0;
    match.InningsWickets = 0;
    match.InningsBalls = 0;
}

}  // namespace

void SettleInningsAndResult(Match& match, int batting, PressText& text)
{
    if (match.InningsWickets == kPlayers) {
        CloseInnings(match, batting, text);
    }
    if (match.InningsBalls == kInningsBalls) {
        CloseInnings(match, batting, text);
    }
    const int fielding = Other(batting);
    if (batting != match.FirstBatSide && match.Side(batting).Total > match.Side(fielding).Total) {
        match.WicketsInHand = kPlayers - match.Side(batting).Wickets;
        text.Commentary =
            match.TeamName(batting) + " win by " + IntToText(match.WicketsInHand) + " wickets";
        match.ChaseWon = true;
        match.NextBallEnabled = false;
    }
}

}  // namespace tidewick
