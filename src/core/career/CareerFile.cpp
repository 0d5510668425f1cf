/*
 * Turns a career in play and its finished seasons into keyword-per-line text and back, and keeps
 * that text in the career's folder. Writing and reading mirror each other line for line:
 * CareerText with ReadCareer, SeasonText with ReadSeason, so a change to one side needs the same
 * change to the other. Reading goes through Lines, which counts lines as it hands them out so that
 * an Error can name the place. The public functions put disk work around this: they make the
 * folder, take the lock of the career file, then write. Their order of writes leaves a readable
 * career behind if a save is cut short.
 */
#include "core/career/CareerFile.h"

#include <charconv>
#include <system_error>
#include <utility>

#include "core/career/Calendar.h"
#include "core/common/Backups.h"
#include "core/common/Error.h"
#include "core/common/FileLock.h"
#include "core/common/NumberText.h"
#include "core/common/TextFile.h"
#include "core/competition/CompetitionFile.h"
#include "core/competition/KeptMatch.h"
#include "core/people/CareerPeople.h"
#include "core/setup/SquadFile.h"

namespace tidewick {

namespace {

constexpr std::string_view kCareerHeading = "Tidewick 2002 career";
// A heading of its own keeps a season file from being read as a career file, and the other way
// round: Heading compares the whole line.
constexpr std::string_view kSeasonHeading = "Tidewick 2002 career season";
// Shared by both kinds of file. Heading accepts this number and no other, so raising it makes
// files already written unreadable unless the readers learn the older layout too.
constexpr int kVersion = 1;
// A season's forty series and its World Cup, some 200 fixtures of five lines, and a kept match's
// couple of hundred lines, with room to spare.
constexpr std::size_t kMostCareerBytes = BytesForLines(12000);
// A season's page in the almanack: its forty series, the rankings, the debuts and retirements of
// twenty sides and the leaders, with room to spare.
constexpr int kMostAlmanackLines = 1000;
// The 200 is for what stands around the almanack page: forty series lines and nine single lines
// such as the heading, the year and the ratings, 49 in all.
constexpr std::size_t kMostSeasonBytes = BytesForLines(200 + kMostAlmanackLines);
// Clock readings count from 0, so the highest one allowed is one less than the day's length.
constexpr std::int64_t kLastMs = ScriptedClock::kMillisecondsPerDay - 1;

// Puts a space before each value, not between them, so the result can follow a count directly:
// "players 2" and {3, 7} give "players 2 3 7", and an empty list adds nothing.
std::string Joined(const std::vector<int>& values)
{
    std::string text;
    for (const int value : values) {
        text += " " + IntToText(value);
    }
    return text;
}

// The count goes before the ratings because ReadRatings expects kTeamCount + 1 values and checks
// the first.
std::string RatingsLine(std::string_view key, const Ratings& ratings)
{
    return std::string(key) + " " + IntToText(kTeamCount) +
           Joined(std::vector<int>(ratings.begin(), ratings.end()));
}

// Four values in the order ReadClock takes them. Jitter is a 64-bit number, so it goes through
// std::to_string and comes back through Unsigned, not through the ranged readers.
std::string ClockText(const CompetitionClock& clock)
{
    return IntToText(clock.StartMs) + " " + IntToText(clock.Ms) + " " + IntToText(clock.Seed) +
           " " + std::to_string(clock.Jitter);
}

// The file's lines, one keyword line at a time.
class Lines {
public:
    // `before` is the number of the file's lines that come before these, for the errors.
    explicit Lines(const std::string& bytes, int before = 0)
        : reader_(bytes), before_(before), number_(before)
    {
    }

    // The number in the whole file of the line read last, or of the line before the first one when
    // nothing has been read yet.
    int Number() const { return number_; }
    bool AtEnd() const { return reader_.AtEnd(); }
    std::size_t Position() const { return reader_.Position(); }

    std::string Next()
    {
        // Checked before the count goes up, so a file that stops early is reported at its last
        // line. Every loop that reads until some closing line relies on this Error to stop.
        if (reader_.AtEnd()) {
            Fail("the file ends too soon");
        }
        // Counted before the line is read, so whatever goes wrong with it, here or in the caller,
        // is reported under its own number.
        ++number_;
        return ReadBoundedLine(reader_);
    }

