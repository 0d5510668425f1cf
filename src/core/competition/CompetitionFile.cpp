/*
 * Turns a competition into keyword lines and back, and keeps them in one file on disk. The file
 * holds the competition down to its "end" line, then history lines and results appended since,
 * then perhaps a match left part-way, and the reader depends on that order. Loading takes the
 * lock, parses the first part and checks that it makes sense, plays the appended results over it,
 * and only then looks at the kept match. A save writes the whole text afresh, which folds the
 * appended results into the fixtures. Damage in the competition or its results sets the file
 * aside; damage in the kept match costs only that match.
 */
#include "core/competition/CompetitionFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <set>
#include <system_error>
#include <vector>

#include "core/common/Backups.h"
#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/NumberText.h"
#include "core/common/TextFile.h"
#include "core/competition/CompetitionSense.h"
#include "core/competition/KeptMatch.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

namespace {

// Parse compares the heading and the version for equality, so a file with any other value in
// either line is refused.
constexpr std::string_view kHeading = "Tidewick 2002 competition";
constexpr int kVersion = 1;

// Each value brings its own space in front, so the text goes straight after a keyword or a count,
// and an empty list adds nothing: {3, 7} gives " 3 7".
std::string Joined(const std::vector<int>& values)
{
    std::string text;
    for (const int value : values) {
        text += " " + IntToText(value);
    }
    return text;
}

template <std::size_t N>
std::string Joined(const std::array<int, N>& values)
{
    return Joined(std::vector<int>(values.begin(), values.end()));
}

// The order here is the order ReadSide takes the values in, and it must change in both places
// together. The array parts need no separator, because Joined starts each with a space.
std::string SideLine(const SideResult& side)
{
    return "side " + IntToText(side.Runs) + " " + IntToText(side.Wickets) + " " +
           IntToText(side.Balls) + Joined(side.BatRuns) + Joined(side.BatFaced) +
           Joined(side.BowlBalls) + Joined(side.BowlRuns) + Joined(side.BowlWickets);
}

// Thrown for text that cannot be read, with the line number already in the words. It knows nothing
// of the file's path; the callers turn it into an Error before it leaves this code.
struct Damaged {
    std::string What;
};

// The file's lines, read one keyword line at a time.
class Lines {
public:
    // `before` is the number of the file's lines that come before these, for the errors.
    explicit Lines(const std::string& bytes, int before = 0) : reader_(bytes), number_(before) {}

    // The number of the line read last, so the next line to be read is Number() + 1.
    int Number() const { return number_; }

    // The count goes up before the line is handed out, so a Fail that follows names the line just
    // read. At the end of the text it stays put, and the error names the last line there was.
    std::string Next()
    {
        if (reader_.AtEnd()) {
            Fail("the file ends too soon");
        }
        ++number_;
        return reader_.ReadLine();
    }

    // The words after `keyword` on the next line; `rest`, when given, takes whatever follows
    // the first `words` words as one text.
    std::vector<std::string> Expect(std::string_view keyword, std::size_t words,
                                    std::string* rest = nullptr)
    {
        const std::string line = Next();
        std::vector<std::string> parts;
        std::size_t pos = 0;
        // Cuts the next word and steps past the space after it. After the last word `pos` is one
        // beyond the line's length, which tells "nothing left" from "an empty word after a final
        // space". In "legs 2", six characters long, `pos` goes 0, 5, 7.
        const auto take = [&line, &pos]() {
            const std::size_t space = line.find(' ', pos);
            std::string word = line.substr(pos, space == std::string::npos ? space : space - pos);
            pos = space == std::string::npos ? line.size() + 1 : space + 1;
            return word;
        };
        if (take() != keyword) {
            Fail("\"" + std::string(keyword) + "\" expected");
        }
        for (std::size_t i = 0; i < words; ++i) {
            // A line that stops at a space, such as "legs ", still yields one empty word here; it
            // is the number reader that then refuses it.
            if (pos > line.size()) {
                Fail("\"" + std::string(keyword) + "\" has too few values");
            }
            parts.push_back(take());
        }
        // The remainder keeps its spaces, which is how a stage such as "Quarter-final 2" comes
        // back whole. It may also be empty.
        if (rest != nullptr) {
            *rest = pos > line.size() ? std::string() : line.substr(pos);
        } else if (pos <= line.size()) {
            // Without `rest` the line must end with its last word; even one space after it counts
            // as a value too many.
            Fail("\"" + std::string(keyword) + "\" has too many values");
        }
        return parts;
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Damaged{"line " + IntToText(number_) + ": " + what};
    }

