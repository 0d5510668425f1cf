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
// tallies, four marks, the last kKeptResults results and one Career for each name that played for
// it (about 300 bytes with its marks). A history of the same players therefore costs the same few
// kilobytes at ten matches as at a hundred and eighty thousand. What does grow is one
// SkippedRecord (about 40 bytes) for each line that could not be read, and one Career for each
// player name not seen before: at most 10 names a match, so never more than about 3 kilobytes for
// a match that brings ten new names, and nothing for one of known players.
class SideStatsKeeper {
public:
    // Brings `team`'s figures (a place in the team list) up to date with the history `file` and
    // returns them. A file other than the last one asked about is read afresh. Raises an Error
    // naming the file when it cannot be read, and the next call then reads the file afresh.
    const SideStats& Side(const std::filesystem::path& file, int team);

    // The lines the last read of `team`'s figures left out, as ReadHistory reports them.
    std::vector<SkippedRecord> Skipped(int team) const;

private:
    struct Kept {
        HistoryCursor Cursor;
        SideStats Stats;
    };
    std::array<std::unique_ptr<Kept>, kTeamCount> sides_;
};

}  // namespace tidewick