    // The words after `keyword`, exactly `count` of them.
    std::vector<std::string> Expect(std::string_view keyword, std::size_t count)
    {
        std::vector<std::string> words = Words(Next());
        if (words.front() != keyword) {
            Fail("\"" + std::string(keyword) + "\" expected");
        }
        // With the keyword gone, index 0 is the first value, and `count` is compared with the
        // values alone.
        words.erase(words.begin());
        if (words.size() != count) {
            Fail("\"" + std::string(keyword) + "\" wants " + IntToText(static_cast<int>(count)) +
                 " values");
        }
        return words;
    }

    // The text after "keyword ".
    std::string Rest(std::string_view keyword)
    {
        // Unlike Expect, this does not split the line into words, so a value with spaces in it,
        // such as a career's name, comes back as it was written.
        const std::string line = Next();
        const std::string lead = std::string(keyword) + " ";
        if (line.compare(0, lead.size(), lead) != 0) {
            Fail("\"" + std::string(keyword) + "\" expected");
        }
        return line.substr(lead.size());
    }

    // Names the line read last, so a check has to be made before the next line is read if its
    // message is to point at the right place.
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Error("line " + IntToText(number_) + ": " + what);
    }

    std::int64_t Whole(const std::string& word, std::int64_t low, std::int64_t high) const
    {
        std::int64_t value = 0;
        // from_chars skips no spaces and takes no plus sign, and it reports a number too big for
        // 64 bits as an error. It stops quietly at the first character that does not fit, so the
        // test of `end` is what refuses "12x".
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < low ||
            value > high) {
            Fail("'" + Excerpt(word) + "' is not a number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        }
        return value;
    }
    int Int(const std::string& word, int low, int high) const
    {
        // Both limits are ints, so a value that passed Whole fits in one.
        return static_cast<int>(Whole(word, low, high));
    }
    // Takes the full unsigned 64-bit range, which Whole cannot hold. A minus sign is refused, as
    // from_chars knows none for unsigned types.
    std::uint64_t Unsigned(const std::string& word) const
    {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size()) {
            Fail("'" + Excerpt(word) + "' is not a number");
        }
        return value;
    }

    void Heading(std::string_view heading, std::string_view what)
    {
        if (Next() != heading) {
            Fail("this is not " + std::string(what));
        }
        // The wide range separates two failures: "version 2" is a good number and gets the message
        // about an unknown version, while "version x" is reported as not a number.
        if (Int(Expect("version", 1)[0], 0, 1000000) != kVersion) {
            Fail("a version this game does not know");
        }
    }

    Ratings ReadRatings(std::string_view key, int low, int high)
    {
        const std::vector<std::string> words = Expect(key, kTeamCount + 1);
        if (Int(words[0], kTeamCount, kTeamCount) != kTeamCount) {
            Fail("twenty ratings expected");
        }
        Ratings ratings{};
        for (std::size_t i = 0; i < ratings.size(); ++i) {
            ratings[i] = Int(words[i + 1], low, high);
        }
        return ratings;
    }

    CompetitionClock ReadClock(std::string_view key)
    {
        // The first three values are checked against ranges that fit in 32 bits, so the casts
        // below lose nothing.
        const std::vector<std::string> w = Expect(key, 4);
        CompetitionClock clock;
        clock.StartMs = static_cast<std::uint32_t>(Whole(w[0], 0, kLastMs));
        clock.Ms = static_cast<std::uint32_t>(Whole(w[1], 0, kLastMs));
        clock.Seed = static_cast<std::uint32_t>(Whole(w[2], 0, UINT32_MAX));
        clock.Jitter = Unsigned(w[3]);
        return clock;
    }

    // One competition's own text, up to its "end" line, read by the competition's reader.
    Competition ReadCompetition()
    {
        // number_ is the line read last, so the competition starts one further on. It is noted now
        // because the loop moves number_ to the end of the block.
        const int first = number_ + 1;
        LineWriter block;
        for (std::string line = Next();; line = Next()) {
            block.WriteLine(line);
            // The "end" line is copied into the block before the loop stops, so the competition's
            // reader gets its text complete. A competition must not write a line that is just
            // "end" anywhere earlier, or the block would be cut there.
            if (line == "end") {
                break;
            }
        }
        try {
            return ParseCompetition(block.Bytes());
        } catch (const Error& e) {
            // The competition's reader sees the block alone and knows nothing of its place in the
            // file, so the line where the block starts is put in front of its message.
            throw Error("line " + IntToText(first) + ": in the competition that starts there, " +
                        e.Message());
        }
    }

