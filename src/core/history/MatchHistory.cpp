/*
 * Keeps completed matches in a text file, one line to a record, and reads them back. RecordOfMatch
 * copies a finished match into a record, FormatRecord makes it a line of escaped, tab-separated
 * fields closed by a checksum, and AppendRecord adds that line at the end while holding the file's
 * lock. ReadHistory tries for the same lock, loads the bytes, and ParseHistory passes each line to
 * ParseRecordLine, which fills a record or gives the reason for skipping the line, so a damaged
 * line costs no other. Writing and parsing must agree on the order and number of fields.
 */
#include "core/history/MatchHistory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>

#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/RegularFile.h"
#include "core/common/TextFile.h"

namespace tidewick {

namespace {

// Every record starts with its version, so a later game can change the layout and an older one
// skips what it cannot read instead of misreading it.
// The second layout adds the record's origin after the sides and is written only for a record
// that has one, so the friendlies' lines stay as older games read them.
constexpr std::string_view kVersionTag = "TW1";
constexpr std::string_view kOriginVersionTag = "TW2";
constexpr char kSeparator = '\t';
// The fields before the sides, and each side's; the second layout's origin after them.
constexpr std::size_t kHeadFields = 9;
// The name, total, wickets and balls, then a name and a figures field for each batsman, then one
// field for each of three bowlers.
constexpr std::size_t kSideFields = 4 + 2 * kPlayers + 3;
constexpr std::size_t kFields = kHeadFields + 2 * kSideFields;
// Fixture, career, season and player, in that order.
constexpr std::size_t kOriginFields = 4;
constexpr std::size_t kMostFields = kFields + kOriginFields;
// A line longer than any record could be is damage, not a record.
constexpr std::size_t kLongestRecord = 16 * 1024;

[[noreturn]] void ThrowFileError(const std::filesystem::path& file, int errnoValue)
{
    throw Error(FileErrorText("Cannot use the match history", file,
                              Error(std::string(SystemErrorText(errnoValue)))));
}

// Opens the history only when it is a regular file; anything else is refused naming the file.
int OpenRegular(const std::filesystem::path& file, int flags)
{
    try {
        return OpenRegularFile(file, flags);
    } catch (const Error& e) {
        throw Error(FileErrorText("Cannot use the match history", file, e));
    }
}

// A damaged line's checksum no longer matches, whatever was changed in it. Eight bytes at a step:
// a reader goes through thousands of lines each time a side's page opens.
std::uint32_t Checksum(std::string_view text)
{
    // The result is stored in every line, so any change to these steps would make the records
    // already written count as damaged.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
    std::uint64_t hash = text.size();
    while (text.size() >= 8) {
        std::uint64_t word = 0;
        // Copied rather than read through a cast pointer, since the text may start at any address.
        std::memcpy(&word, text.data(), 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
        text.remove_prefix(8);
    }
    // Up to seven bytes are left. They are taken as unsigned, or a byte above 127 would be widened
    // as a negative number and flip all the high bits.
    for (unsigned char c : text) {
        hash = (hash ^ c) * kMultiplier;
    }
    // Only the low half is returned, so the high half is folded into it first.
    hash ^= hash >> 32;
    return static_cast<std::uint32_t>(hash);
}

// Names are the squads' 8-bit texts: the few bytes that would split a field or a line are
// escaped.
void AppendEscaped(std::string& out, std::string_view text)
{
    // A name holding a tab is written with a backslash and a t instead. The backslash itself is
    // doubled, so that reading can tell an escape from a backslash that was in the name.
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
}

// Into `text`, whose room is reused: a reader goes through thousands of names. Most lines have no
// escape anywhere, which `lineEscapes` tells once for all their fields.
bool AssignUnescaped(std::string& text, std::string_view field, bool lineEscapes)
{
    if (!lineEscapes || field.find('\\') == std::string_view::npos) {
        text.assign(field);
        return true;
    }
    text.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        // A backslash with nothing after it cannot come from AppendEscaped, so the field is
        // refused, as is an unknown letter after one.
        if (++i == field.size()) {
            return false;
        }
        switch (field[i]) {
            case '\\':
                text += '\\';
                break;
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case 'n':
                text += '\n';
                break;
            default:
                return false;
        }
    }
    return true;
}

void AppendNumber(std::string& out, int value)
{
    // Room enough for the longest 32-bit int, eleven characters with its sign, so the conversion
    // does not run out of space.
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

// Takes a whole number from the front of `text` and the one separator after it, if given. Read as
// the standard conversion reads an int, digits by hand being several times quicker over a long
// history: leading zeros are taken, a number beyond an int is not, and of the numbers with a
// minus sign only a zero stands.
bool TakeNumber(std::string_view& text, int& value, char separator = '\0')
{
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    std::size_t at = first;
    std::int64_t number = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        number = number * 10 + (text[at] - '0');
        // Tested after each digit, so the number going into the next step is at most an int's
        // maximum and ten times that is far within 64 bits.
        if (number > std::numeric_limits<int>::max()) {
            return false;
        }
    }
    // No digits at all, as in an empty text or a lone minus, is no number; "-0" passes and "-5"
    // does not.
    if (at == first || (first == 1 && number != 0)) {
        return false;
    }
    value = static_cast<int>(number);
    text.remove_prefix(at);
    // With '/' given, "12/30" yields 12 and leaves "30". A missing separator fails the call
    // although `value` has been set by then, so callers must go by the result.
    if (separator != '\0') {
        if (text.empty() || text.front() != separator) {
            return false;
        }
        text.remove_prefix(1);
    }
    return true;
}

bool WholeField(std::string_view text, int& value)
{
    // The whole text has to be used up: "12" passes, "12x" does not.
    return TakeNumber(text, value) && text.empty();
}

void AppendSide(std::string& out, const SideRecord& side)
{
    out += kSeparator;
    AppendEscaped(out, side.Team);
    for (int value : {side.Total, side.Wickets, side.Balls}) {
        out += kSeparator;
        AppendNumber(out, value);
    }
    for (const BattingLine& line : side.Batting) {
        out += kSeparator;
        AppendEscaped(out, line.Name);
        out += kSeparator;
        // The status is stored as its own character, directly before the runs: status 'o' with 12
        // runs from 9 balls is written "o12/9". ParseSide takes it apart the same way.
        out += static_cast<char>(line.Status);
        AppendNumber(out, line.Runs);
        out += '/';
        AppendNumber(out, line.Balls);
    }
    for (const BowlingFigures& bowler : side.Bowling) {
        out += kSeparator;
        AppendNumber(out, bowler.Balls);
        out += '/';
        AppendNumber(out, bowler.Runs);
        out += '/';
        AppendNumber(out, bowler.Wickets);
    }
}

using Fields = std::array<std::string_view, kMostFields>;

bool ParseSide(const Fields& fields, std::size_t at, bool escapes, SideRecord& side)
{
    // `at` is the index of the side's first field. The indexes need no check here because
    // ParseRecordLine has already made sure the line has all its fields.
    if (!AssignUnescaped(side.Team, fields[at], escapes) ||
        !WholeField(fields[at + 1], side.Total) || !WholeField(fields[at + 2], side.Wickets) ||
        !WholeField(fields[at + 3], side.Balls)) {
        return false;
    }
    std::size_t field = at + 4;
    for (BattingLine& line : side.Batting) {
        const bool named = AssignUnescaped(line.Name, fields[field++], escapes);
        std::string_view figures = fields[field++];
        // The emptiness test must come before the first character is looked at.
        if (!named || figures.empty()) {
            return false;
        }
        const char status = figures.front();
        // The cast below would turn any character into a Batted, so only the three known ones get
        // that far.
        if (status != '-' && status != 'n' && status != 'o') {
            return false;
        }
        figures.remove_prefix(1);
        if (!TakeNumber(figures, line.Runs, '/') || !TakeNumber(figures, line.Balls) ||
            !figures.empty()) {
            return false;
        }
        line.Status = static_cast<Batted>(status);
    }
    for (BowlingFigures& bowler : side.Bowling) {
        std::string_view figures = fields[field++];
        if (!TakeNumber(figures, bowler.Balls, '/') || !TakeNumber(figures, bowler.Runs, '/') ||
            !TakeNumber(figures, bowler.Wickets) || !figures.empty()) {
            return false;
        }
    }
    return true;
}

bool ParseOrigin(const Fields& fields, bool escapes, RecordOrigin& origin)
{
    if (!AssignUnescaped(origin.Fixture, fields[kFields], escapes) ||
        !AssignUnescaped(origin.Career, fields[kFields + 1], escapes) ||
        !AssignUnescaped(origin.Player, fields[kFields + 3], escapes) ||
        !WholeField(fields[kFields + 2], origin.Season)) {
        return false;
    }
    // A second-layout line always has an origin: one without it would read back as the first.
    return !origin.Empty();
}

// How many fields a line of this version has, or 0 for a version this game does not read.
std::size_t FieldsOfVersion(std::string_view line)
{
    const auto tagged = [line](std::string_view tag) {
        // The separator is part of the test, so a tag such as "TW10" is not taken for "TW1"; the
        // size test keeps the index inside the line.
        return line.size() > tag.size() && line.starts_with(tag) && line[tag.size()] == kSeparator;
    };
    return tagged(kVersionTag) ? kFields : tagged(kOriginVersionTag) ? kMostFields : 0;
}

}  // namespace

std::optional<std::string> ParseRecordLine(std::string_view line, MatchRecord& record)
{
    // Returns nothing when the line is a record and the reason when it is not. After a refusal
    // `record` may be partly overwritten and is not to be used.
    if (line.size() > kLongestRecord) {
        return "too long";
    }
    const std::size_t mark = line.rfind(kSeparator);
    const std::size_t wanted = FieldsOfVersion(line);
    // Decided before the checksum is looked at, so a line from another layout is reported as such
    // even if it ends differently.
    if (wanted == 0) {
        return line.starts_with("TW") ? "of another version" : "damaged";
    }
    // From the last tab to the end there must be ten characters: the tab, the '#' and eight
    // hexadecimal digits.
    if (mark == std::string_view::npos || line.size() - mark != 10 || line[mark + 1] != '#') {
        return "damaged";
    }
    std::uint32_t sum = 0;
    const std::string_view digits = line.substr(mark + 2);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), sum, 16);
    // The conversion stops at the first character that is no hexadecimal digit, so its end is
    // compared too. The sum covers everything before the last tab, the version included.
    if (error != std::errc() || end != digits.data() + digits.size() ||
        sum != Checksum(line.substr(0, mark))) {
        return "damaged";
    }
    // One pass over the line for its tabs: exactly one fewer than the fields.
    Fields fields{};
    std::size_t count = 0;
    const std::string_view body = line.substr(0, mark);
    std::size_t start = 0;
    for (std::size_t at = 0; at < body.size(); ++at) {
        if (body[at] == kSeparator) {
            // The final field has no tab after it, so a tab met with wanted - 1 fields stored is
            // one too many. Stopping here also keeps the writes within the array.
            if (count == wanted - 1) {
                return "damaged";
            }
            fields[count++] = body.substr(start, at - start);
            start = at + 1;
        }
    }
    fields[count++] = body.substr(start);
    if (count != wanted) {
        return "damaged";
    }
    const bool escapes = body.find('\\') != std::string_view::npos;
    const bool friendly = fields[2] == "F";
    // The order of these tests matters: the competition is filled in before it is compared with
    // the kind, a friendly needing an empty one and a competition match a name. Likewise the
    // result field is known to be one character long before that character is read and, further
    // down, cast to an Outcome.
    if (!AssignUnescaped(record.PlayedAt, fields[1], escapes) ||
        !AssignUnescaped(record.Kind.Competition, fields[3], escapes) ||
        !AssignUnescaped(record.Kind.Stage, fields[4], escapes) ||
        !AssignUnescaped(record.Venue, fields[5], escapes) ||
        !AssignUnescaped(record.Weather, fields[6], escapes) || (!friendly && fields[2] != "C") ||
        friendly != record.Kind.Competition.empty() || (fields[7] != "0" && fields[7] != "1") ||
        fields[8].size() != 1 ||
        std::string_view("HAT").find(fields[8][0]) == std::string_view::npos) {
        return "damaged";
    }
    record.FirstBatSide = fields[7] == "0" ? kHome : kAway;
    record.Result = static_cast<Outcome>(fields[8][0]);
    if (!ParseSide(fields, kHeadFields, escapes, record.Sides[0]) ||
        !ParseSide(fields, kHeadFields + kSideFields, escapes, record.Sides[1])) {
        return "damaged";
    }
    if (wanted == kMostFields) {
        return ParseOrigin(fields, escapes, record.Origin) ? std::nullopt
                                                           : std::optional<std::string>("damaged");
    }
    // Emptied, not replaced: a record parsed into again keeps its strings' room.
    record.Origin.Fixture.clear();
    record.Origin.Career.clear();
    record.Origin.Season = 0;
    record.Origin.Player.clear();
    return std::nullopt;
}

