#pragma once

// Match histories of 0, 10,000, 100,000 and 180,000 matches for the benchmarks of a side's page,
// written once in a scratch folder of the run's own: 2,000 watched matches of random selections,
// stamped anew as often as needed, so the players of a long career come back as they would.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/history/MatchHistory.h"
#include "core/report/WatchedMatches.h"
#include "core/setup/SquadFile.h"

namespace historyfixture {

namespace fs = std::filesystem;

inline constexpr int kEngland = 4;
inline constexpr int kSizes[] = {0, 10'000, 100'000, 180'000};
inline constexpr int kPlayedMatches = 2'000;

inline const fs::path& Folder()
{
    static const fs::path dir =
        fs::temp_directory_path() / ("tidewick-side-stats-bench-" + std::to_string(::getpid()));
    return dir;
}

// The game's folder with a history of `matches` (none at all for 0).
inline fs::path FolderOf(int matches)
{
    return Folder() / std::to_string(matches);
}

inline fs::path HistoryOf(int matches)
{
    return tidewick::HistoryFileIn(FolderOf(matches));
}

inline std::string Stamp(int match)
{
    // A match every hour from 2027 on; the date only needs to differ as a record's would.
    const int day = match / 24;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:00", 2027 + day / 336, 1 + day / 28 % 12,
                  1 + day % 28, match % 24);
    return text;
}

// Every history of kSizes, each the start of the next, written as the game appends; returns a
// match of England's from them.
inline const tidewick::MatchRecord& WriteHistories()
{
    static const tidewick::MatchRecord england = [] {
        for (int size : kSizes) {
            fs::create_directories(FolderOf(size));
        }
        const tidewick::SquadSnapshot squads(TIDEWICK_SQUAD_DIR);
        tidewick::WatchSettings settings;
        settings.Random = true;
        settings.FirstPressMs = 43'200'000;
        settings.JitterMs = 997;
        tidewick::WatchedMatches matches(settings, squads);
        std::vector<tidewick::MatchRecord> played;
        for (int i = 0; i < kPlayedMatches; ++i) {
            matches.PlayMatch();
            played.push_back(tidewick::RecordOfMatch(matches.LastMatch(), {}, ""));
        }
        std::ofstream out(HistoryOf(kSizes[std::size(kSizes) - 1]), std::ios::binary);
        for (int i = 0; i < kSizes[std::size(kSizes) - 1]; ++i) {
            for (int size : kSizes) {
                if (size == i && size > 0) {
                    out.flush();
                    fs::copy_file(HistoryOf(kSizes[std::size(kSizes) - 1]), HistoryOf(size));
                }
            }
            tidewick::MatchRecord record = played[static_cast<std::size_t>(i % kPlayedMatches)];
            record.PlayedAt = Stamp(i);
            out << tidewick::FormatRecord(record);
        }
        return *std::find_if(played.begin(), played.end(), [](const tidewick::MatchRecord& r) {
            return r.Sides[0].Team == "England" || r.Sides[1].Team == "England";
        });
    }();
    return england;
}

}  // namespace historyfixture