    // Both bounds are allowed values. The number must fill the whole word, so "2x", "+2" and an
    // empty word are refused, and one too large for 64 bits fails in from_chars instead of
    // wrapping.
    std::int64_t Whole(const std::string& word, std::int64_t low, std::int64_t high) const
    {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < low ||
            value > high) {
            Fail("'" + word + "' is not a number from " + IntToText(low) + " to " +
                 IntToText(high));
        }
        return value;
    }
    int Int(const std::string& word, int low, int high) const
    {
        // The cast loses nothing, as Whole has already held the value between two ints.
        return static_cast<int>(Whole(word, low, high));
    }

    // Kept apart from Whole because the clock's jitter may use all 64 bits, more than a signed
    // number holds. A minus sign is refused by from_chars for an unsigned type.
    std::uint64_t Unsigned(const std::string& word) const
    {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail("'" + word + "' is not a number");
        }
        return value;
    }

private:
    LineReader reader_;
    int number_ = 0;
};

// Reads a count and then that many places in the list, as in "players 2 4 11". The numbers are
// first taken as one text, since Expect must be told how many words to cut before the count is
// known. Duplicates pass here; Parse looks for them where they matter.
std::vector<int> Teams(Lines& lines, std::string_view keyword, int low)
{
    std::string rest;
    const int count = lines.Int(lines.Expect(keyword, 1, &rest)[0], 0, kTeamCount);
    std::vector<std::string> words;
    for (std::size_t pos = 0; !rest.empty() && pos <= rest.size();) {
        // When no space is left, find gives the largest possible size, and min turns that into the
        // end of the text. A final space makes one more, empty word, which upsets the count below.
        const std::size_t space = std::min(rest.find(' ', pos), rest.size());
        words.push_back(rest.substr(pos, space - pos));
        pos = space + 1;
    }
    if (static_cast<int>(words.size()) != count) {
        lines.Fail("\"" + std::string(keyword) + "\" does not have " + IntToText(count) +
                   " values");
    }
    std::vector<int> teams;
    for (const std::string& word : words) {
        teams.push_back(lines.Int(word, low, kTeamCount - 1));
    }
    return teams;
}

// Expect has made sure of exactly 3 + 5 + 5 + 3 + 3 + 3 = 22 words, so the running index stays
// inside `w`. Each value is held to its own range only; whether the figures agree with one another
// is not looked at here.
SideResult ReadSide(Lines& lines)
{
    const std::vector<std::string> w = lines.Expect("side", 3 + 5 + 5 + 3 + 3 + 3);
    SideResult side;
    std::size_t i = 0;
    side.Runs = lines.Int(w[i++], 0, 100000);
    side.Wickets = lines.Int(w[i++], 0, kPlayers);
    side.Balls = lines.Int(w[i++], 0, kInningsBalls);
    for (int& runs : side.BatRuns) {
        runs = lines.Int(w[i++], 0, 100000);
    }
    for (int& faced : side.BatFaced) {
        faced = lines.Int(w[i++], 0, kInningsBalls);
    }
    for (int& balls : side.BowlBalls) {
        balls = lines.Int(w[i++], 0, kInningsBalls);
    }
    for (int& runs : side.BowlRuns) {
        runs = lines.Int(w[i++], 0, 100000);
    }
    for (int& wickets : side.BowlWickets) {
        wickets = lines.Int(w[i++], 0, kPlayers);
    }
    return side;
}

