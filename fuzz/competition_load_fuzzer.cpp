// A "competition.cfg" of any bytes, loaded from its folder as the game loads it: the competition,
// then the results appended after it, the history lines it still owes and the match kept
// part-way. The load keeps these promises:
// - a file whose competition cannot be read, or whose appended results cannot be played over it,
//   is refused in an Error naming the file and its backup, and is moved whole to the backup; when
//   the competition alone reads, the damage is told at a line after it;
// - a kept match that loads is the competition's fixture still to be played, its sides the
//   fixture's, the way round the match has them;
// - a kept match that cannot be resumed costs only itself: the damage is told naming the file,
//   the backup and a line of the match, the backup is the file as it was, and the file is the
//   competition (and the lines it owes) without the match;
// - a load that finds nothing damaged leaves the file as it was;
// - every history line owed is a whole line of the history's layout, as the file held it;
// - what loaded, written back whole, loads again to the same text, with nothing appended;
// - the game's own start on the file holds the same competition, and the history lines owed
//   reach the history, each record once however often the file is loaded before its next save.

#include <cstdint>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "LoadSupport.h"
#include "core/common/Error.h"
#include "core/competition/CompetitionFile.h"
#include "core/history/MatchHistory.h"
#include "core/session/CompetitionKeeper.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

void RequireResumable(const Competition& competition, const MatchCheckpoint& kept)
{
    const std::vector<Fixture>& fixtures = competition.Fixtures();
    Require(kept.Fixture >= 0 && kept.Fixture < static_cast<int>(fixtures.size()),
            "the kept match is one of the competition's fixtures");
    const Fixture& fixture = fixtures[static_cast<std::size_t>(kept.Fixture)];
    Require(fixture.Status == Fixture::Ready, "the kept match is a fixture still to be played");
    RequireTheFixturesSides(kept, fixture);
}

void RequireOwedLines(const PendingHistory& pending, const std::string& bytes)
{
    for (const std::string& line : pending) {
        Require(line.starts_with("TW") && line.ends_with("\n"),
                "a history line owed is a whole line of the history", line);
        Require(bytes.find(line) != std::string::npos, "a history line owed is the file's", line);
    }
}

// The file's whole text as the game writes it back.
std::string WrittenBack(const CompetitionOnDisk& disk)
{
    return CompetitionFileText(*disk.Held, disk.Kept ? &*disk.Kept : nullptr, disk.Pending);
}

void RequireLoadsAgain(const std::string& text)
{
    const std::filesystem::path file = EmptyLoadFolder() / kCompetitionFileName;
    PutFile(file, text);
    CompetitionOnDisk again;
    try {
        again = LoadCompetitionFile(file);
    } catch (const Error& e) {
        Violation("a competition that loaded, written back, loads again", e.Message());
    }
    Require(again.Held.has_value() && again.KeptDamage.empty() && again.Journalled == 0,
            "a competition written back whole loads whole", again.KeptDamage);
    Require(WrittenBack(again) == text, "a competition written back loads to the same text");
}

// Started twice on the file, as two starts of the game before it saves again.
void RequireGameStartsAlike(const std::string& bytes, const CompetitionOnDisk& disk)
{
    const std::filesystem::path folder = EmptyLoadFolder();
    PutFile(folder / kCompetitionFileName, bytes);
    for (int start = 0; start < 2; ++start) {
        CompetitionKeeper keeper(folder);
        try {
            keeper.Load();
        } catch (const Error& e) {
            Violation("the game loads a file that loads", e.Message());
        }
        Require(keeper.Current().has_value() &&
                    CompetitionText(*keeper.Current()) == CompetitionText(*disk.Held),
                "the game holds the competition the file loads to");
        Require(keeper.Kept().has_value() == disk.Kept.has_value(),
                "the game keeps the match the file keeps");
    }
    std::map<std::string, int> recorded;
    for (const MatchRecord& record : ReadHistory(HistoryFileIn(folder)).Records) {
        ++recorded[record.Origin.Fixture];
    }
    for (const std::string& line : disk.Pending) {
        MatchRecord record;
        std::string_view text = line;
        while (text.ends_with('\n') || text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        if (!ParseRecordLine(text, record) && !record.Origin.Fixture.empty()) {
            Require(recorded[record.Origin.Fixture] == 1, "a record owed is in the history once",
                    line);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = EmptyLoadFolder() / kCompetitionFileName;
    const std::filesystem::path backup = CompetitionBackupOf(file);
    PutFile(file, bytes);

    const std::size_t ownEnd = OwnTextEnd(bytes, "end");
    const int ownLines = LinesIn(std::string_view(bytes).substr(0, ownEnd));
    const int allLines = LinesIn(bytes);
    CompetitionOnDisk disk;
    try {
        disk = LoadCompetitionFile(file);
    } catch (const Error& e) {
        RequireMovedAside(e.Message(), file, backup, bytes);
        bool ownTextReads = true;
        try {
            ParseCompetition(bytes.substr(0, ownEnd));
        } catch (const Error&) {
            ownTextReads = false;
        }
        if (ownTextReads) {
            RequireLineAfterOwnText(e.Message(), ownLines, allLines,
                                    "damage after the competition is told at its line");
        }
        return 0;
    }
    Require(disk.Held.has_value(), "a file that is there holds a competition");
    RequireOwedLines(disk.Pending, bytes);

    if (disk.Kept) {
        Require(disk.KeptDamage.empty(), "a kept match that loads is no damage");
        RequireResumable(*disk.Held, *disk.Kept);
    }
    if (!disk.KeptDamage.empty()) {
        Require(!disk.Kept, "a damaged kept match is let go");
        RequireKeptMatchLetGo(disk.KeptDamage, file, backup, bytes,
                              CompetitionFileText(*disk.Held, nullptr, disk.Pending), ownLines,
                              allLines);
    } else {
        Require(FileBytes(file) == bytes, "a load that finds no damage leaves the file as it was");
    }
    RequireLoadsAgain(WrittenBack(disk));
    RequireGameStartsAlike(bytes, disk);
    return 0;
}
