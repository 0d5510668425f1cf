#include "core/records/RecordsUpdate.h"

#include <string_view>

#include "core/records/NameBoxes.h"

namespace tidewick {

namespace {

constexpr std::string_view kNotOut = "not out";

// A chase won before the 80th ball with wickets in hand never finished its innings, so it must
// not count as a low total.
bool IsCompletedInnings(const SideScoreboard& board)
{
    return board.Balls == kInningsBalls || board.Wickets == kPlayers;
}

TeamTotalRecord TotalOf(const Match& match, int side)
{
    const SideScoreboard& board = match.Side(side);
    return {board.Total, board.Wickets, match.TeamName(side), match.TeamName(Other(side))};
}

// Whether a candidate takes the record from the one who holds it, kind by kind. Equal figures
// leave the record where it is.
bool BeatsHighTotal(const TeamTotalRecord& candidate, const TeamTotalRecord& held)
{
    return candidate.Runs > held.Runs ||
           (candidate.Runs == held.Runs && candidate.Wickets < held.Wickets);
}

bool BeatsLowTotal(const TeamTotalRecord& candidate, const TeamTotalRecord& held)
{
    return candidate.Runs < held.Runs ||
           (candidate.Runs == held.Runs && candidate.Wickets > held.Wickets);
}

bool BeatsStrikeRate(const StrikeRateRecord& candidate, const StrikeRateRecord& held)
{
    return candidate.Rate > held.Rate;
}

// On equal runs a batsman still in beats one who was dismissed.
bool BeatsHighScore(const BattingRecord& candidate, const BattingRecord& held)
{
    return candidate.Runs > held.Runs ||
           (candidate.Runs == held.Runs && candidate.NotOut > held.NotOut);
}

bool BeatsBestBowling(const BowlingRecord& candidate, const BowlingRecord& held)
{
    return candidate.Wickets > held.Wickets ||
           (candidate.Wickets == held.Wickets && candidate.Runs < held.Runs);
}

bool BeatsWorstBowling(const BowlingRecord& candidate, const BowlingRecord& held)
{
    return candidate.Wickets < held.Wickets ||
           (candidate.Wickets == held.Wickets && candidate.Runs > held.Runs);
}

template <typename Record>
void Compete(Record& held, const Record& candidate, bool (*beats)(const Record&, const Record&))
{
    if (beats(candidate, held)) {
        held = candidate;
    }
}

void UpdateHighTotal(TeamTotalRecord& record, const Match& match)
{
    for (const int side : {kHome, kAway}) {
        Compete(record, TotalOf(match, side), BeatsHighTotal);
    }
}

void UpdateLowTotal(TeamTotalRecord& record, const Match& match)
{
    for (const int side : {kHome, kAway}) {
        if (IsCompletedInnings(match.Side(side))) {
            Compete(record, TotalOf(match, side), BeatsLowTotal);
        }
    }
}

void UpdateHighStrikeRate(StrikeRateRecord& record, const Match& match)
{
    for (const int side : {kHome, kAway}) {
        const StrikeRateRecord candidate{match.Side(side).RunRate, match.TeamName(side),
                                         match.TeamName(Other(side))};
        Compete(record, candidate, BeatsStrikeRate);
    }
}

void UpdateHighScore(BattingRecord& record, const Match& match)
{
    for (const int side : {kHome, kAway}) {
        for (int player = 1; player <= kPlayers; ++player) {
            const BattingFigures& batsman = match.Side(side).Batsman(player);
            const BattingRecord candidate{batsman.Runs, batsman.HowOut == kNotOut ? 1 : 0,
                                          NameBox(match, side, player), match.TeamName(side),
                                          match.TeamName(Other(side))};
            Compete(record, candidate, BeatsHighScore);
        }
    }
}

// Identical figures leave the record with whoever came first: away players 5, 4, 3, then home.
void UpdateBowling(BowlingRecord& record, const Match& match,
                   bool (*beats)(const BowlingRecord&, const BowlingRecord&))
{
    for (const int side : {kAway, kHome}) {
        for (int player = 5; player >= 3; --player) {
            const BowlingFigures& figures = match.Side(side).Bowler(player);
            const BowlingRecord candidate{figures.Wickets, figures.Runs,
                                          NameBox(match, side, player), match.TeamName(side),
                                          match.TeamName(Other(side))};
            Compete(record, candidate, beats);
        }
    }
}

bool Has(RecordKinds kinds, RecordKind kind)
{
    return kinds.test(static_cast<std::size_t>(kind));
}

}  // namespace

void UpdateRecords(GameRecords& records, const Match& match)
{
    UpdateHighTotal(records.HighTotal, match);
    UpdateLowTotal(records.LowTotal, match);
    UpdateHighStrikeRate(records.HighStrikeRate, match);
    UpdateHighScore(records.HighScore, match);
    UpdateBowling(records.BestBowling, match, BeatsBestBowling);
    UpdateBowling(records.WorstBowling, match, BeatsWorstBowling);
}

RecordKinds ChangedRecords(const GameRecords& before, const GameRecords& after)
{
    RecordKinds changed;
    changed.set(static_cast<std::size_t>(RecordKind::HighTotal),
                before.HighTotal != after.HighTotal);
    changed.set(static_cast<std::size_t>(RecordKind::LowTotal), before.LowTotal != after.LowTotal);
    changed.set(static_cast<std::size_t>(RecordKind::HighStrikeRate),
                before.HighStrikeRate != after.HighStrikeRate);
    changed.set(static_cast<std::size_t>(RecordKind::HighScore),
                before.HighScore != after.HighScore);
    changed.set(static_cast<std::size_t>(RecordKind::BestBowling),
                before.BestBowling != after.BestBowling);
    changed.set(static_cast<std::size_t>(RecordKind::WorstBowling),
                before.WorstBowling != after.WorstBowling);
    return changed;
}

void MergeRecords(GameRecords& held, const GameRecords& candidates, RecordKinds kinds)
{
    if (Has(kinds, RecordKind::HighTotal)) {
        Compete(held.HighTotal, candidates.HighTotal, BeatsHighTotal);
    }
    if (Has(kinds, RecordKind::LowTotal)) {
        Compete(held.LowTotal, candidates.LowTotal, BeatsLowTotal);
    }
    if (Has(kinds, RecordKind::HighStrikeRate)) {
        Compete(held.HighStrikeRate, candidates.HighStrikeRate, BeatsStrikeRate);
    }
    if (Has(kinds, RecordKind::HighScore)) {
        Compete(held.HighScore, candidates.HighScore, BeatsHighScore);
    }
    if (Has(kinds, RecordKind::BestBowling)) {
        Compete(held.BestBowling, candidates.BestBowling, BeatsBestBowling);
    }
    if (Has(kinds, RecordKind::WorstBowling)) {
        Compete(held.WorstBowling, candidates.WorstBowling, BeatsWorstBowling);
    }
}

}  // namespace tidewick