// Takes one line for a fixture not yet played and five for a played one: fixture, result, two
// sides and decider. Of the 15 words, 0 to 2 are round, table and knock-out, 3 to 8 the two
// entrants, 9 and 10 the teams, 11 to 13 the conditions and 14 the status; the stage is the rest
// of the line.
Fixture ReadFixture(Lines& lines, int index, int tables, const std::vector<int>& tableSizes)
{
    std::string stage;
    const std::vector<std::string> w = lines.Expect("fixture", 15, &stage);
    Fixture f;
    f.Stage = stage;
    f.Round = lines.Int(w[0], 0, 1000);
    // With no tables the highest value allowed is -1, so each fixture must then say that it counts
    // in none.
    f.Table = lines.Int(w[1], -1, tables - 1);
    f.KnockOut = lines.Int(w[2], 0, 1) == 1;
    for (std::size_t side = 0; side < 2; ++side) {
        Entrant& e = f.From[side];
        // Each entrant has three words, the home one at 3, 4, 5 and the away one at 6, 7, 8. The
        // range is checked before the cast, so the switch meets only the three kinds it handles.
        e.From = static_cast<Entrant::Kind>(lines.Int(w[3 + 3 * side], 0, 2));
        switch (e.From) {
            case Entrant::Team:
                e.A = lines.Int(w[4 + 3 * side], 0, kTeamCount - 1);
                e.B = lines.Int(w[5 + 3 * side], 0, 0);
                break;
            case Entrant::GroupPlace:
                e.A = lines.Int(w[4 + 3 * side], 0, tables - 1);
                // `A` has to be read first, because it picks the table whose size limits the
                // place. Places count from 1, so a group of five allows 1 to 5.
                e.B = lines.Int(w[5 + 3 * side], 1, tableSizes[static_cast<std::size_t>(e.A)]);
                break;
            case Entrant::WinnerOf:
                // Only an earlier fixture may be named, so entrants cannot wait on each other in a
                // circle. For the first fixture the range is 0 to -1, which no number meets.
                e.A = lines.Int(w[4 + 3 * side], 0, index - 1);
                e.B = lines.Int(w[5 + 3 * side], 0, 0);
                break;
        }
    }
    // The status comes last on the line but is read before the teams, because only a waiting
    // fixture may have -1 for a side not yet known.
    f.Status = static_cast<Fixture::State>(lines.Int(w[14], 0, 3));
    const int lowest = f.Status == Fixture::Waiting ? -1 : 0;
    f.Teams = {lines.Int(w[9], lowest, kTeamCount - 1), lines.Int(w[10], lowest, kTeamCount - 1)};
    f.Venue = lines.Int(w[11], 0, kVenueCount - 1);
    f.Weather = lines.Int(w[12], 0, kWeatherCount - 1);
    f.Season = lines.Int(w[13], 0, kSeasonCount - 1);
    if (f.Status == Fixture::Played) {
        const std::vector<std::string> r = lines.Expect("result", 2);
        f.Result.FirstBat = lines.Int(r[0], 0, 1);
        // A knock-out match must name a winner here, while a league or series match may stand tied
        // with -1.
        f.Result.Winner = lines.Int(r[1], f.KnockOut ? 0 : -1, 1);
        // Items in braces are evaluated from left to right, so the home side's line is read first.
        // Arguments of an ordinary call would have no such order.
        f.Result.Sides = {ReadSide(lines), ReadSide(lines)};
        lines.Expect("decider", 0, &f.Result.Decider);
    }
    return f;
}

