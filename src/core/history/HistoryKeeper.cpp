/*
 * Appends each record through AppendRecord and counts those not yet waited for, so that one in
 * every `syncEvery_` waits for the disk and Finish waits for what is left over.
 */
#include "core/history/HistoryKeeper.h"

#include <utility>

namespace tidewick {

HistoryKeeper::HistoryKeeper(std::filesystem::path file, int syncEvery)
    : file_(std::move(file)), syncEvery_(syncEvery < 1 ? 1 : syncEvery)
{
}

void HistoryKeeper::Append(const MatchRecord& record)
{
    const bool syncNow = unsynced_ + 1 >= syncEvery_;
    AppendRecord(file_, record, syncNow ? HistorySync::EachRecord : HistorySync::Later);
    // Not reached when AppendRecord raises, so a failed append leaves the count alone.
    unsynced_ = syncNow ? 0 : unsynced_ + 1;
}

std::function<void(const MatchRecord&)> HistoryKeeper::Outlet()
{
    return [this](const MatchRecord& record) { Append(record); };
}

void HistoryKeeper::Finish()
{
    if (unsynced_ > 0) {
        SyncHistory(file_);
        unsynced_ = 0;
    }
}

}  // namespace tidewick
