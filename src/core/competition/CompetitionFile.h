#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/TextFile.h"
#include "core/competition/Competition.h"
#include "core/competition/MatchCheckpoint.h"

namespace tidewick {

inline constexpr std::string_view kCompetitionFileName = "competition.cfg";
inline constexpr std::string_view kCompetitionBackupName = "competition.cfg.bak";

// The competition as readable text with CR LF line ends, headed by its version.
std::string CompetitionText(const Competition& competition);
// Raises an Error saying which line is wrong when the text is not a competition this game
// wrote.
Competition ParseCompetition(const std::string& bytes);

// The history lines of results the competition has taken in, written with it in one replacement
// so that a game killed before it appends them to the history finds them at its next start.
using PendingHistory = std::vector<std::string>;

// The file's whole text: the competition, then the history lines it still owes the history file,
// then the match of the competition left part-way, when there is one.
std::string CompetitionFileText(const Competition& competition, const MatchCheckpoint* kept,
                                const PendingHistory& pending = {});

// One result appended to the file as it stands, so a save costs the same at the first match and
// the last: the fixture, the competition's clock as the result found it, the result as the match
// gave it (a tied knock-out match is decided again from that clock when the file is read), and
// the history line it owes, when it makes one. A reader plays the entries over the competition
// before it in the order they were appended.
std::string JournalEntryText(int fixture, const CompetitionClock& clock,
                             const FixtureResult& result, const std::string& historyLine);

// Appends an entry to the file in one write and waits for the disk: one sync, whatever the
// file's length. Failures raise an Error naming the file; part of the entry may be there, which a
// reader takes for no entry.
void AppendCompetitionEntry(const std::filesystem::path& file, std::string_view entry,
                            ByteSink* sink = nullptr);

// Replaces the file safely with `bytes`, for a caller that holds the file's lock already.
void WriteCompetitionUnlocked(const std::filesystem::path& file, std::string_view bytes);

// Replaces the file safely with CompetitionFileText, under the file's lock.
void SaveCompetition(const std::filesystem::path& file, const Competition& competition,
                     const MatchCheckpoint* kept = nullptr, const PendingHistory& pending = {});

// What "competition.cfg" holds: the competition, and the match of it kept to be resumed.
struct CompetitionOnDisk {
    std::optional<Competition> Held;
    std::optional<MatchCheckpoint> Kept;
    PendingHistory Pending;
    // Results appended since the file was last written whole.
    int Journalled = 0;
    // A kept match that could not be read, or that is not a match the competition has to play,
    // costs only itself: the whole file is copied to the backup, the competition is written back
    // without it, and this says so, naming both files. Empty otherwise.
    std::string KeptDamage;
};

// Nothing held when there is no file. A damaged competition is moved aside to the backup beside
// it and an Error says so, naming both. The file is read up to a bound far beyond any
// competition's size.
CompetitionOnDisk LoadCompetitionFile(const std::filesystem::path& file);
// The same from the file's bytes, read already by a caller that holds the file's lock.
CompetitionOnDisk CompetitionFromBytes(const std::filesystem::path& file, std::string bytes);
// The file's bytes, up to the bound; none when there is no file.
std::optional<std::string> ReadCompetitionBytes(const std::filesystem::path& file);
// The competition alone, a damaged kept match left out as LoadCompetitionFile leaves it.
std::optional<Competition> LoadCompetition(const std::filesystem::path& file);

// Moves a competition under way aside to the backup beside it, so a new one can start.
void KeepCompetitionAsBackup(const std::filesystem::path& file);

std::filesystem::path CompetitionBackupOf(const std::filesystem::path& file);

}  // namespace tidewick