// Reads the sections in the order CompetitionText writes them, each checked against those before
// it. On the way it notes in `where` the lines of the tables and fixtures, so that a contradiction
// found later can be told at a line. Restore is reached only when every line has passed.
Competition Parse(Lines& lines, CompetitionLines& where)
{
    if (lines.Next() != kHeading) {
        lines.Fail("this is not a competition file");
    }
    if (lines.Int(lines.Expect("version", 1)[0], 0, 1000000) != kVersion) {
        lines.Fail("a version this game does not know");
    }
    Competition::Parts parts;
    const std::string key = lines.Expect("format", 1)[0];
    const CompetitionFormat* format = FormatOfKey(key);
    if (format == nullptr) {
        lines.Fail("unknown format '" + key + "'");
    }
    parts.Setup.Format = format;
    parts.Setup.Sides = Teams(lines, "sides", 0);
    const FormatRules& rules = format->Rules();
    // The set drops repeats, so a smaller set than list means a side was named twice: 4 4 7 gives
    // two against three. It also serves below to test the players, tables and lots.
    const std::set<int> distinct(parts.Setup.Sides.begin(), parts.Setup.Sides.end());
    if (static_cast<int>(parts.Setup.Sides.size()) < rules.MinSides ||
        static_cast<int>(parts.Setup.Sides.size()) > rules.MaxSides ||
        distinct.size() != parts.Setup.Sides.size()) {
        lines.Fail("the sides do not make a " + std::string(rules.Name));
    }
    parts.Setup.Legs = lines.Int(lines.Expect("legs", 1)[0], 1, 2);
    parts.Setup.BestOf = lines.Int(lines.Expect("best-of", 1)[0], 3, 7);
    parts.Setup.PlayerSides = Teams(lines, "players", 0);
    if (parts.Setup.PlayerSides.size() > 2) {
        lines.Fail("more than two players");
    }
    for (const int side : parts.Setup.PlayerSides) {
        if (!distinct.contains(side)) {
            lines.Fail("a player's side that is not in the competition");
        }
    }
    const int tables = lines.Int(lines.Expect("tables", 1)[0], 0, kTeamCount);
    where.Tables = lines.Number();
    // Kept for ReadFixture, which limits a place in a group by the size of that group.
    std::vector<int> tableSizes;
    for (int t = 0; t < tables; ++t) {
        parts.Tables.push_back(Teams(lines, "table", 0));
        for (const int side : parts.Tables.back()) {
            if (!distinct.contains(side)) {
                lines.Fail("a side in a table that is not in the competition");
            }
        }
        tableSizes.push_back(static_cast<int>(parts.Tables.back().size()));
    }
    parts.Lots = Teams(lines, "lots", 0);
    // Together the two tests ask for each side exactly once. The sets alone would let 1 1 2 pass
    // for the sides 1 and 2.
    if (std::set<int>(parts.Lots.begin(), parts.Lots.end()) != distinct ||
        parts.Lots.size() != distinct.size()) {
        lines.Fail("the lots are not the competition's sides");
    }
    const std::vector<std::string> clock = lines.Expect("clock", 4);
    constexpr std::int64_t kLastMs = ScriptedClock::kMillisecondsPerDay - 1;
    parts.Clock.StartMs = static_cast<std::uint32_t>(lines.Whole(clock[0], 0, kLastMs));
    parts.Clock.Ms = static_cast<std::uint32_t>(lines.Whole(clock[1], 0, kLastMs));
    parts.Clock.Seed = static_cast<std::uint32_t>(lines.Whole(clock[2], 0, UINT32_MAX));
    parts.Clock.Jitter = lines.Unsigned(clock[3]);
    const int count = lines.Int(lines.Expect("fixtures", 1)[0], 1, 1000);
    where.Fixtures = lines.Number();
    // Each fixture's line is noted just before it is read. It cannot be worked out from the index,
    // since played fixtures take five lines and the others one.
    for (int i = 0; i < count; ++i) {
        where.Fixture.push_back(lines.Number() + 1);
        parts.Fixtures.push_back(ReadFixture(lines, i, tables, tableSizes));
    }
    if (lines.Next() != "end") {
        lines.Fail("\"end\" expected");
    }
    return Competition::Restore(std::move(parts));
}

}  // namespace

// The suffix goes after the whole name and does not replace an extension: "cup.txt" becomes
// "cup.txt.bak", in the same folder.
std::filesystem::path CompetitionBackupOf(const std::filesystem::path& file)
{
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
}

