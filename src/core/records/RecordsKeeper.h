#pragma once

#include <filesystem>

#include "common/TextFile.h"
#include "engine/Match.h"
#include "records/GameRecords.h"

namespace tidewick {

// The records' life in one run of the game: read once when the game starts, from the folder it
// started in; compared with every match whose window closes; written back when the game ends.
// The windows call these three moments and nothing else of the records' files.
class RecordsKeeper {
public:
    // The records and the start-up folder are the program's own values; the keeper works on them.
    RecordsKeeper(GameRecords& records, std::filesystem::path& startupDir)
        : records_(records), startupDir_(startupDir)
    {
    }

    // Takes `currentDir` as the start-up folder for the rest of the run, then loads the records
    // file there. A file that exists but cannot be read is first kept beside itself as
    // "records.cfg.bak", since the end of the run will rewrite it; the Error is raised all the
    // same, and whatever was read before it stays.
    void LoadAtStart(const std::filesystem::path& currentDir);

    // The match's window has closed: it competes with the records as its scoreboard stands.
    void MatchClosed(const Match& match);

    // Writes every record back to the file in the start-up folder. A failed write raises an
    // Error and leaves the old file whole.
    void SaveAtEnd(ByteSink* sink = nullptr) const;

    std::filesystem::path RecordsFile() const;

private:
    GameRecords& records_;
    std::filesystem::path& startupDir_;
};

}  // namespace tidewick
