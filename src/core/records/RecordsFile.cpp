#include "core/records/RecordsFile.h"

#include "core/common/Backups.h"
#include "core/common/Error.h"
#include "core/common/NumberText.h"

namespace tidewick {

namespace {

// The one place that knows the order of the file's lines. `visit` is called with an int or a
// string member, const or not, exactly as the records appear in the file.
template <typename Records, typename Visit>
void ForEachLine(Records& records, Visit&& visit)
{
    visit(records.HighTotal.Runs);
    visit(records.HighTotal.Wickets);
    visit(records.HighTotal.Team);
    visit(records.HighTotal.Opponent);
    visit(records.LowTotal.Runs);
    visit(records.LowTotal.Wickets);
    visit(records.LowTotal.Team);
    visit(records.LowTotal.Opponent);
    visit(records.HighStrikeRate.Rate);
    visit(records.HighStrikeRate.Team);
    visit(records.HighStrikeRate.Opponent);
    visit(records.HighScore.Runs);
    visit(records.HighScore.NotOut);
    visit(records.HighScore.Player);
    visit(records.HighScore.Team);
    visit(records.HighScore.Opponent);
    for (auto* bowling : {&records.BestBowling, &records.WorstBowling}) {
        visit(bowling->Wickets);
        visit(bowling->Runs);
        visit(bowling->Player);
        visit(bowling->Team);
        visit(bowling->Opponent);
    }
}

struct LineLoader {
    LineReader& reader;

    // Each value is stored as soon as it is read, so a failure further on keeps it.
    void operator()(int& number) { number = TextToInt(ReadBoundedLine(reader)); }
    void operator()(std::string& text) { text = ReadBoundedLine(reader); }
};

struct LineSaver {
    LineWriter& writer;

    void operator()(int number) { writer.WriteLine(IntToText(number)); }
    void operator()(const std::string& text) { writer.WriteLine(text); }
};

}  // namespace

void LoadRecords(GameRecords& records, const std::filesystem::path& file)
{
    LineReader reader(ReadFileBytes(file, BytesForLines(kRecordsLines)));
    try {
        ForEachLine(records, LineLoader{reader});
    } catch (Error& e) {
        e.SetLine(reader.LinesRead());
        throw;
    }
}

std::string RecordsFileText(const GameRecords& records)
{
    LineWriter writer;
    ForEachLine(records, LineSaver{writer});
    return writer.Bytes();
}

void SaveRecords(const GameRecords& records, const std::filesystem::path& file, ByteSink* sink)
{
    WriteFileAtomically(file, RecordsFileText(records), sink);
}

std::filesystem::path BackupOf(const std::filesystem::path& file)
{
    return BackupPath(file);
}

std::filesystem::path KeepUnreadableRecords(const std::filesystem::path& file, ByteSink* sink)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    // A damaged file is bounded like any other: its first lines are what a player would mend.
    return KeepBackup(file, ReadFileBytes(file, kMaxKeptBytes), sink);
}

}  // namespace tidewick