void ThrowHistoryFileError(const std::filesystem::path& file, int errnoValue)
{
    ThrowFileError(file, errnoValue);
}

void ThrowHistoryTooLarge(const std::filesystem::path& file)
{
    // The shift by 20 turns bytes into units of 1024 * 1024.
    throw Error("The match history \"" + file.string() + "\" is larger than " +
                std::to_string(kMaxHistoryBytes >> 20) + " MB: move it aside to start a new one");
}

int OpenHistoryFile(const std::filesystem::path& file, int flags)
{
    return OpenRegular(file, flags);
}

namespace {

std::string ReadWhole(const std::filesystem::path& file, int fd)
{
    // Takes over `fd` and closes it on every path, before raising an error as well as at the end.
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        // The size is a hint that saves regrowing the string; reading goes on until the end of the
        // file whatever it said. The cap keeps an oversized file from reserving more than the
        // limit.
        bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), kMaxHistoryBytes + 1));
    }
    char buffer[65536];
    while (true) {
        // Tested before each read, so at most one buffer beyond the limit is held before the file
        // is refused.
        if (bytes.size() > kMaxHistoryBytes) {
            ::close(fd);
            ThrowHistoryTooLarge(file);
        }
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before it took anything: it is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            // Saved first, because close may change errno.
            const int error = errno;
            ::close(fd);
            ThrowFileError(file, error);
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

Outcome OutcomeOf(const Match& match)
{
    const int second = Other(match.FirstBatSide);
    // A won chase settles the result without the totals: the side batting second has won.
    // Otherwise the higher total wins, and equal ones are a tie.
    if (match.ChaseWon) {
        return second == kHome ? Outcome::HomeWon : Outcome::AwayWon;
    }
    const int home = match.Side(kHome).Total;
    const int away = match.Side(kAway).Total;
    return home == away ? Outcome::Tied : home > away ? Outcome::HomeWon : Outcome::AwayWon;
}

}  // namespace

