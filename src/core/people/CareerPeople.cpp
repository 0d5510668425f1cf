/*
 * Writes and reads the people section of a career file, and keeps the names file that stands
 * beside it. WritePeople and ReadPeople go through the same fixed order: pools, season matches,
 * four marks, career totals, winter reasons, picks and the closing line, so a change to one needs
 * its match in the other. Damage raises an Error with the line number, except in a pick, which is
 * noted in PickDamage while reading goes on. ReadPeople knows only the names in the pools;
 * ReadNames builds the fuller book, adding those that AppendNames wrote.
 */
#include "core/people/CareerPeople.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <utility>

#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/common/RegularFile.h"
#include "core/common/TextFile.h"
#include "core/people/OwnPick.h"
#include "core/setup/FixedLists.h"

namespace tidewick {
namespace {

// A season's matches in the file: some two hundred at most, and room for a long World Cup.
constexpr int kMostSeasonMatches = 1000;
// The names file holds a line for every player a career has had: ten a side to start and a few
// a side each winter, so a thousand seasons stay well inside this.
constexpr std::size_t kMostNamesBytes = BytesForLines(200000);

// Checks lines and numbers on top of a LineReader it only refers to, so that reader must outlive
// it. ReadPeople hands the same LineReader to ReadPools, and both move one shared position, which
// keeps the line numbers in Fail right.
class PeopleReader {
public:
    explicit PeopleReader(LineReader& in) : in_(in) {}

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw Error("line " + IntToText(in_.LinesRead()) + ": " + what);
    }

    std::string Line()
    {
        if (in_.AtEnd()) {
            Fail("the file ends too soon");
        }
        return ReadBoundedLine(in_);
    }

    // Takes the next line and returns its values without the keyword, so `count` leaves the
    // keyword out too: "season-matches 40" with a count of 1 gives back just "40".
    std::vector<std::string> Expect(std::string_view keyword, std::size_t count)
    {
        std::vector<std::string> words = Words(Line());
        if (words.front() != keyword || words.size() != count + 1) {
            Fail("\"" + std::string(keyword) + "\" with " + IntToText(static_cast<int>(count)) +
                 " values expected");
        }
        words.erase(words.begin());
        return words;
    }