    // The career's players, read by their own reader on the same lines.
    CareerPeople ReadPeopleHere(const std::vector<int>& pickable)
    {
        // ReadPeople takes its lines straight from reader_, past Next, so number_ falls behind and
        // is set again from the reader's own count. Without that, later errors would name lines
        // too early in the file.
        CareerPeople people = ReadPeople(reader_, pickable);
        number_ = before_ + reader_.LinesRead();
        return people;
    }

private:
    LineReader reader_;
    int before_ = 0;
    int number_ = 0;
};

constexpr int kLowestRating = -1000000;
constexpr int kHighestRating = 1000000;

// Works the season's calendar out again and holds the events read against it, so a file whose
// series are missing, reordered or given to other sides is refused before a career is built from
// it.
void CheckEvents(Lines& lines, const CareerSeasons::Parts& parts)
{
    // The difference is 0 in the career's first season. ReadCareer has made sure that Year is not
    // before FirstYear, so it is never negative.
    const std::vector<SeriesSlot> slots = SeasonSeries(parts.Year - parts.Setup.FirstYear);
    // Four rounds of ten pairings make 40 series; a World Cup year such as 2003 has 41 events.
    const std::size_t expected = slots.size() + (parts.HasWorldCup ? 1 : 0);
    // The number of events is settled here, which is what lets the loop below index parts.Events
    // by the calendar's slots.
    if (parts.Events.size() != expected || parts.HasWorldCup != IsWorldCupYear(parts.Year)) {
        lines.Fail("the season's events are not the calendar's");
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const CompetitionSetup& setup = parts.Events[i].Setup();
        // Formats are compared by address, so this rests on SeriesFormat() handing out the same
        // object each time. The sides are compared in order: the right pair with host and visitor
        // exchanged is refused.
        if (setup.Format != &SeriesFormat() || setup.BestOf != slots[i].BestOf ||
            setup.Sides != std::vector<int>{slots[i].Host, slots[i].Visitor}) {
            lines.Fail("series " + IntToText(static_cast<int>(i) + 1) + " is not the calendar's");
        }
    }
    if (parts.HasWorldCup && parts.Events.back().Setup().Format != &WorldCupFormat()) {
        lines.Fail("the season's last event is not its World Cup");
    }
}

CareerSeasons ReadCareer(Lines& lines)
{
    // Reads the lines in the order CareerText writes them. Some steps lean on earlier ones: the
    // year's lower limit is the first year, and the people need the players' sides.
    lines.Heading(kCareerHeading, "a career file");
    CareerSeasons::Parts parts;
    parts.Setup.Name = lines.Rest("name");
    if (!IsCareerName(parts.Setup.Name)) {
        lines.Fail("'" + Excerpt(parts.Setup.Name) + "' is not a career's name");
    }
    std::vector<std::string> players = Words(lines.Rest("players"));
    // The count may be 0, a career without players, and the line is then just "players 0". Rest
    // and Words are used because the number of values is not known until the first is read.
    const int count = lines.Int(players[0], 0, 2);
    if (static_cast<int>(players.size()) != count + 1) {
        lines.Fail("\"players\" does not have " + IntToText(count) + " sides");
    }
    for (int i = 1; i <= count; ++i) {
        parts.Setup.PlayerSides.push_back(
            lines.Int(players[static_cast<std::size_t>(i)], 0, kTeamCount - 1));
    }
    if (count == 2 && parts.Setup.PlayerSides[0] == parts.Setup.PlayerSides[1]) {
        lines.Fail("two players with one side");
    }
    parts.Setup.FirstYear =
        lines.Int(lines.Expect("first-year", 1)[0], kFirstCareerYear, kLastCareerYear);
    parts.Year = lines.Int(lines.Expect("year", 1)[0], parts.Setup.FirstYear, kLastCareerYear);
    parts.Clock = lines.ReadClock("clock");
    parts.Current = lines.ReadRatings("ratings", kLowestRating, kHighestRating);
    parts.LastSeason = lines.ReadRatings("last-season", kLowestRating, kHighestRating);
    const std::vector<std::string> events = lines.Expect("events", 2);
    // A loose limit that keeps a damaged count from running the loop too long; CheckEvents settles
    // the exact number.
    const int eventCount = lines.Int(events[0], 1, 100);
    parts.HasWorldCup = lines.Int(events[1], 0, 1) == 1;
    for (int i = 0; i < eventCount; ++i) {
        parts.Events.push_back(lines.ReadCompetition());
    }
    CheckEvents(lines, parts);
    std::string line = lines.Next();
    // The people are optional: CareerText leaves them out when the career has no pools, and then
    // this line is already "end-career".
    if (line == kPeopleHeading) {
        parts.People = lines.ReadPeopleHere(parts.Setup.PlayerSides);
        line = lines.Next();
    }
    if (line != "end-career") {
        lines.Fail("\"end-career\" expected");
    }
    return CareerSeasons::Restore(std::move(parts));
}

// The five values of one series, in the order ReadSeason takes them apart.
void WriteSeries(LineWriter& out, const SeriesOutcome& s)
{
    out.WriteLine("series " + IntToText(s.Host) + " " + IntToText(s.Visitor) + " " +
                  IntToText(s.BestOf) + " " + IntToText(s.Halves[0]) + " " +
                  IntToText(s.Halves[1]));
}

SeasonSummary ReadSeason(Lines& lines)
{
    lines.Heading(kSeasonHeading, "a career's season file");
    SeasonSummary season;
    season.Year = lines.Int(lines.Expect("year", 1)[0], kFirstCareerYear, kLastCareerYear);
    season.Matches = lines.Int(lines.Expect("matches", 1)[0], 0, 100000);
    const int count = lines.Int(lines.Expect("series-count", 1)[0], 0, 1000);
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> w = lines.Expect("series", 5);
        SeriesOutcome s;
        s.Host = lines.Int(w[0], 0, kTeamCount - 1);
        s.Visitor = lines.Int(w[1], 0, kTeamCount - 1);
        s.BestOf = lines.Int(w[2], 3, 7);
        // A side's halves can reach twice the series' length, 10 in a best of five, so BestOf has
        // to be read first.
        s.Halves = {lines.Int(w[3], 0, 2 * s.BestOf), lines.Int(w[4], 0, 2 * s.BestOf)};
        season.Series.push_back(s);
    }
    // -1 stands for a season without a World Cup champion, and WorldCupChampion then stays empty;
    // side 0 is a real side.
    const int champion = lines.Int(lines.Expect("world-cup", 1)[0], -1, kTeamCount - 1);
    if (champion >= 0) {
        season.WorldCupChampion = champion;
    }
    season.Final = lines.ReadRatings("ratings", kLowestRating, kHighestRating);
    std::string line = lines.Next();
    if (line.starts_with("almanack ")) {
        // "almanack " is nine characters long, so the count starts at index 9. Because the page's
        // lines are counted, they may hold any text, even a line that reads "end".
        const int pageLines = lines.Int(line.substr(9), 1, kMostAlmanackLines);
        for (int i = 0; i < pageLines; ++i) {
            season.Almanack.push_back(lines.Next());
        }
        line = lines.Next();
    }
    if (line != "end") {
        lines.Fail("\"end\" expected");
    }
    return season;
}