bool MatchCompleted(const Match& match)
{
    const SideScoreboard& second = match.Side(Other(match.FirstBatSide));
    // The second innings is over when the target is reached, when as many wickets as there are
    // players have fallen, or when its balls are used up. The first innings is not looked at.
    return match.ChaseWon || second.Wickets == kPlayers || second.Balls == kInningsBalls;
}

MatchRecord RecordOfMatch(const Match& match, const MatchKind& kind, std::string playedAt)
{
    // The origin is not filled in here. A caller that has one sets it before FormatRecord, which
    // picks the layout by it.
    MatchRecord record;
    record.PlayedAt = std::move(playedAt);
    record.Kind = kind;
    record.Venue = match.Header.VenueDisplayed;
    record.Weather = match.Header.WeatherDisplayed;
    record.FirstBatSide = match.FirstBatSide;
    record.Result = OutcomeOf(match);
    for (int side : {kHome, kAway}) {
        const SideScoreboard& board = match.Side(side);
        SideRecord& kept = record.Sides[static_cast<std::size_t>(side)];
        kept.Team = match.TeamName(side);
        kept.Total = board.Total;
        kept.Wickets = board.Wickets;
        kept.Balls = board.Balls;
        for (int player = 1; player <= kPlayers; ++player) {
            const BattingFigures& batting = board.Batsman(player);
            BattingLine& line = kept.Batting[static_cast<std::size_t>(player - 1)];
            line.Name = match.NameBoxes[static_cast<std::size_t>(side)]
                                       [static_cast<std::size_t>(player - 1)];
            // The status comes from the scoreboard's text: empty means the player did not bat,
            // exactly "not out" means still in, and anything else counts as out. A change to that
            // wording would change what is recorded.
            line.Status = batting.HowOut.empty()        ? Batted::No
                          : batting.HowOut == "not out" ? Batted::NotOut
                                                        : Batted::Out;
            line.Runs = batting.Runs;
            line.Balls = batting.Faced;
        }
        kept.Bowling = board.Bowling;
    }
    return record;
}