// Writes the lines Parse reads, in the same order and with the same number of words; the two must
// be changed together.
std::string CompetitionText(const Competition& competition)
{
    const Competition::Parts parts = competition.Save();
    LineWriter out;
    out.WriteLine(kHeading);
    out.WriteLine("version " + IntToText(kVersion));
    out.WriteLine("format " + std::string(parts.Setup.Format->Rules().Key));
    out.WriteLine("sides " + IntToText(static_cast<int>(parts.Setup.Sides.size())) +
                  Joined(parts.Setup.Sides));
    out.WriteLine("legs " + IntToText(parts.Setup.Legs));
    out.WriteLine("best-of " + IntToText(parts.Setup.BestOf));
    out.WriteLine("players " + IntToText(static_cast<int>(parts.Setup.PlayerSides.size())) +
                  Joined(parts.Setup.PlayerSides));
    out.WriteLine("tables " + IntToText(static_cast<int>(parts.Tables.size())));
    for (const std::vector<int>& table : parts.Tables) {
        out.WriteLine("table " + IntToText(static_cast<int>(table.size())) + Joined(table));
    }
    out.WriteLine("lots " + IntToText(static_cast<int>(parts.Lots.size())) + Joined(parts.Lots));
    out.WriteLine("clock " + IntToText(parts.Clock.StartMs) + " " + IntToText(parts.Clock.Ms) +
                  " " + IntToText(parts.Clock.Seed) + " " + std::to_string(parts.Clock.Jitter));
    out.WriteLine("fixtures " + IntToText(static_cast<int>(parts.Fixtures.size())));
    for (const Fixture& f : parts.Fixtures) {
        std::string line = "fixture " + IntToText(f.Round) + " " + IntToText(f.Table) + " " +
                           IntToText(f.KnockOut ? 1 : 0);
        for (const Entrant& e : f.From) {
            line += " " + IntToText(e.From) + " " + IntToText(e.A) + " " + IntToText(e.B);
        }
        // The stage goes last because it may contain spaces, and the reader takes all that is left
        // of the line as one text.
        line += Joined(f.Teams) + " " + IntToText(f.Venue) + " " + IntToText(f.Weather) + " " +
                IntToText(f.Season) + " " + IntToText(f.Status) + " " + f.Stage;
        out.WriteLine(line);
        // The reader learns from the status on the fixture line whether these four lines follow,
        // so they must be written for a played fixture and for no other.
        if (f.Status == Fixture::Played) {
            out.WriteLine("result " + IntToText(f.Result.FirstBat) + " " +
                          IntToText(f.Result.Winner));
            out.WriteLine(SideLine(f.Result.Sides[0]));
            out.WriteLine(SideLine(f.Result.Sides[1]));
            out.WriteLine("decider " + f.Result.Decider);
        }
    }
    out.WriteLine("end");
    return out.Bytes();
}

// One result as it is appended after the competition: four lines, then the history line, which
// must bring its own line end. The decider is left out, because the replay has RecordResult settle
// a tie again. For the same draws to come out, `clock` must be the clock as it stood before the
// result was recorded.
std::string JournalEntryText(int fixture, const CompetitionClock& clock,
                             const FixtureResult& result, const std::string& historyLine)
{
    LineWriter out;
    out.WriteLine("played " + IntToText(fixture) + " " + IntToText(clock.Ms) + " " +
                  IntToText(clock.Seed) + " " + std::to_string(clock.Jitter));
    out.WriteLine("result " + IntToText(result.FirstBat) + " " + IntToText(result.Winner));
    out.WriteLine(SideLine(result.Sides[0]));
    out.WriteLine(SideLine(result.Sides[1]));
    return out.Bytes() + historyLine;
}

// Adds to the end of the file without rewriting it, and takes no lock itself. It returns only once
// the entry has been flushed, and throws an Error otherwise.
void AppendCompetitionEntry(const std::filesystem::path& file, std::string_view entry,
                            ByteSink* sink)
{
    const auto fail = [&file](int error) {
        throw Error(FileErrorText("Cannot save the competition", file,
                                  Error(std::string(SystemErrorText(error)))));
    };
    // Without O_CREAT a missing file is an error, so an entry never starts a file that has no
    // competition in front of it.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        fail(errno);
    }
    // A sink, when given, writes in place of the loop below; emptying the entry makes the loop do
    // nothing.
    int error = sink != nullptr ? sink->Write(fd, entry) : 0;
    if (sink != nullptr) {
        entry = {};
    }
    // A write may take only part of the bytes, so the loop drops what was taken and goes on with
    // the rest. A call broken off by a signal is simply tried again.
    while (!entry.empty() && error == 0) {
        const ssize_t written = ::write(fd, entry.data(), entry.size());
        if (written < 0 && errno != EINTR) {
            error = errno;
        } else if (written > 0) {
            entry.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    if (error == 0 && ::fdatasync(fd) != 0) {
        error = errno;
    }
    // The file is closed after a failure too, so the descriptor is not leaked, and the first error
    // is the one kept. Hence `fail`, which throws, waits until after this.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        fail(error);
    }
}