// The fixture a kept match names, as the career has it: the career's next fixture, in the event
// the match was kept for.
ExpectedFixture ExpectedIn(const CareerSeasons& career, const KeptCareerMatch& kept)
{
    const std::optional<SeasonFixtureRef> next = career.NextFixture();
    // Both the event and the fixture have to match. A kept match for a fixture already played, or
    // for one further on, gets a null fixture and the reason instead.
    if (!next || *next != SeasonFixtureRef{kept.Event, kept.Checkpoint.Fixture}) {
        return {nullptr, "the match kept is not the career's next fixture", {}};
    }
    // The result points into `career`, so it must not outlive it or be used after the career has
    // changed.
    return {&career.FixtureAt(*next), {}, "the match kept is not " + career.Heading(*next)};
}

// The career's own line ("kept", the event, the career's clock as the match left it), then the
// checkpoint.
std::string KeptLine(const KeptCareerMatch& kept)
{
    // The event and the clock values belong to the career and not to the checkpoint, so they go on
    // a line of their own that ReadKept takes off first.
    return "kept " + IntToText(kept.Event) + " " + IntToText(kept.Ms) + " " +
           std::to_string(kept.Jitter);
}

KeptCareerMatch ReadKept(const KeptBlock& block)
{
    // The block is a piece of the career file. Starting the count one line before it makes errors
    // give line numbers of the whole file.
    Lines lines(block.Bytes, block.FirstLine - 1);
    const std::vector<std::string> w = lines.Expect("kept", 3);
    KeptCareerMatch kept;
    kept.Event = lines.Int(w[0], 0, 100);
    kept.Ms = static_cast<std::uint32_t>(lines.Whole(w[1], 0, kLastMs));
    kept.Jitter = lines.Unsigned(w[2]);
    // The checkpoint is read from where the "kept" line ended, so that line has to be taken first.
    kept.Checkpoint = ReadKeptCheckpoint(block, lines.Position(), 1);
    return kept;
}