    // The word must be a number to its last character: from_chars stops at the "x" of "12x", so
    // the end does not match and the word is refused. A number too large for 64 bits comes back as
    // an error and fails the same way. Both bounds are allowed values.
    std::int64_t Whole(const std::string& word, std::int64_t low, std::int64_t high) const
    {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size() || value < low ||
            value > high) {
            Fail("'" + Excerpt(word) + "' is not a number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        }
        return value;
    }

private:
    LineReader& in_;
};

// Within the range of a 32-bit int, so ReadFigures can narrow the matches, the highest innings and
// the best bowling without overflow.
constexpr std::int64_t kMostFigure = 1000000000;
// Every pool holds at most a few more than ten.
constexpr std::int64_t kMostReasons = 100 * kTeamCount;
// The living and the famous: the Hall of Fame takes a few a season at most.
constexpr std::int64_t kMostCareers = 100000;

void WriteFigures(LineWriter& out, std::string line, const PlayerLine& p);

// A mark not yet set is three words ending in "none"; a set one is fifteen words, followed by a
// line for the name and one for the side. ReadMark tells them apart by that count.
void WriteMark(LineWriter& out, std::string_view key, const std::optional<Mark>& mark)
{
    if (!mark) {
        out.WriteLine("mark " + std::string(key) + " none");
        return;
    }
    WriteFigures(out, "mark " + std::string(key) + " " + IntToText(mark->Year), mark->Who);
}

// `line` comes in with its opening words and the twelve figures are added to it. Their order is
// the file's format: ReadFigures takes them back by position. The name and the side get their own
// lines, so spaces in them cannot upset the count of words.
void WriteFigures(LineWriter& out, std::string line, const PlayerLine& p)
{
    const PlayerFigures& f = p.Figures;
    for (const std::int64_t value :
         {static_cast<std::int64_t>(p.Matches), f.Innings, f.Runs, f.Outs, f.Balls, f.BallsBowled,
          f.RunsConceded, f.Wickets, static_cast<std::int64_t>(p.Highest),
          static_cast<std::int64_t>(p.HighestNotOut ? 1 : 0),
          static_cast<std::int64_t>(p.BestWickets), static_cast<std::int64_t>(p.BestRuns)}) {
        line += " " + std::to_string(value);
    }
    out.WriteLine(line);
    out.WriteLine(p.Name);
    out.WriteLine(p.Team);
}

PlayerLine ReadFigures(PeopleReader& read, const std::vector<std::string>& words,
                       std::size_t first);

std::optional<Mark> ReadMark(PeopleReader& read, std::string_view key)
{
    std::vector<std::string> words = Words(read.Line());
    if (words.size() < 3 || words[0] != "mark" || words[1] != key) {
        read.Fail("\"mark " + std::string(key) + "\" expected");
    }
    if (words.size() == 3 && words[2] == "none") {
        return std::nullopt;
    }
    // Fifteen words are "mark", the key, the year and twelve figures, which is why the figures
    // start at words[3]. The message counts only the thirteen that follow the key.
    if (words.size() != 15) {
        read.Fail("\"mark " + std::string(key) + "\" with 13 values expected");
    }
    Mark mark;
    mark.Year = static_cast<int>(read.Whole(words[2], 0, 9999));
    mark.Who = ReadFigures(read, words, 3);
    return mark;
}

// Twelve figures from words[first] on, then the name and the side on lines of their own.
PlayerLine ReadFigures(PeopleReader& read, const std::vector<std::string>& words, std::size_t first)
{
    std::array<std::int64_t, 12> v{};
    // The places are not checked here, so a caller must make sure twelve words stand from `first`
    // on: ReadPeople does so through Expect, ReadMark by its count of fifteen.
    for (std::size_t i = 0; i < v.size(); ++i) {
        v[i] = read.Whole(words[i + first], 0, kMostFigure);
    }
    PlayerLine p;
    p.Matches = static_cast<int>(v[0]);
    // Filled by position, so the members of PlayerFigures must be declared in the order
    // WriteFigures writes them; swapping two would mix up the figures without an error.
    p.Figures = {v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
    p.Highest = static_cast<int>(v[8]);
    if (v[9] > 1) {
        read.Fail("a not-out mark is 0 or 1");
    }
    p.HighestNotOut = v[9] == 1;
    p.BestWickets = static_cast<int>(v[10]);
    p.BestRuns = static_cast<int>(v[11]);
    p.Name = read.Line();
    p.Team = read.Line();
    return p;
}

// A pick that cannot be read, or a second one for a side (however many follow), leaves that side
// to the computer.
void ReadPickLine(CareerPeople& people, const std::string& line, int number,
                  const std::vector<int>& pickable, std::array<bool, kTeamCount>& seen)
{
    try {
        const ReadPick pick = ParsePickLine(line, *people.Pools, pickable);
        std::optional<FiveOfPool>& kept = people.Picks[static_cast<std::size_t>(pick.Team)];
        // Marks the side as seen and tells whether it was already. A second pick clears the first
        // and throws to the catch below; a third finds the pick already cleared and is noted as
        // well. A line that ParsePickLine throws on never gets this far, so it does not count as
        // the side's first.
        if (std::exchange(seen[static_cast<std::size_t>(pick.Team)], true)) {
            kept.reset();
            throw Error("a second pick for " +
                        std::string(TeamList[static_cast<std::size_t>(pick.Team)]));
        }
        kept = pick.Five;
    } catch (const Error& damaged) {
        people.PickDamage.push_back("line " + IntToText(number) + ": " + damaged.Message());
    }
}

// Takes the error number as a value, because errno may have changed by the time the failure is
// reported: AppendNames still closes the file in between.
[[noreturn]] void ThrowNamesError(const std::filesystem::path& file, int error)
{
    throw Error("The names file " + file.string() + " could not be written (" +
                std::strerror(error) + ")");
}

}  // namespace

// The pools must be set, as they are dereferenced without a check; a career that has none cannot
// be written through here.
void WritePeople(LineWriter& out, const CareerPeople& people)
{
    out.WriteLine(kPeopleHeading);
    WritePools(out, *people.Pools);
    out.WriteLine("season-matches " + IntToText(static_cast<int>(people.Season.size())));
    for (const MatchRecord& record : people.Season) {
        std::string line = FormatRecord(record);
        // The reader takes one line for each match, so line ends already on the record's text are
        // stripped before WriteLine; one left in would put the following lines out of step.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        out.WriteLine(line);
    }
    WriteMark(out, "highest-innings", people.Marks.HighestInnings);
    WriteMark(out, "best-bowling", people.Marks.BestBowling);
    WriteMark(out, "most-runs", people.Marks.MostRuns);
    WriteMark(out, "most-wickets", people.Marks.MostWickets);
    // A career before its first winter has neither, and its file is as it always was.
    if (!people.Careers.empty()) {
        out.WriteLine("careers " + IntToText(static_cast<int>(people.Careers.size())));
        for (const PlayerLine& line : people.Careers) {
            WriteFigures(out, "career", line);
        }
    }
    if (!people.LastReasons.empty()) {
        out.WriteLine("reasons " + IntToText(static_cast<int>(people.LastReasons.size())));
        for (const WinterReason& reason : people.LastReasons) {
            out.WriteLine(reason.FullName);
            out.WriteLine(reason.Batting);
            out.WriteLine(reason.Bowling);
        }
    }
    for (int team = 0; team < kTeamCount; ++team) {
        if (const std::optional<FiveOfPool>& five = people.Picks[static_cast<std::size_t>(team)]) {
            out.WriteLine(PickLine(team, *five));
        }
    }
    out.WriteLine("end-people");
}

CareerPeople ReadPeople(LineReader& in, const std::vector<int>& pickable)
{
    PeopleReader read(in);
    CareerPeople people;
    people.Pools = ReadPools(in);
    const auto count =
        static_cast<int>(read.Whole(read.Expect("season-matches", 1)[0], 0, kMostSeasonMatches));
    for (int i = 0; i < count; ++i) {
        MatchRecord record;
        // ParseRecordLine gives back a reason when it fails and nothing when it succeeds, so a
        // value here means damage.
        if (const std::optional<std::string> why = ParseRecordLine(read.Line(), record)) {
            read.Fail("the season's match " + IntToText(i + 1) + " is " + *why);
        }
        people.Season.push_back(std::move(record));
    }
    people.Marks.HighestInnings = ReadMark(read, "highest-innings");
    people.Marks.BestBowling = ReadMark(read, "best-bowling");
    people.Marks.MostRuns = ReadMark(read, "most-runs");
    people.Marks.MostWickets = ReadMark(read, "most-wickets");
    // From here one line is read ahead. Each optional part that knows the line takes its own lines
    // and then reads the next, so `line` is always the first one not yet used. The parts must come
    // in this order: "careers" after "reasons" would end in the "end-people" error.
    std::string line = read.Line();
    if (line.starts_with("careers ")) {
        const std::vector<std::string> words = Words(line);
        if (words.size() != 2) {
            read.Fail("\"careers\" with 1 value expected");
        }
        // At least 1, since WritePeople leaves the whole part out when there are no careers;
        // "careers 0" is refused. The reasons below follow the same rule.
        const std::int64_t careers = read.Whole(words[1], 1, kMostCareers);
        for (std::int64_t i = 0; i < careers; ++i) {
            const std::vector<std::string> figures = read.Expect("career", 12);
            people.Careers.push_back(ReadFigures(read, figures, 0));
        }
        line = read.Line();
    }
    if (line.starts_with("reasons ")) {
        const std::vector<std::string> words = Words(line);
        if (words.size() != 2) {
            read.Fail("\"reasons\" with 1 value expected");
        }
        const std::int64_t reasons = read.Whole(words[1], 1, kMostReasons);
        for (std::int64_t i = 0; i < reasons; ++i) {
            WinterReason reason;
            reason.FullName = read.Line();
            reason.Batting = read.Line();
            reason.Bowling = read.Line();
            people.LastReasons.push_back(std::move(reason));
        }
        line = read.Line();
    }
    std::array<bool, kTeamCount> picked{};
    while (Words(line).front() == kPickKeyword) {
        // The pick line is the last one read, so LinesRead() is its own number, as PickDamage
        // reports it.
        ReadPickLine(people, line, in.LinesRead(), pickable, picked);
        line = read.Line();
    }
    if (line != "end-people") {
        read.Fail("\"end-people\" expected");
    }
    // Only the names in the pools are known at this point; players who have left them are found in
    // the names file, through ReadNames.
    for (const std::string& name : NamesInPools(*people.Pools)) {
        people.Names.Take(name);
    }
    return people;
}

std::vector<std::string> NamesInPools(const NationPools& pools)
{
    std::vector<std::string> names;
    for (const std::vector<CareerPlayer>& pool : pools.Pools) {
        for (const CareerPlayer& player : pool) {
            names.push_back(player.FullName);
        }
    }
    return names;
}

// LastWinters is not kept in the file, so a career just read gives no names here until a winter
// has been played.
std::vector<std::string> DebutNames(const CareerPeople& people)
{
    std::vector<std::string> names;
    for (const Winter& winter : people.LastWinters) {
        for (const CareerPlayer& player : winter.Debuts) {
            names.push_back(player.FullName);
        }
    }
    return names;
}

std::filesystem::path NamesFileIn(const std::filesystem::path& careerFolder)
{
    return careerFolder / kNamesFileName;
}

// Returns only once the names have been synced to disk, and throws if any step fails. The lines
// are put together in memory first, so the file is open just for the writing.
void AppendNames(const std::filesystem::path& careerFolder, int year,
                 const std::vector<std::string>& names)
{
    const std::filesystem::path file = NamesFileIn(careerFolder);
    LineWriter out;
    for (const std::string& name : names) {
        out.WriteLine(IntToText(year) + " " + name);
    }
    const int fd = OpenRegularFile(file, O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0) {
        ThrowNamesError(file, errno);
    }
    std::string_view rest = out.Bytes();
    int error = 0;
    // One write may take only part of the bytes: of 300, if 120 go out, the loop comes round for
    // the other 180. An interrupted call is tried again; another error ends the loop, leaving what
    // was already appended in the file.
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    // The first error is the one reported: the sync is skipped after a failed write, and a failed
    // close counts only if nothing failed before it. The file is closed in every case.
    if (error == 0 && ::fdatasync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ThrowNamesError(file, error);
    }
}

NameBook ReadNames(const std::filesystem::path& careerFolder, int year, const NationPools& pools)
{
    NameBook book;
    // The pools go in first, so their names are in the book even when there is no names file yet.
    for (const std::string& name : NamesInPools(pools)) {
        book.Take(name);
    }
    const std::filesystem::path file = NamesFileIn(careerFolder);
    std::error_code error;
    // With an error code passed in, exists() does not throw; a path that cannot be checked counts
    // as missing, and the book holds the pools alone.
    if (!std::filesystem::exists(file, error)) {
        return book;
    }
    LineReader in(ReadFileBytes(file, kMostNamesBytes));
    while (!in.AtEnd()) {
        const std::string line = in.ReadLine();
        const std::size_t space = line.find(' ');
        int given = 0;
        const auto [end, bad] = std::from_chars(line.data(), line.data() + space, given);
        // A line cut short by a kill, or anything else not written here, names nobody.
        if (space == std::string::npos || bad != std::errc() || end != line.data() + space ||
            space + 1 >= line.size()) {
            continue;
        }
        // "2003 Tomas Varne" has its space at 4, so the name starts at 5. It is taken for a `year`
        // of 2003 or later and left out for 2002.
        if (given <= year) {
            book.Take(line.substr(space + 1));
        }
    }
    return book;
}

}  // namespace tidewick
