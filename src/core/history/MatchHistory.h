#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/Match.h"

namespace tidewick {

// The match history lives beside the records in the game's folder: one line per completed match,
// only ever appended to, so that a player's figures carry over from one match to the next.
inline constexpr std::string_view kHistoryFileName = "history.txt";
inline constexpr std::string_view kHistoryLockName = "history.txt.lock";
// The most of a history file that is read: some 180,000 matches at about 350 bytes each. A larger
// file (or a device that never ends) is refused rather than read into memory whole.
inline constexpr std::size_t kMaxHistoryBytes = 64u << 20;

// What a match was played for: a friendly, or a competition at one of its stages.
struct MatchKind {
    std::string Competition;  // empty for a friendly
    std::string Stage;

    bool IsFriendly() const { return Competition.empty(); }
    friend bool operator==(const MatchKind&, const MatchKind&) = default;
};

enum class Outcome : char { HomeWon = 'H', AwayWon = 'A', Tied = 'T' };

// How a batsman's innings stood when the match ended.
enum class Batted : char { No = '-', NotOut = 'n', Out = 'o' };

struct BattingLine {
    std::string Name;  // the name he played under
    Batted Status = Batted::No;
    int Runs = 0;
    int Balls = 0;
    friend bool operator==(const BattingLine&, const BattingLine&) = default;
};

// One side of a finished match: its innings and its own bowlers' work against the other side.
struct SideRecord {
    std::string Team;
    int Total = 0;
    int Wickets = 0;
    int Balls = 0;
    std::array<BattingLine, kPlayers> Batting;
    std::array<BowlingFigures, 3> Bowling{};  // players 3, 4, 5

    bool CompletedInnings() const { return Balls == kInningsBalls || Wickets == kPlayers; }
    friend bool operator==(const SideRecord& a, const SideRecord& b)
    {
        const auto same = [](const BowlingFigures& x, const BowlingFigures& y) {
            return x.Balls == y.Balls && x.Runs == y.Runs && x.Wickets == y.Wickets;
        };
        return a.Team == b.Team && a.Total == b.Total && a.Wickets == b.Wickets &&
               a.Balls == b.Balls && a.Batting == b.Batting && same(a.Bowling[0], b.Bowling[0]) &&
               same(a.Bowling[1], b.Bowling[1]) && same(a.Bowling[2], b.Bowling[2]);
    }
};

// Where a record came from beyond its kind: the competition fixture it was played for (so a
// restart can tell whether a result already has its record), and the career, its season and the
// player within it. All empty for a friendly outside a career, whose record keeps the first
// layout ("TW1"); any of them set makes the record a "TW2" line.
struct RecordOrigin {
    std::string Fixture;  // FixtureIdentity of the competition's fixture
    std::string Career;
    int Season = 0;  // counted from 1; 0 outside a career
    std::string Player;

    bool Empty() const
    {
        return Fixture.empty() && Career.empty() && Season == 0 && Player.empty();
    }
    friend bool operator==(const RecordOrigin&, const RecordOrigin&) = default;
};

struct MatchRecord {
    std::string PlayedAt;  // local date and time of play, "2026-12-16 14:55"
    MatchKind Kind;
    std::string Venue;  // short name, as the match header shows it
    std::string Weather;
    int FirstBatSide = kHome;
    Outcome Result = Outcome::Tied;
    std::array<SideRecord, 2> Sides;  // home, away
    RecordOrigin Origin;

    friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

// A match is complete once the side batting second has won the chase or closed its innings;
// a match closed half-way is not kept.
bool MatchCompleted(const Match& match);

// The record of a completed match.
MatchRecord RecordOfMatch(const Match& match, const MatchKind& kind, std::string playedAt);

// One line of the file, line end included.
std::string FormatRecord(const MatchRecord& record);

// A line that was left unread, and why; the file keeps it as it is.
struct SkippedRecord {
    int Line = 0;  // counted from 1
    std::string Reason;
    friend bool operator==(const SkippedRecord&, const SkippedRecord&) = default;
};

struct HistoryContents {
    std::vector<MatchRecord> Records;  // in the order they were played
    std::vector<SkippedRecord> Skipped;
};

// One line of the file without its line end ("\r\n" or "\n" already taken off) into `record`;
// the reason it cannot be read ("damaged", "too long", "of another version"), or nothing when it
// was. Takes both layouts, "TW1" and "TW2". The record's strings are reused, so that a reader
// going through a long history allocates for no line once the first few are read; after a line
// that cannot be read, `record` holds nothing of use.
std::optional<std::string> ParseRecordLine(std::string_view line, MatchRecord& record);

// Takes the file's bytes apart. A line that is damaged, of a later version, or not terminated
// (the last one, cut short) is skipped and reported.
HistoryContents ParseHistory(std::string_view bytes);

// The game's history in its folder.
std::filesystem::path HistoryFileIn(const std::filesystem::path& folder);

// Reads a history file; a missing file is an empty history. Waits for an append under way so
// that a record is never read half-written. An unreadable file raises an Error naming it.
HistoryContents ReadHistory(const std::filesystem::path& file);

// What every reader of the file shares: the errors, which name the file, and its open, which
// takes only a regular file (anything else is refused with an Error naming it); the lock an
// append is made under is LockFileOf(file).
[[noreturn]] void ThrowHistoryFileError(const std::filesystem::path& file, int errnoValue);
[[noreturn]] void ThrowHistoryTooLarge(const std::filesystem::path& file);
int OpenHistoryFile(const std::filesystem::path& file, int flags);

// Whether an append waits for the disk. The game does, after every match; a simulator run that
// dies is simply run again, so it syncs now and then and once at its end (SyncHistory).
enum class HistorySync { EachRecord, Later };

// Appends one record in a single write, under the lock of the file's name with ".lock" added
// ("history.txt.lock"). After a last record that was cut short, the new one starts on a line of
// its own. Failures raise an Error naming the file.
void AppendRecord(const std::filesystem::path& file, const MatchRecord& record,
                  HistorySync sync = HistorySync::EachRecord);

// Waits for every record appended to `file` to reach the disk; a missing file has nothing to
// wait for. Failures raise an Error naming the file.
void SyncHistory(const std::filesystem::path& file);

// The local date and time now, as a record keeps it.
std::string LocalTimeNow();

// Where every completed match goes: appends `match` to the history `file`, stamped with the
// time now, if it is complete. Returns whether it was kept.
bool KeepCompletedMatch(const std::filesystem::path& file, const Match& match,
                        const MatchKind& kind);

// One warning for whatever a read skipped, naming the file and the lines, or "" when nothing was.
std::string SkippedWarning(const std::vector<SkippedRecord>& skipped);

}  // namespace tidewick