// The lock is held: a temporary left beside the file is a killed save's, never one under way.
// A failure names the file it was writing, so the player knows which one to mend.
void WriteUnderLock(const std::filesystem::path& file, const std::string& bytes, ByteSink* sink)
{
    try {
        RemoveStrayTemporaries(file);
        WriteFileAtomically(file, bytes, sink);
    } catch (const Error& error) {
        throw Error(FileErrorText("Cannot save the career", file, error));
    }
}

void MakeFolder(const std::filesystem::path& careerFolder)
{
    std::error_code error;
    // Also makes missing parents, such as the careers folder on the first save. A folder that is
    // there already is no error, so each save can call this.
    std::filesystem::create_directories(careerFolder, error);
    if (error) {
        throw Error("The career folder " + careerFolder.string() + " could not be made");
    }
}

// The text of a career's picks that could not be read, for the player.
std::string PickDamageText(const std::filesystem::path& file,
                           const std::vector<std::string>& damage)
{
    std::string text = "The career file " + file.string() + " holds a pick that cannot be read (";
    for (std::size_t i = 0; i < damage.size(); ++i) {
        text += (i > 0 ? "; " : "") + damage[i];
    }
    return text + ")";
}

// The career and whatever follows it (a kept match, read on its own) written back without the
// picks that could not be read, once the file as it was is kept.
void KeepWithoutDamagedPicks(const std::filesystem::path& careerFolder, CareerOnDisk& disk,
                             const std::string& bytes, std::size_t split)
{
    // Takes the list out of the career and leaves it empty, so the damage is reported once and not
    // carried along with the career in play. Held must be set.
    std::vector<std::string> damage = std::exchange(disk.Held->People().PickDamage, {});
    if (damage.empty()) {
        return;
    }
    const std::filesystem::path file = CareerFileIn(careerFolder);
    const std::string what = PickDamageText(file, damage);
    try {
        // The backup comes before the rewrite because the text of the unreadable pick exists in
        // this file alone. If no copy can be made, the file is not touched.
        KeepBackup(file, bytes);
    } catch (const Error&) {
        disk.PickDamage = what + "; it could not be copied to " + CareerBackupOf(file).string() +
                          ", so the file is left as it is and the computer picks instead";
        return;
    }
    try {
        const FileLock lock(LockFileOf(file));
        // What follows the career, a kept match if there is one, is copied byte for byte from
        // `split` on. Its own damage, if any, is dealt with later by LoadCareer.
        WriteUnderLock(file, CareerText(*disk.Held) + bytes.substr(split), nullptr);
    } catch (const Error& e) {
        // The career is whole without the pick: it goes on, and the next save tries again.
        disk.PickDamage = what + "; the file is kept as " + CareerBackupOf(file).string() +
                          " but could not be written again (" + e.Message() +
                          "), and the computer picks instead until you pick again";
        return;
    }
    disk.PickDamage = what + "; the file is kept as " + CareerBackupOf(file).string() +
                      " and the computer picks instead until you pick again";
}

}  // namespace

