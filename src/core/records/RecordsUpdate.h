#pragma once

#include "engine/Match.h"
#include "records/GameRecords.h"

namespace tidewick {

// Compares the match as its scoreboard stands (finished or not) with the all-time records and
// replaces every record it beats, in memory only. Candidates are taken in a fixed order and each
// meets the record as it stands at that moment, so a later candidate of the same match can
// displace an earlier one.
void UpdateRecords(GameRecords& records, const Match& match);

}  // namespace tidewick