namespace {

// The results appended, played over the competition, must leave one play could have reached, or
// the file written whole with them would be refused at its next load and the competition lost.
// A contradiction is told at the entry that played the fixture it is found in, or else (a
// fixture drawn from the results) at the last entry.
void CheckReplayed(const Competition& competition, const std::vector<int>& entryOf, int lastEntry)
{
    CompetitionLines where;
    where.Tables = lastEntry;
    where.Fixtures = lastEntry;
    for (const int line : entryOf) {
        where.Fixture.push_back(line > 0 ? line : lastEntry);
    }
    if (const std::optional<Contradiction> wrong = FindContradiction(competition, where)) {
        throw Damaged{"line " + IntToText(wrong->Line) + ": " + wrong->What};
    }
}

// The results appended after the competition, played over it in their order, from `at` to the
// first line that is neither an entry nor a history line owed (what follows belongs to the
// caller). An entry cut short is the last thing in the file, the end of an append a kill or a full
// disk stopped: it is passed over. Returns how many entries there were.
int ReplayJournal(const std::string& bytes, std::size_t& at, Competition& competition,
                  PendingHistory& pending, int firstLine)
{
    int entries = 0;
    std::vector<int> entryOf(competition.Fixtures().size(), 0);
    int lastEntry = 0;
    // `at` may equal the length of the text, where compare sees an empty piece and the loop ends;
    // beyond it compare would throw.
    while (bytes.compare(at, 7, "played ") == 0 || bytes.compare(at, 2, "TW") == 0) {
        const std::size_t lineEnd = bytes.find('\n', at);
        if (lineEnd == std::string::npos) {
            at = bytes.size();  // cut short by a kill: no line
            break;
        }
        if (bytes.compare(at, 2, "TW") == 0) {
            // Kept word for word with its line end, because CompetitionFileText writes it back
            // just as it stands.
            pending.push_back(bytes.substr(at, lineEnd + 1 - at));
            at = lineEnd + 1;
            ++firstLine;
            continue;
        }
        // Four lines make an entry; an entry cut short by a kill is no entry.
        std::size_t end = at;
        // Each turn steps past one line feed, so after four turns `end` is the start of the line
        // after the entry. A missing one leaves npos, and the entry counts as cut short.
        for (int line = 0; line < 4 && end != std::string::npos; ++line) {
            end = bytes.find('\n', end);
            end = end == std::string::npos ? end : end + 1;
        }
        if (end == std::string::npos) {
            at = bytes.size();
            break;
        }
        // The reader adds one before it hands out a line, so it starts one below the entry's first
        // line.
        Lines lines(bytes.substr(at, end - at), firstLine - 1);
        const std::vector<std::string> w = lines.Expect("played", 4);
        const int count = static_cast<int>(competition.Fixtures().size());
        const int fixture = lines.Int(w[0], 0, count - 1);
        constexpr std::int64_t kLastMs = ScriptedClock::kMillisecondsPerDay - 1;
        // Starts from the present clock because an entry carries no StartMs; the other three
        // values are replaced.
        CompetitionClock clock = competition.Clock();
        clock.Ms = static_cast<std::uint32_t>(lines.Whole(w[1], 0, kLastMs));
        clock.Seed = static_cast<std::uint32_t>(lines.Whole(w[2], 0, UINT32_MAX));
        clock.Jitter = lines.Unsigned(w[3]);
        const std::vector<std::string> r = lines.Expect("result", 2);
        FixtureResult result;
        result.FirstBat = lines.Int(r[0], 0, 1);
        // -1 is allowed even for a knock-out match, unlike in ReadFixture: the entry holds the tie
        // as played, and RecordResult decides it.
        result.Winner = lines.Int(r[1], -1, 1);
        result.Sides = {ReadSide(lines), ReadSide(lines)};
        // This also stops the same result from counting twice, since a played fixture is no longer
        // ready. The error is thrown directly because `lines` has moved on to the entry's last
        // line, and the first is the one to name.
        if (competition.Fixtures()[static_cast<std::size_t>(fixture)].Status != Fixture::Ready) {
            throw Damaged{"line " + IntToText(firstLine) +
                          ": a result for a fixture that is not ready to play"};
        }
        // The clock must be set before the result is recorded: the decider and the ties drawn next
        // take their draws from it.
        competition.Clock() = clock;
        competition.RecordResult(fixture, std::move(result));
        entryOf[static_cast<std::size_t>(fixture)] = firstLine;
        lastEntry = firstLine;
        firstLine += 4;
        ++entries;
        at = end;
    }
    // One check at the end covers all the entries. Without entries the competition is still the
    // one ParseCompetition has checked.
    if (entries > 0) {
        CheckReplayed(competition, entryOf, lastEntry);
    }
    return entries;
}

}  // namespace