std::string FormatRecord(const MatchRecord& record)
{
    std::string line;
    line.reserve(512);
    // From here the fields must follow the order in which ParseRecordLine numbers them, the
    // version being field 0.
    line += record.Origin.Empty() ? kVersionTag : kOriginVersionTag;
    line += kSeparator;
    AppendEscaped(line, record.PlayedAt);
    line += kSeparator;
    line += record.Kind.IsFriendly() ? 'F' : 'C';
    line += kSeparator;
    AppendEscaped(line, record.Kind.Competition);
    line += kSeparator;
    AppendEscaped(line, record.Kind.Stage);
    line += kSeparator;
    AppendEscaped(line, record.Venue);
    line += kSeparator;
    AppendEscaped(line, record.Weather);
    line += kSeparator;
    line += record.FirstBatSide == kHome ? '0' : '1';
    line += kSeparator;
    line += static_cast<char>(record.Result);
    for (const SideRecord& side : record.Sides) {
        AppendSide(line, side);
    }
    if (!record.Origin.Empty()) {
        for (const std::string_view text :
             {std::string_view(record.Origin.Fixture), std::string_view(record.Origin.Career)}) {
            line += kSeparator;
            AppendEscaped(line, text);
        }
        line += kSeparator;
        AppendNumber(line, record.Origin.Season);
        line += kSeparator;
        AppendEscaped(line, record.Origin.Player);
    }
    char sum[16];
    // Taken before the last separator is added, over the same stretch that ParseRecordLine sums.
    // Padding with zeros gives the eight digits its length test expects.
    std::snprintf(sum, sizeof sum, "%08x", Checksum(line));
    line += kSeparator;
    line += '#';
    line += sum;
    line += "\r\n";
    return line;
}

