#pragma once

#include <filesystem>
#include <functional>

#include "core/history/MatchHistory.h"

namespace tidewick {

// The history file of one run of a program, appended to as its matches complete. The game waits
// for the disk after every record (`syncEvery` 1); a simulator run waits every few hundred and at
// its end, since a run that dies is simply run again.
class HistoryKeeper {
public:
    explicit HistoryKeeper(std::filesystem::path file, int syncEvery = 1);

    const std::filesystem::path& File() const { return file_; }

    // Raises an Error naming the file when the record cannot be appended.
    void Append(const MatchRecord& record);
    // Append as a completion's history outlet (MatchOutlets::History), valid while this lives.
    std::function<void(const MatchRecord&)> Outlet();
    // Waits for whatever was appended since the last wait.
    void Finish();

private:
    std::filesystem::path file_;
    int syncEvery_;
    int unsynced_ = 0;
};

}  // namespace tidewick