// Reads the competition alone and stops at "end"; results appended after it are not played here.
// It throws an Error both for text that cannot be read and for a competition that contradicts
// itself.
Competition ParseCompetition(const std::string& bytes)
{
    Lines lines(bytes);
    CompetitionLines where;
    std::optional<Competition> competition;
    try {
        competition = Parse(lines, where);
    } catch (const Damaged& damaged) {
        throw Error(damaged.What);
    }
    // A file can be well formed and still not be a competition play could reach.
    if (const std::optional<Contradiction> wrong = FindContradiction(*competition, where)) {
        throw Error("line " + IntToText(wrong->Line) + ": " + wrong->What);
    }
    return std::move(*competition);
}

// History lines come before the kept match, because ReplayJournal stops at the first line that is
// neither an entry nor a history line. A null `kept` writes no match.
std::string CompetitionFileText(const Competition& competition, const MatchCheckpoint* kept,
                                const PendingHistory& pending)
{
    std::string bytes = CompetitionText(competition);
    for (const std::string& line : pending) {
        bytes += line;
    }
    if (kept != nullptr) {
        bytes += KeptMatchText(*kept);
    }
    return bytes;
}

// The caller must hold the file's lock, or another save's temporary file could be removed while it
// is being written.
void WriteCompetitionUnlocked(const std::filesystem::path& file, std::string_view bytes)
{
    // Under the lock no other save is under way: a temporary file is a killed save's leftover.
    RemoveStrayTemporaries(file);
    WriteFileAtomically(file, bytes);
}

// Holds the lock until the file is written. Code that already has it calls
// WriteCompetitionUnlocked instead.
void SaveCompetition(const std::filesystem::path& file, const Competition& competition,
                     const MatchCheckpoint* kept, const PendingHistory& pending)
{
    const FileLock lock(LockFileOf(file));
    WriteCompetitionUnlocked(file, CompetitionFileText(competition, kept, pending));
}

namespace {

// A thousand fixtures of five lines, the groups and the kept match's couple of hundred lines,
// with room to spare: a competition never comes near it.
constexpr std::size_t kMostCompetitionBytes = BytesForLines(6000);

// The fixture a kept match names, as this competition has it: one of its fixtures, ready to be
// played.
ExpectedFixture ExpectedIn(const Competition& competition, const MatchCheckpoint& kept)
{
    // The pointer returned leads into the competition's own list, so it is good only while that
    // list stands. It is null, with the reason in words, when the number is too high or the
    // fixture is not ready.
    const std::vector<Fixture>& fixtures = competition.Fixtures();
    if (kept.Fixture >= static_cast<int>(fixtures.size())) {
        return {nullptr, "the match kept is not one of the competition's fixtures", {}};
    }
    const Fixture& f = fixtures[static_cast<std::size_t>(kept.Fixture)];
    std::string notIt = "the match kept is not the fixture " + f.Stage + " still to be played";
    return {f.Status == Fixture::Ready ? &f : nullptr, notIt, notIt};
}

}  // namespace

// A missing file is no error and gives nothing, while one that cannot be read throws. The lock is
// left to the caller.
std::optional<std::string> ReadCompetitionBytes(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    try {
        return ReadFileBytes(file, kMostCompetitionBytes);
    } catch (const Error& e) {
        throw Error(FileErrorText("Cannot read the competition", file, e));
    }
}

