#include "records/RecordsKeeper.h"

#include "common/Error.h"
#include "records/RecordsFile.h"
#include "records/RecordsUpdate.h"

namespace tidewick {

void RecordsKeeper::LoadAtStart(const std::filesystem::path& currentDir)
{
    startupDir_ = currentDir;
    const std::filesystem::path file = RecordsFile();
    try {
        LoadRecords(records_, file);
    } catch (const Error&) {
        KeepUnreadableRecords(file);
        throw;
    }
}

void RecordsKeeper::MatchClosed(const Match& match)
{
    UpdateRecords(records_, match);
}

void RecordsKeeper::SaveAtEnd(ByteSink* sink) const
{
    SaveRecords(records_, RecordsFile(), sink);
}

std::filesystem::path RecordsKeeper::RecordsFile() const
{
    return startupDir_ / kRecordsFileName;
}

}  // namespace tidewick
