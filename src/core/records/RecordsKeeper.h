#pragma once

#include <filesystem>

#include "core/common/TextFile.h"
#include "core/engine/Match.h"
#include "core/records/GameRecords.h"
#include "core/records/RecordsUpdate.h"

namespace tidewick {

// The records' life in one run of a program: read once when it starts, compared with every match
// that closes, saved when a match has set a record and again when the run ends. Several games and
// simulator runs may share one file, so a save never writes this run's memory over the file: under
// a lock on "records.cfg.lock" it reads the file as it stands and runs over it only the records
// this run has set, by the rules a match's candidates meet. Whoever saves last, nobody's record
// is lost, and the start values of a run that could not read the file never wipe a real one.
class RecordsKeeper {
public:
    // The game's keeper: the records and the start-up folder are the program's own values.
    RecordsKeeper(GameRecords& records, std::filesystem::path& startupDir)
        : records_(records), startupDir_(&startupDir)
    {
    }
    // A keeper of the records in any file, as the simulator's --records names it.
    explicit RecordsKeeper(GameRecords& records) : records_(records) {}

    // Takes `currentDir` as the start-up folder for the rest of the run, then loads the records
    // file there (LoadFile).
    void LoadAtStart(const std::filesystem::path& currentDir);

    // Loads the records from `file`, which later saves write back. The temporary files of a save
    // that was killed before its rename are removed first. A file that exists but cannot be read
    // is first kept beside itself as "records.cfg.bak"; the Error, naming the file, the line and
    // the backup, is raised all the same, and whatever was read before it stays.
    void LoadFile(const std::filesystem::path& file);

    // The match's window has closed: it competes with the records as its scoreboard stands.
    // True when it set a record, which is then worth saving at once.
    bool MatchClosed(const Match& match);

    // Joins this run's records to the file as described above and replaces it safely; afterwards
    // the records in memory are those of the file, other programs' new records included. A file
    // that exists but cannot be read is kept as "records.cfg.bak" first, and is never replaced
    // when that copy cannot be written. A failure raises an Error naming the file and why, and
    // leaves the file as it was. A keeper that never loaded a file has none to save to.
    void Save(ByteSink* sink = nullptr);
    // The end of the run saves once more, whether or not a record was set.
    void SaveAtEnd(ByteSink* sink = nullptr) { Save(sink); }

    // Records this run has set that no save has reached yet.
    bool Unsaved() const { return unsaved_; }

    std::filesystem::path RecordsFile() const { return file_; }
    std::filesystem::path LockFile() const;

private:
    GameRecords& records_;
    std::filesystem::path* startupDir_ = nullptr;
    std::filesystem::path file_;
    // The best this run has set of each kind, and which kinds it has set.
    GameRecords set_;
    RecordKinds setKinds_;
    bool unsaved_ = false;
};

}  // namespace tidewick