CompetitionOnDisk LoadCompetitionFile(const std::filesystem::path& file)
{
    // Held through the parsing as well as the reading, because CompetitionFromBytes may move the
    // file aside or write it again.
    const FileLock lock(LockFileOf(file));
    std::optional<std::string> bytes = ReadCompetitionBytes(file);
    return bytes ? CompetitionFromBytes(file, std::move(*bytes)) : CompetitionOnDisk{};
}

namespace {

// A damaged competition goes to the backup beside it, and the Error says so.
[[noreturn]] void MoveAside(const std::filesystem::path& file, const Error& damaged)
{
    MoveDamagedAside(file, "competition file", damaged.Message(),
                     " and a new competition can be started");
}

}  // namespace

// Must be called with the lock held, since it may rewrite the file without taking the lock itself.
CompetitionOnDisk CompetitionFromBytes(const std::filesystem::path& file, std::string bytes)
{
    CompetitionOnDisk disk;
    // The competition ends at its first "end" line; whatever follows is the match kept.
    constexpr std::string_view kEnd = "\r\nend\r\n";
    // The line ends on both sides make only a whole line "end" match, not a stage or decider that
    // finishes with those letters. If there is none, the parser gets the whole text.
    const std::size_t end = bytes.find(kEnd);
    const std::size_t split = end == std::string::npos ? bytes.size() : end + kEnd.size();
    try {
        if (bytes.size() >= kMostCompetitionBytes) {
            throw Error("the file is longer than any competition");
        }
        // MoveAside does not return, so past this block `disk.Held` has a value and can be used
        // without a test.
        disk.Held = ParseCompetition(bytes.substr(0, split));
    } catch (const Error& damaged) {
        MoveAside(file, damaged);
    }
    // The history lines owed and the results appended since follow it; a line cut short is no
    // line.
    std::size_t at = split;
    try {
        // Counted by their CRs, as the reader that numbered the competition's own lines counts
        // them (and the kept match's): a line a hand edit left without its LF is a line still.
        const auto firstLine = static_cast<int>(
            std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(split), '\r'));
        disk.Journalled = ReplayJournal(bytes, at, *disk.Held, disk.Pending, firstLine + 1);
    } catch (const Damaged& damaged) {
        MoveAside(file, Error(damaged.What));
    } catch (const Error& damaged) {
        MoveAside(file, damaged);
    }
    const KeptBlock block = KeptBlockAt(bytes, at);
    if (block.Empty()) {
        return disk;
    }
    const KeptMatchFile kept{file, CompetitionBackupOf(file), "competition file"};
    // The first function sets `disk.Kept` only once the match has proved fit to go on. The test
    // comes after the replay for a reason: an appended result may have played the very fixture the
    // match belongs to, which is then no longer ready.
    disk.KeptDamage = ReadKeptOrLetGo(
        kept, bytes,
        [&block, &disk] {
            MatchCheckpoint checkpoint = ReadKeptCheckpoint(block);
            if (const std::optional<std::string> why =
                    NotResumable(checkpoint, ExpectedIn(*disk.Held, checkpoint))) {
                throw Error(*why);
            }
            disk.Kept = std::move(checkpoint);
        },
        [&file, &disk] {
            // The competition itself is whole: it goes on, with the fixture still to be played.
            WriteCompetitionUnlocked(file, CompetitionFileText(*disk.Held, nullptr, disk.Pending));
            // The file just written holds those results in its own fixtures, so no entries stand
            // after the competition any more.
            disk.Journalled = 0;
        });
    return disk;
}

// Gives the competition with its appended results played, and drops the kept match, the pending
// history lines and any word of damage. The file may still be moved aside or rewritten on the way.
std::optional<Competition> LoadCompetition(const std::filesystem::path& file)
{
    return LoadCompetitionFile(file).Held;
}

// Moves the file and does not copy it, so afterwards nothing is left in its place. With no file
// there is nothing to keep, and that is no error.
void KeepCompetitionAsBackup(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    // Has to come first, as a rename on POSIX silently replaces a file that already has the
    // backup's name.
    MakeRoomForBackup(file);
    std::filesystem::rename(file, CompetitionBackupOf(file), error);
    if (error) {
        throw Error("The competition file " + file.string() + " could not be kept as " +
                    CompetitionBackupOf(file).string());
    }
}

}  // namespace tidewick