std::filesystem::path CareersFolderIn(const std::filesystem::path& dataDir)
{
    return dataDir / kCareersFolderName;
}

std::filesystem::path CareerFolderOf(const std::filesystem::path& dataDir, const std::string& name)
{
    // The name becomes a folder name as it is, so a name from outside has to pass IsCareerName
    // first, as DeleteCareer makes sure.
    return CareersFolderIn(dataDir) / name;
}

std::filesystem::path CareerFileIn(const std::filesystem::path& careerFolder)
{
    return careerFolder / kCareerFileName;
}

std::filesystem::path SeasonFileIn(const std::filesystem::path& careerFolder, int year)
{
    return careerFolder / ("season-" + IntToText(year) + ".txt");
}

std::filesystem::path CareerBackupOf(const std::filesystem::path& file)
{
    std::filesystem::path backup = file;
    // Appends to the whole name and keeps the extension: "career.txt" gives "career.txt.bak", and
    // "season-2002.txt" gives "season-2002.txt.bak".
    backup += ".bak";
    return backup;
}

std::string CareerText(const CareerSeasons& career, const KeptCareerMatch* kept)
{
    // Writes from one snapshot of the career, in the order ReadCareer expects.
    const CareerSeasons::Parts parts = career.Save();
    LineWriter out;
    out.WriteLine(kCareerHeading);
    out.WriteLine("version " + IntToText(kVersion));
    out.WriteLine("name " + parts.Setup.Name);
    out.WriteLine("players " + IntToText(static_cast<int>(parts.Setup.PlayerSides.size())) +
                  Joined(parts.Setup.PlayerSides));
    out.WriteLine("first-year " + IntToText(parts.Setup.FirstYear));
    out.WriteLine("year " + IntToText(parts.Year));
    out.WriteLine("clock " + ClockText(parts.Clock));
    out.WriteLine(RatingsLine("ratings", parts.Current));
    out.WriteLine(RatingsLine("last-season", parts.LastSeason));
    out.WriteLine("events " + IntToText(static_cast<int>(parts.Events.size())) + " " +
                  IntToText(parts.HasWorldCup ? 1 : 0));
    for (const Competition& event : parts.Events) {
        out.Write(CompetitionText(event));
    }
    if (parts.People.Pools) {
        WritePeople(out, parts.People);
    }
    out.WriteLine("end-career");
    // The kept match goes after "end-career", outside the career's own text. LoadCareer splits the
    // bytes there, so a damaged match does not make the career unreadable.
    if (kept != nullptr) {
        out.Write(KeptMatchText(kept->Checkpoint, KeptLine(*kept)));
    }
    return out.Bytes();
}

std::string SeasonText(const SeasonSummary& season)
{
    LineWriter out;
    out.WriteLine(kSeasonHeading);
    out.WriteLine("version " + IntToText(kVersion));
    out.WriteLine("year " + IntToText(season.Year));
    out.WriteLine("matches " + IntToText(season.Matches));
    out.WriteLine("series-count " + IntToText(static_cast<int>(season.Series.size())));
    for (const SeriesOutcome& s : season.Series) {
        WriteSeries(out, s);
    }
    out.WriteLine("world-cup " + IntToText(season.WorldCupChampion.value_or(-1)));
    out.WriteLine(RatingsLine("ratings", season.Final));
    // An empty page gets no "almanack" line at all, since ReadSeason wants a count of at least 1.
    if (!season.Almanack.empty()) {
        out.WriteLine("almanack " + IntToText(static_cast<int>(season.Almanack.size())));
        for (const std::string& line : season.Almanack) {
            out.WriteLine(line);
        }
    }
    out.WriteLine("end");
    return out.Bytes();
}

CareerSeasons ParseCareer(const std::string& bytes)
{
    // Reading stops at "end-career" and text after it is not looked at; LoadCareer passes only the
    // bytes up to there and treats the rest as a kept match.
    Lines lines(bytes);
    return ReadCareer(lines);
}

SeasonSummary ParseSeason(const std::string& bytes)
{
    Lines lines(bytes);
    SeasonSummary season = ReadSeason(lines);
    // Nothing may follow a season's "end", unlike a career's text, which can have a kept match
    // behind it.
    if (!lines.AtEnd()) {
        lines.Fail("more follows the season's \"end\"");
    }
    return season;
}

