/*
 * Works out one side's figures by running the history through a cursor kept for that side and
 * adding each match in which its name from TeamList took the field. Side creates the entry on
 * first use and updates it in place, while Unread and Skipped only look at it and so also answer
 * for a side that was not shown yet.
 */
#include "core/history/SideStatsKeeper.h"

#include <algorithm>
#include <string>

namespace tidewick {

const SideStats& SideStatsKeeper::Side(const std::filesystem::path& file, int team,
                                       const ReadWatch& watch)
{
    std::unique_ptr<Kept>& kept = sides_.at(static_cast<std::size_t>(team));
    if (!kept) {
        kept = std::make_unique<Kept>(Kept{HistoryCursor(leastPiece_), {}});
    }
    const std::string_view name = TeamList[static_cast<std::size_t>(team)];
    SideStats& stats = kept->Stats;
    // Each piece after the first is worked out on its own, then joined on in order.
    std::vector<SideStats> later(std::max<std::size_t>(threads_, 1) - 1);
    const std::size_t pieces = kept->Cursor.Read(
        file, [&stats] { stats = SideStats{}; }, threads_,
        [&](std::size_t piece, const MatchRecord& record) {
            // Piece 0 goes straight into the kept figures and piece n into later[n - 1], so no two
            // pieces write to the same figures; with four threads, later holds three.
            SideStats& into = piece == 0 ? stats : later[piece - 1];
            for (int side : {kHome, kAway}) {
                if (record.Sides[static_cast<std::size_t>(side)].Team == name) {
                    AddToSide(into, record, side);
                }
            }
        },
        watch);
    for (std::size_t piece = 1; piece < pieces; ++piece) {
        AppendLater(stats, std::move(later[piece - 1]));
    }
    return stats;
}

std::uint64_t SideStatsKeeper::Unread(const std::filesystem::path& file, int team) const
{
    const std::unique_ptr<Kept>& kept = sides_.at(static_cast<std::size_t>(team));
    return kept ? kept->Cursor.Unread(file) : HistoryCursor().Unread(file);
}

std::vector<SkippedRecord> SideStatsKeeper::Skipped(int team) const
{
    const std::unique_ptr<Kept>& kept = sides_.at(static_cast<std::size_t>(team));
    return kept ? kept->Cursor.Skipped() : std::vector<SkippedRecord>{};
}

}  // namespace tidewick