HistoryContents ParseHistory(std::string_view bytes)
{
    HistoryContents contents;
    // One place for each line end is at least as many as there can be records, so the vector does
    // not grow while parsing.
    contents.Records.reserve(
        static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    int lineNumber = 0;
    while (!bytes.empty()) {
        // Blank and skipped lines count as well, so the number reported is the line's place in the
        // file.
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        // Bytes after the last line end are an unfinished line. They are reported without being
        // parsed, even if the record in them is whole.
        if (end == std::string_view::npos) {
            contents.Skipped.push_back({lineNumber, "cut short"});
            break;
        }
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Blank lines are passed over without a report.
        if (line.empty()) {
            continue;
        }
        MatchRecord record;
        if (auto reason = ParseRecordLine(line, record)) {
            contents.Skipped.push_back({lineNumber, std::move(*reason)});
        } else {
            contents.Records.push_back(std::move(record));
        }
    }
    return contents;
}

std::filesystem::path HistoryFileIn(const std::filesystem::path& folder)
{
    return folder / kHistoryFileName;
}

HistoryContents ReadHistory(const std::filesystem::path& file)
{
    // Declared outside the block so that the lock is let go once the bytes are in memory: parsing
    // a long history does not hold up an append.
    std::string bytes;
    {
        // A folder the game may not write in has no lock file to take, and no one appending.
        std::optional<FileLock> lock;
        try {
            lock.emplace(LockFileOf(file));
        } catch (const Error&) {
        }
        const int fd = OpenRegular(file, O_RDONLY);
        if (fd < 0) {
            // No file yet is an empty history; any other failure to open is an error.
            if (errno == ENOENT) {
                return {};
            }
            ThrowFileError(file, errno);
        }
        bytes = ReadWhole(file, fd);
    }
    return ParseHistory(bytes);
}

void AppendRecord(const std::filesystem::path& file, const MatchRecord& record, HistorySync sync)
{
    // Formatted before the lock is taken, to hold it no longer than the file work needs.
    std::string line = FormatRecord(record);
    FileLock lock(LockFileOf(file));
    // Opened for reading too, as the last byte is looked at below. O_APPEND puts each write at the
    // end of the file, and O_CREAT starts the file with its first record.
    const int fd = OpenRegular(file, O_RDWR | O_APPEND | O_CREAT);
    if (fd < 0) {
        ThrowFileError(file, errno);
    }
    struct stat info {};
    // Starts as a line end, so an empty file, or one whose last byte cannot be read, gets no extra
    // one.
    char last = '\n';
    if (::fstat(fd, &info) == 0 && info.st_size > 0 &&
        ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        // An earlier append broke off mid-line. Ending that line first keeps this record from
        // being joined to it and lost with it; a piece that lacked nothing but its line end
        // becomes readable again.
        line.insert(0, "\r\n");
    }
    std::string_view rest = line;
    int error = 0;
    // A write may take only part of the line, so the loop goes on with what remains.
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Part of the line may be in the file by now; the check of the last byte above deals
            // with that at the next append.
            error = errno;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // With HistorySync::Later the data is left to the system until SyncHistory or a later append
    // that waits.
    if (error == 0 && sync == HistorySync::EachRecord && ::fdatasync(fd) != 0) {
        error = errno;
    }
    // Closed whatever happened before, and the first error is the one reported.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ThrowFileError(file, error);
    }
}