void SaveCareer(const std::filesystem::path& careerFolder, const CareerSeasons& career,
                const KeptCareerMatch* kept, ByteSink* sink)
{
    // Comes before the lock, so that the folder is there when the file is locked and written.
    MakeFolder(careerFolder);
    const FileLock lock(LockFileOf(CareerFileIn(careerFolder)));
    WriteUnderLock(CareerFileIn(careerFolder), CareerText(career, kept), sink);
}

SeasonSummary CloseSeason(const std::filesystem::path& careerFolder, CareerSeasons& career,
                          ByteSink* sink)
{
    MakeFolder(careerFolder);
    // The season is finished on a copy. If a write below throws, the caller's career is still in
    // the unfinished season and CloseSeason can be called again.
    CareerSeasons next = career;
    SeasonSummary season = next.FinishSeason();
    {
        // One lock, that of the career file, covers all the writes, the season file's too, so
        // another save of this career cannot come between them.
        const FileLock lock(LockFileOf(CareerFileIn(careerFolder)));
        // The season file has to come before the career file. In the other order, a stop between
        // the two would leave a career already in 2003 with no record of 2002.
        WriteUnderLock(SeasonFileIn(careerFolder, season.Year), SeasonText(season), sink);
        if (next.People().Pools) {
            AppendNames(careerFolder, next.Year(), DebutNames(next.People()));
        }
        // This write is the step that moves the career on; until it is done, the file on disk
        // still holds the finished season in play.
        WriteUnderLock(CareerFileIn(careerFolder), CareerText(next), sink);
    }
    // Reached only when each write has succeeded, so the career in memory and the one on disk move
    // on together.
    career = std::move(next);
    return season;
}

CareerOnDisk LoadCareer(const std::filesystem::path& careerFolder)
{
    CareerOnDisk disk;
    const std::filesystem::path file = CareerFileIn(careerFolder);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return disk;
    }
    std::string bytes;
    try {
        bytes = ReadFileBytes(file, kMostCareerBytes);
    } catch (const Error& e) {
        throw Error(FileErrorText("Cannot read the career", file, e));
    }
    // The line ends on both sides make this match a whole line, not a part of one. The first match
    // counts, and `split` is the byte just after it.
    constexpr std::string_view kEnd = "\r\nend-career\r\n";
    const std::size_t end = bytes.find(kEnd);
    const std::size_t split = end == std::string::npos ? bytes.size() : end + kEnd.size();
    try {
        // Checked inside the try, so a file that is too long is treated as a damaged one and not
        // parsed.
        if (bytes.size() >= kMostCareerBytes) {
            throw Error("the file is longer than any career's season");
        }
        disk.Held = ParseCareer(bytes.substr(0, split));
        // The names live in a file of their own and are added after parsing; a career without
        // pools has none to read.
        if (const std::optional<NationPools>& pools = disk.Held->People().Pools) {
            disk.Held->People().Names = ReadNames(careerFolder, disk.Held->Year(), *pools);
        }
    } catch (const Error& damaged) {
        // The code below uses disk.Held without a check, so it counts on this call ending in an
        // Error, as the header says it does.
        MoveDamagedAside(file, "career file", damaged.Message());  // an older one is kept too
    }
    KeepWithoutDamagedPicks(careerFolder, disk, bytes, split);
    // Nothing after the career means that no match was kept.
    if (split == bytes.size()) {
        return disk;
    }
    const KeptMatchFile keptIn{file, CareerBackupOf(file), "career file"};
    // The first function reads and checks the kept match and throws if it cannot be resumed; the
    // second saves the career without one, because SaveCareer's `kept` is null by default.
    disk.KeptDamage = ReadKeptOrLetGo(
        keptIn, bytes,
        [&bytes, split, &disk] {
            KeptCareerMatch kept = ReadKept(KeptBlockAt(bytes, split));
            if (const std::optional<std::string> why =
                    NotResumable(kept.Checkpoint, ExpectedIn(*disk.Held, kept))) {
                throw Error(*why);
            }
            // Set last, after the match has been held against the career's next fixture, so a
            // refused match leaves Kept empty.
            disk.Kept = std::move(kept);
        },
        [&careerFolder, &disk] { SaveCareer(careerFolder, *disk.Held); });
    return disk;
}

