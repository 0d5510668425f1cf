#pragma once

#include "core/engine/Match.h"
#include "core/engine/PressText.h"

namespace tidewick {

// After the ball's scoreboard update: closes the innings at the fifth wicket or the 80th ball,
// decides the match when the side batting second closes its innings or passes the target, and
// writes the announcement into the commentary line.
void SettleInningsAndResult(Match& match, int batting, PressText& text);

// The check runs at every ball and almost never finds anything; it sits inline so the press only
// calls out when an innings closes or the chase is won.
inline void CheckInningsAndResult(Match& match, int batting, PressText& text)
{
    const bool chaseWon = batting != match.FirstBatSide &&
                          match.Side(batting).Total > match.Side(Other(batting)).Total;
    if (match.InningsWickets == kPlayers || match.InningsBalls == kInningsBalls || chaseWon)
        [[unlikely]] {
        SettleInningsAndResult(match, batting, text);
    }
}

}  // namespace tidewick
