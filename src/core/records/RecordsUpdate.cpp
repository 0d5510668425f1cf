#include "RecordsUpdate.h"

#include <string_view>

#include "records/NameBoxes.h"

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

void UpdateHighTotal(TeamTotalRecord& record, const Match& match)
{
    for (const int side : {kHome, kAway}) {
        const TeamTotalRecord candidate = TotalOf(match, side);
        if (candidate.Runs > record.Runs) {
            record = candidate;
        }
        if (candidate.Runs == record.Runs && candidate.Wickets < record.Wickets) {
            record = candidate;
        }
    }
}

void UpdateLowTotal(TeamTotalRecord& record, const Match& match)
{
    for (const int side : {kHome, kAway}) {
        if (!IsCompletedInnings(match.Side(side))) {
            continue;
        }
        const TeamTotalRecord candidate = TotalOf(match, side);
        if (candidate.Runs < record.Runs) {
            record = candidate;
        }
        if (candidate.Runs == record.Runs && candidate.Wickets > record.Wickets) {
            record = candidate;
        }
    }
}

void UpdateHighStrikeRate(StrikeRateRecord& record, const Match& match)
{
    for (const int side : {kHome, kAway}) {
        const int rate = match.Side(side).RunRate;
        if (rate > record.Rate) {
            record = {rate, match.TeamName(side), match.TeamName(Other(side))};
        }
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
            // On equal runs a batsman still in beats one who was dismissed.
            if (candidate.Runs == record.Runs && candidate.NotOut > record.NotOut) {
                record = candidate;
            }
            if (candidate.Runs > record.Runs) {
                record = candidate;
            }
        }
    }
}

// Identical figures leave the record with whoever came first: away players 5, 4, 3, then home.
template <typename Replace>
void UpdateBowling(BowlingRecord& record, const Match& match, Replace replaceIfBetter)
{
    for (const int side : {kAway, kHome}) {
        for (int player = 5; player >= 3; --player) {
            const BowlingFigures& figures = match.Side(side).Bowler(player);
            const BowlingRecord candidate{figures.Wickets, figures.Runs,
                                          NameBox(match, side, player), match.TeamName(side),
                                          match.TeamName(Other(side))};
            replaceIfBetter(candidate, record);
        }
    }
}

void UpdateBestBowling(BowlingRecord& record, const Match& match)
{
    UpdateBowling(record, match, [](const BowlingRecord& candidate, BowlingRecord& held) {
        if (candidate.Wickets > held.Wickets) {
            held = candidate;
        }
        if (candidate.Wickets == held.Wickets && candidate.Runs < held.Runs) {
            held = candidate;
        }
    });
}

void UpdateWorstBowling(BowlingRecord& record, const Match& match)
{
    UpdateBowling(record, match, [](const BowlingRecord& candidate, BowlingRecord& held) {
        if (candidate.Wickets < held.Wickets) {
            held = candidate;
        }
        if (candidate.Wickets == held.Wickets && candidate.Runs > held.Runs) {
            held = candidate;
        }
    });
}

}  // namespace

void UpdateRecords(GameRecords& records, const Match& match)
{
    UpdateHighTotal(records.HighTotal, match);
    UpdateLowTotal(records.LowTotal, match);
    UpdateHighStrikeRate(records.HighStrikeRate, match);
    UpdateHighScore(records.HighScore, match);
    UpdateBestBowling(records.BestBowling, match);
    UpdateWorstBowling(records.WorstBowling, match);
}

}  // namespace tidewick