SeasonsOnDisk LoadSeasons(const std::filesystem::path& careerFolder, const CareerSeasons& career)
{
    SeasonsOnDisk disk;
    // The year in play has no season file yet, so it is left out: a career begun in 2002 and now
    // in 2005 reads 2002, 2003 and 2004.
    for (int year = career.Setup().FirstYear; year < career.Year(); ++year) {
        const std::filesystem::path file = SeasonFileIn(careerFolder, year);
        try {
            SeasonSummary season = ParseSeason(ReadFileBytes(file, kMostSeasonBytes));
            // A season file copied or renamed by hand can be sound and still hold another year.
            // Taking it would put a season in the list twice or out of order.
            if (season.Year != year) {
                throw Error("it holds the season " + IntToText(season.Year));
            }
            disk.Seasons.push_back(std::move(season));
        } catch (const Error& damaged) {
            // Stays false for a missing file, and for one that could not be copied, so the message
            // speaks of a backup only when there is one. The loop then goes on with the next year.
            bool kept = false;
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error)) {
                try {
                    KeepBackup(file, ReadFileBytes(file, kMostSeasonBytes));
                    kept = true;
                } catch (const Error&) {
                    // Reported below as not kept.
                }
            }
            disk.Damage.push_back(
                "The season file " + file.string() + " cannot be read (" + damaged.Message() + ")" +
                (kept ? "; it is kept as " + CareerBackupOf(file).string() : std::string()));
        }
    }
    return disk;
}

CareerSeasons StartCareer(const std::filesystem::path& dataDir, const CareerSetup& setup,
                          std::uint32_t startMs)
{
    CareerSeasons made(setup, startMs);
    const std::filesystem::path folder = CareerFolderOf(dataDir, setup.Name);
    std::error_code error;
    // Looks for the career file and not the folder, so a folder left without one does not block
    // the name.
    if (std::filesystem::exists(CareerFileIn(folder), error)) {
        throw Error("A career named " + setup.Name +
                    " is kept already: continue it, or delete it first");
    }
    // The squads are read before the folder is made, so a failure there leaves nothing behind on
    // disk.
    made.StartPools(SquadSnapshot(dataDir));
    MakeFolder(folder);
    // A names file left by a career of the same name deleted by hand names nobody of this one.
    std::filesystem::remove(NamesFileIn(folder), error);
    AppendNames(folder, made.Year(), NamesInPools(*made.People().Pools));
    // The career file is written last. A start cut short before it leaves a folder that
    // CareerNames does not list and whose name can be used again.
    SaveCareer(folder, made);
    return made;
}

std::vector<std::string> CareerNames(const std::filesystem::path& dataDir)
{
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path folder = CareersFolderIn(dataDir);
    // The error code takes the place of exceptions: when there is no careers folder yet, the loop
    // does not start and the list is empty.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // All three tests are needed: stray files, folders with other names and folders without a
        // career file are passed over.
        if (IsCareerName(name) && it->is_directory(error) &&
            std::filesystem::is_regular_file(CareerFileIn(it->path()), error)) {
            names.push_back(name);
        }
    }
    // A directory is listed in no set order, so the names are sorted here.
    std::sort(names.begin(), names.end());
    return names;
}

void DeleteCareer(const std::filesystem::path& dataDir, const std::string& name)
{
    // Checked before a path is built from the name, since everything under that path is about to
    // be removed.
    if (!IsCareerName(name)) {
        throw Error("'" + Excerpt(name) + "' is not a career's name");
    }
    const std::filesystem::path folder = CareerFolderOf(dataDir, name);
    std::error_code error;
    // A link is refused even when it leads to a folder, so what gets removed is a real folder in
    // the careers folder.
    if (std::filesystem::is_symlink(folder, error) || !std::filesystem::is_directory(folder)) {
        throw Error("The career " + name + " is not kept in " + CareersFolderIn(dataDir).string());
    }
    std::filesystem::remove_all(folder, error);
    if (error) {
        throw Error("The career folder " + folder.string() + " could not be removed");
    }
}

}  // namespace tidewick