void SyncHistory(const std::filesystem::path& file)
{
    // A new descriptor will do, since fdatasync waits for the file's data and not just for what
    // was written through this one. That covers appends whose own descriptors are long closed.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Without a file there is nothing to wait for.
        if (errno == ENOENT) {
            return;
        }
        ThrowFileError(file, errno);
    }
    int error = ::fdatasync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ThrowFileError(file, error);
    }
}

std::string LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    // Zero-padded with the largest unit first; a four-digit year makes sixteen characters, well
    // within the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

bool KeepCompletedMatch(const std::filesystem::path& file, const Match& match,
                        const MatchKind& kind)
{
    // False means only that the match was not finished and nothing was written. A failed write
    // raises an Error instead.
    if (!MatchCompleted(match)) {
        return false;
    }
    // The time recorded is that of keeping the match, not of its start.
    AppendRecord(file, RecordOfMatch(match, kind, LocalTimeNow()));
    return true;
}

std::string SkippedWarning(const std::vector<SkippedRecord>& skipped)
{
    if (skipped.empty()) {
        return {};
    }
    std::string lines;
    for (const SkippedRecord& record : skipped) {
        lines += (lines.empty() ? "" : ", ") + std::to_string(record.Line);
    }
    const bool one = skipped.size() == 1;
    return std::string(one ? "A record" : std::to_string(skipped.size()) + " records") + " of " +
           std::string(kHistoryFileName) + " could not be read and " + (one ? "was" : "were") +
           " left out (line" + (one ? " " : "s ") + lines + "); the file keeps " +
           (one ? "it" : "them") + " as " + (one ? "it is" : "they are") + ".";
}

}  // namespace tidewick
