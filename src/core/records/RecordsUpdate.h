#pragma once

#include <bitset>

#include "core/engine/Match.h"
#include "core/records/GameRecords.h"

namespace tidewick {

// Compares the match as its scoreboard stands (finished or not) with the all-time records and
// replaces every record it beats, in memory only. Candidates are taken in a fixed order and each
// meets the record as it stands at that moment, so a later candidate of the same match can
// displace an earlier one.
void UpdateRecords(GameRecords& records, const Match& match);

// The six records one by one, in the order of the file.
enum class RecordKind { HighTotal, LowTotal, HighStrikeRate, HighScore, BestBowling, WorstBowling };
inline constexpr int kRecordKinds = 6;
using RecordKinds = std::bitset<kRecordKinds>;

// The kinds whose record differs between the two.
RecordKinds ChangedRecords(const GameRecords& before, const GameRecords& after);

// Runs the records of `candidates` named by `kinds` against `held` by the rules a match's own
// candidates meet: each replaces its record only where it beats it, so on a tie the held record
// stays. This is how a save joins the records one run has set to those already in the file.
void MergeRecords(GameRecords& held, const GameRecords& candidates, RecordKinds kinds);

}  // namespace tidewick
