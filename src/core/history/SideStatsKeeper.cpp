#include "core/history/SideStatsKeeper.h"

#include <string>

namespace tidewick {

const SideStats& SideStatsKeeper::Side(const std::filesystem::path& file, int team)
{
    std::unique_ptr<Kept>& kept = sides_.at(static_cast<std::size_t>(team));
    if (!kept) {
        kept = std::make_unique<Kept>();
    }
    const std::string_view name = TeamList[static_cast<std::size_t>(team)];
    SideStats& stats = kept->Stats;
    kept->Cursor.Read(
        file, [&stats] { stats = SideStats{}; },
        [&stats, name](const MatchRecord& record) {
            for (int side : {kHome, kAway}) {
                if (record.Sides[static_cast<std::size_t>(side)].Team == name) {
                    AddToSide(stats, record, side);
                }
            }
        });
    return stats;
}

std::vector<SkippedRecord> SideStatsKeeper::Skipped(int team) const
{
    const std::unique_ptr<Kept>& kept = sides_.at(static_cast<std::size_t>(team));
    return kept ? kept->Cursor.Skipped() : std::vector<SkippedRecord>{};
}

}  // namespace tidewick
