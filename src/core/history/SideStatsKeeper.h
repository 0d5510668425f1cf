#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/history/HistoryCursor.h"
#include "core/history/HistoryStats.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

// The sides' figures, kept from one showing of a side's page to the next so that each showing
// reads only the matches appended to the history since. Each side is worked out on its own, the
// first time it is asked for: showing one side's page works out none of the other nineteen.
//
// What is kept for a side does not grow with the matches it played: the win, loss and tie
// tallies, four marks, the last kKeptResults results (224 bytes each and their texts) and one
// Career for each name that played for it. bench/side_stats_bench measures about 20 kilobytes
// for a side's page, the same over 10,000 matches as over 180,000. A match adds nothing unless
// one of the side's players plays under a name not seen for it before, which adds one Career
// (328 bytes, under 600 with its texts): at most 5 such a match, about 3 kilobytes, and nothing
// once the squads' names are known. A line that cannot be read adds one SkippedRecord (40 bytes)
// to every side shown. The file itself is never held: it is read in buffers of 256 kilobytes.
class SideStatsKeeper {
public:
    // A long stretch of the file is read in up to `threads` pieces at once, each of at least
    // `leastPiece` bytes: on four threads a first showing over 180,000 matches takes about a
    // third of the time it takes on one.
    explicit SideStatsKeeper(std::size_t threads = 4, std::size_t leastPiece = std::size_t{1} << 20)
        : threads_(threads), leastPiece_(leastPiece)
    {
    }

    // Brings `team`'s figures (a place in the team list) up to date with the history `file` and
    // returns them. A file other than the last one asked about is read afresh. Raises an Error
    // naming the file when it cannot be read, and ReadCancelled when `watch` calls the read off;
    // after either, the next call reads the file afresh.
    const SideStats& Side(const std::filesystem::path& file, int team, const ReadWatch& watch = {});

    // The bytes the next Side(file, team) would read: a side's page reads a long stretch away
    // from the interface thread, a short one at once.
    std::uint64_t Unread(const std::filesystem::path& file, int team) const;

    // The lines the last read of `team`'s figures left out, as ReadHistory reports them.
    std::vector<SkippedRecord> Skipped(int team) const;

private:
    struct Kept {
        HistoryCursor Cursor;
        SideStats Stats;
    };
    std::size_t threads_;
    std::size_t leastPiece_;
    std::array<std::unique_ptr<Kept>, kTeamCount> sides_;
};

}  // namespace tidewick
