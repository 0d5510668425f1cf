#include "core/records/RecordsKeeper.h"

#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/records/RecordsFile.h"

namespace tidewick {

namespace {

bool Exists(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::exists(file, error);
}

void CopyRecords(GameRecords& to, const GameRecords& from, RecordKinds kinds)
{
    const auto has = [&](RecordKind kind) { return kinds.test(static_cast<std::size_t>(kind)); };
    if (has(RecordKind::HighTotal)) {
        to.HighTotal = from.HighTotal;
    }
    if (has(RecordKind::LowTotal)) {
        to.LowTotal = from.LowTotal;
    }
    if (has(RecordKind::HighStrikeRate)) {
        to.HighStrikeRate = from.HighStrikeRate;
    }
    if (has(RecordKind::HighScore)) {
        to.HighScore = from.HighScore;
    }
    if (has(RecordKind::BestBowling)) {
        to.BestBowling = from.BestBowling;
    }
    if (has(RecordKind::WorstBowling)) {
        to.WorstBowling = from.WorstBowling;
    }
}

}  // namespace

void RecordsKeeper::LoadAtStart(const std::filesystem::path& currentDir)
{
    *startupDir_ = currentDir;
    LoadFile(currentDir / kRecordsFileName);
}

std::filesystem::path RecordsKeeper::LockFile() const
{
    return LockFileOf(file_);
}

void RecordsKeeper::LoadFile(const std::filesystem::path& file)
{
    file_ = file;
    const FileLock lock(LockFile());
    // Under the lock no save is under way, so any temporary file is a killed save's leftover.
    RemoveStrayTemporaries(file_);
    RemoveStrayTemporaries(BackupOf(file_));
    try {
        LoadRecords(records_, file_);
    } catch (const Error& e) {
        std::string message = FileErrorText("Cannot read the records", file_, e);
        try {
            const std::filesystem::path backup = KeepUnreadableRecords(file_);
            if (!backup.empty()) {
                message += ". The file as it was is kept in \"" + backup.string() + "\"";
            }
        } catch (const Error& failed) {
            // The file stays as it is until a save can keep it first.
            message += ". " + FileErrorText("It could not be kept in", BackupOf(file_), failed);
        }
        throw Error(message);
    }
}

bool RecordsKeeper::MatchClosed(const Match& match)
{
    const GameRecords before = records_;
    UpdateRecords(records_, match);
    const RecordKinds changed = ChangedRecords(before, records_);
    if (changed.none()) {
        return false;
    }
    // A changed record beat the one in memory, which is at least as good as any this run set
    // before, so it is this run's best of its kind.
    CopyRecords(set_, records_, changed);
    setKinds_ |= changed;
    unsaved_ = true;
    return true;
}

void RecordsKeeper::Save(ByteSink* sink)
{
    if (file_.empty()) {
        return;  // never loaded: there is no file this run's records belong to
    }
    const FileLock lock(LockFile());
    // Lines the file cannot give keep this run's values, as a load of the same file would.
    GameRecords merged = records_;
    try {
        LoadRecords(merged, file_);
    } catch (const Error&) {
        if (Exists(file_)) {
            try {
                KeepUnreadableRecords(file_, sink);
            } catch (const Error& e) {
                throw Error(FileErrorText("Cannot keep a copy of the damaged records in",
                                          BackupOf(file_), e) +
                            ", so \"" + file_.string() + "\" is left as it is");
            }
        }
    }
    MergeRecords(merged, set_, setKinds_);
    try {
        SaveRecords(merged, file_, sink);
    } catch (const Error& e) {
        throw Error(FileErrorText("Cannot save the records in", file_, e));
    }
    records_ = merged;
    unsaved_ = false;
}

}  // namespace tidewick
