/*
 * Changes a match history file step by step and checks that a SideStatsKeeper, which carries a
 * side's figures over from one read to the next, still answers as a full read does. Histories()
 * scripts the changes as steps on the fixture's file, and the main test runs each script under
 * several thread counts and piece sizes against ReadHistory and HistoryStats. The file on disk is
 * the state that helpers and keepers share. Side has to be called before Skipped, which takes no
 * path and answers from that side's last read. The later tests cover what reading only the
 * appended part misses, and files that cannot be read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/common/Error.h"
#include "core/history/HistoryStats.h"
#include "core/history/MatchHistory.h"
#include "core/history/SideStatsKeeper.h"
#include "history_support.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

using namespace historytest;

// An index into TeamList, like the constants of history_support.h. Bangladesh plays in none of the
// matches, so its figures stay empty while its skipped lines must still match the file's.
constexpr int kBangladesh = 1;

// The file helpers are public because the steps of Histories() call them from outside the fixture,
// and const because a step is handed a const reference.
class KeptFigures : public HistoryFolderTest {
public:
    void AppendBytes(const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a keeper looks. They go in just as given, which lets a step leave half a line
        // behind.
        std::ofstream(File(), std::ios::binary | std::ios::app) << bytes;
    }
    // Over the same file, as an editor saving in place does.
    void RewriteInPlace(const std::string& bytes) const
    {
        // Opening for both in and out keeps the old contents and the same file, where out alone
        // would empty it first. The file has to exist already, as this mode does not create one.
        std::ofstream(File(), std::ios::binary | std::ios::in | std::ios::out) << bytes;
        // Cuts off what is left of the old contents when the new ones are shorter.
        fs::resize_file(File(), bytes.size());
    }
    // Another file put in its place, as a restored copy is.
    void Replace(const std::string& bytes) const
    {
        const fs::path other = dir_ / "history.new";
        std::ofstream(other, std::ios::binary) << bytes;
        // The rename stays within one folder, so the finished copy takes the name in one go and
        // the path now leads to a different file.
        fs::rename(other, File());
    }
    void AppendMatch(int match) const
    {
        // Goes through the game's own writer, not AppendBytes: after a record cut short,
        // AppendRecord first ends that line, so the new match starts on its own.
        AppendRecord(File(), EnglandHistory()[static_cast<std::size_t>(match)]);
    }
};

const std::vector<MatchRecord>& Matches()
{
    // Built once and shared, since the scripts are made anew for each reading and ask for these
    // lines many times.
    static const std::vector<MatchRecord> matches = EnglandHistory();
    return matches;
}

std::string Line(int match)
{
    // The text ends with the record's own line end, so lines can be joined as they are.
    return FormatRecord(Matches()[static_cast<std::size_t>(match)]);
}

// `count` matches of England, going round the three of EnglandHistory.
std::string ManyLines(int count)
{
    // England plays in all three matches, so its count of matches played equals `count` when no
    // line is damaged.
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += Line(i % 3);
    }
    return bytes;
}

// The cup final of EnglandHistory as a competition's fixture keeps it: a line of the second layout.
std::string FinalWithItsFixture()
{
    MatchRecord final = Matches()[2];
    final.Origin.Fixture = "cup 1 3 #2";
    return FormatRecord(final);
}

// Match 2 with one of its figures changed: its checksum no longer holds.
std::string DamagedLine()
{
    std::string line = Line(1);
    // The match is found by England's total: the offset of 2 passes the tab and the 4, so 41
    // becomes 47. The length stays the same and only the checksum tells.
    line[line.find("\t41\t") + 2] = '7';
    return line;
}

std::vector<int> LinesOf(const std::vector<SkippedRecord>& skipped)
{
    std::vector<int> lines;
    for (const SkippedRecord& record : skipped) {
        lines.push_back(record.Line);
    }
    return lines;
}

// One change to the file and what a full read must then find. Steps build on each other, so the
// expected values describe the whole file and not just the latest change.
struct Step {
    const char* what;
    std::function<void(const KeptFigures&)> change;
    int englandPlayed;  // worked out from the lines the file holds after the change
    // Counted from 1, in file order.
    std::vector<int> skippedLines;
};

struct History {
    const char* what;
    std::vector<Step> steps;
};

std::vector<History> Histories()
{
    // The match number is captured by value, because the step runs long after this call has
    // returned.
    const auto append = [](int match) {
        return [match](const KeptFigures& f) { f.AppendMatch(match); };
    };
    const auto bytes = [](std::string text) {
        return [text](const KeptFigures& f) { f.AppendBytes(text); };
    };
    const std::string half = Line(1).substr(0, 120);
    const std::string rest = Line(1).substr(120);
    return {
        {"matches appended one by one",
         {{"first", append(0), 1, {}}, {"second", append(1), 2, {}}, {"third", append(2), 3, {}}}},
        {"a competition's match in the second layout, written in two goes",
         {{"first", append(0), 1, {}},
          {"half the final", bytes(FinalWithItsFixture().substr(0, 200)), 1, {2}},
          {"the rest", bytes(FinalWithItsFixture().substr(200)), 2, {}},
          {"second", append(1), 3, {}}}},
        {"a damaged line, then more matches",
         {{"first", append(0), 1, {}},
          {"damaged", bytes(DamagedLine()), 1, {2}},
          {"third", append(2), 2, {2}}}},
        {"a record half-written, then the rest of it",
         {{"first", append(0), 1, {}},
          {"half", bytes(half), 1, {2}},
          {"rest", bytes(rest), 2, {}},
          {"third", append(2), 3, {}}}},
        {"a record cut short, then the game's next match on a line of its own",
         {{"first", append(0), 1, {}},
          {"half", bytes(half), 1, {2}},
          {"third", append(2), 2, {2}}}},
        {"a file replaced by a shorter one",
         {{"first", append(0), 1, {}},
          {"second", append(1), 2, {}},
          {"third", append(2), 3, {}},
          {"replaced by the third alone", [](const KeptFigures& f) { f.Replace(Line(2)); }, 1, {}},
          {"first again", append(0), 2, {}}}},
        {"a long history replaced by a copy damaged far back, with a match more",
         {{"forty", bytes(ManyLines(40)), 40, {}},
          {"the copy",
           [](const KeptFigures& f) {
               std::string copy = ManyLines(40);
               copy[copy.find("\t41\t") + 2] = '7';  // on the second line
               f.Replace(copy + Line(0));
           },
           40,
           {2}}}},
        {"a file cut shorter where it stands",
         {{"first", append(0), 1, {}},
          {"second", append(1), 2, {}},
          {"cut to the first",
           [](const KeptFigures& f) { fs::resize_file(f.File(), Line(0).size()); },
           1,
           {}},
          {"third", append(2), 2, {}}}},
        {"a file rewritten where it stands to the same length",
         {{"first", append(0), 1, {}},
          {"second", append(1), 2, {}},
          {"the two swapped",
           [](const KeptFigures& f) { f.RewriteInPlace(Line(1) + Line(0)); },
           2,
           {}},
          {"third", append(2), 3, {}}}},
        {"a file removed, then begun anew",
         {{"first", append(0), 1, {}},
          {"second", append(1), 2, {}},
          {"removed", [](const KeptFigures& f) { fs::remove(f.File()); }, 0, {}},
          {"third", append(2), 1, {}}}},
        {"blank lines, a later version's line and a line longer than any record",
         {{"blank", bytes("\r\n"), 0, {}},
          {"later version", bytes("TW9\tsomething a later game writes\r\n"), 0, {2}},
          {"too long", bytes(std::string(300'000, 'x') + "\r\n"), 0, {2, 3}},
          {"first", append(0), 1, {2, 3}}}},
        {"a history longer than one piece of reading",
         {{"a thousand", bytes(ManyLines(1000)), 1000, {}}, {"one more", append(1), 1001, {}}}},
        {"a long history's last line damaged where it stands",
         {{"thirty", bytes(ManyLines(30)), 30, {}},
          {"a figure changed on the last line",
           [](const KeptFigures& f) {
               // Thirty lines end with the cup final, since 29 % 3 is 2. One digit changed there
               // keeps the length, so a keeper that went by size alone would still answer 30
               // instead of 29.
               std::string all = f.Bytes();
               all[all.rfind("\t90\t") + 2] = '1';  // England's 90 made 91
               f.RewriteInPlace(all);
           },
           29,
           {30}},
          {"one more", append(0), 30, {30}}}},
    };
}

// Figures kept from read to read agree with a fresh read of the same file, whatever happened to
// the file between reads, however many changes a side's figures missed, and however the reads
// were cut into pieces worked out at once.
TEST_F(KeptFigures, AgreeWithAFreshReadAfterEveryChange)
{
    struct Reading {
        const char* what;
        std::size_t threads, leastPiece;
    };
    const Reading readings[] = {
        {"in one piece", 1, 1},
        {"in pieces of the game's size", 4, std::size_t{1} << 20},
        {"in three pieces of a few hundred bytes or more", 3, 300},
        {"in four pieces of any size", 4, 1},
    };
    const int teams[] = {kEngland, kAustralia, kIndia, kBangladesh};
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.what);
        for (const History& history : Histories()) {
            SCOPED_TRACE(history.what);
            // Each script starts with no file and new keepers, so nothing carries over from the
            // script before.
            fs::remove(File());
            SideStatsKeeper everyStep(reading.threads, reading.leastPiece);
            SideStatsKeeper everyOtherStep(reading.threads, reading.leastPiece);
            int stepNumber = 0;
            for (const Step& step : history.steps) {
                SCOPED_TRACE(step.what);
                step.change(*this);
                const HistoryContents fresh = ReadHistory(File());
                const HistoryStats freshStats(fresh.Records);
                // The full read is itself held to the hand-counted values first; otherwise a
                // mistake shared by both ways of reading would pass as agreement.
                EXPECT_EQ(freshStats.Side(kEngland).All.Played, step.englandPlayed);
                EXPECT_EQ(LinesOf(fresh.Skipped), step.skippedLines);
                for (SideStatsKeeper* keeper : {&everyStep, &everyOtherStep}) {
                    // This keeper is asked after the second step, the fourth and so on, so each of
                    // its reads has to take in two changes at once.
                    if (keeper == &everyOtherStep && stepNumber % 2 == 0) {
                        continue;
                    }
                    for (int team : teams) {
                        SCOPED_TRACE(TeamList[static_cast<std::size_t>(team)]);
                        EXPECT_TRUE(keeper->Side(File(), team) == freshStats.Side(team));
                        EXPECT_EQ(keeper->Skipped(team), fresh.Skipped);
                    }
                }
                ++stepNumber;
            }
        }
    }
}

// The hand-worked figures of EnglandHistory, brought in one match at a time.
TEST_F(KeptFigures, ASidesFiguresGrowMatchByMatch)
{
    SideStatsKeeper keeper;
    // Played, won, lost, tied: England loses the first match, wins the second and ties the third.
    const WinLoss expected[] = {{1, 0, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 1}};
    for (int match = 0; match < 3; ++match) {
        AppendMatch(match);
        const SideStats& england = keeper.Side(File(), kEngland);
        EXPECT_EQ(england.All, expected[match]) << "after match " << match + 1;
        EXPECT_EQ(england.Results.size(), static_cast<std::size_t>(match + 1));
    }
    const SideStats& england = keeper.Side(File(), kEngland);
    EXPECT_EQ(OutcomeText(england.Results[0]), "Lost by 3 wickets");
    EXPECT_EQ(OutcomeText(england.Results[2]), "Tied");
    // The 41/1 of match 2 is lower but was a won chase, which does not count as a completed
    // innings.
    EXPECT_EQ(england.Lowest->Runs, 60);
    // E5 is the third bowler, with 1, 2 and 3 wickets in the three matches.
    EXPECT_EQ(CareerOf(england, "E5").Figures.Wickets, 6);
    EXPECT_TRUE(keeper.Skipped(kEngland).empty());
}

// Only what was appended is read: a change far before where the last read stopped, at the same
// length, goes unseen until the file is read afresh, while a fresh read reports the damage.
TEST_F(KeptFigures, OnlyWhatWasAppendedIsRead)
{
    const std::string many = ManyLines(40);
    AppendBytes(many);
    SideStatsKeeper keeper;
    EXPECT_EQ(keeper.Side(File(), kEngland).All.Played, 40);
    std::string changed = many;
    changed[changed.find("\t41\t") + 2] = '7';  // the second line, some 13 kilobytes back
    RewriteInPlace(changed);
    AppendMatch(0);
    EXPECT_EQ(keeper.Side(File(), kEngland).All.Played, 41);
    EXPECT_TRUE(keeper.Skipped(kEngland).empty());
    EXPECT_EQ(LinesOf(ReadHistory(File()).Skipped), std::vector<int>{2});
    // Another keeper, or another file, reads it all.
    SideStatsKeeper fresh;
    // The file now has 41 lines and a new keeper leaves out the damaged one.
    EXPECT_EQ(fresh.Side(File(), kEngland).All.Played, 40);
    EXPECT_EQ(LinesOf(fresh.Skipped(kEngland)), std::vector<int>{2});
}

TEST_F(KeptFigures, ASideNeverAskedForIsNotWorkedOut)
{
    AppendMatch(0);
    AppendBytes(DamagedLine());
    SideStatsKeeper keeper;
    EXPECT_EQ(keeper.Side(File(), kEngland).All.Played, 1);
    EXPECT_EQ(LinesOf(keeper.Skipped(kEngland)), std::vector<int>{2});
    // Figures and skipped lines are held side by side for each team: reading for England tells
    // nothing about Australia until Australia is asked for.
    EXPECT_TRUE(keeper.Skipped(kAustralia).empty());
    EXPECT_EQ(keeper.Side(File(), kAustralia).All.Played, 1);
    EXPECT_EQ(LinesOf(keeper.Skipped(kAustralia)), std::vector<int>{2});
}

// Errors name the file; after one, the file is read afresh.
TEST_F(KeptFigures, AFileThatCannotBeReadIsNamedAndThenReadAfresh)
{
    struct Case {
        const char* what;
        // Returns nothing, as ASSERT_EQ may only be used in a function that returns void. It is
        // called with the path free, which creating a folder or a pipe there needs.
        std::function<void(const fs::path&)> spoil;
    };
    const Case cases[] = {
        {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); }},
        // Refused at once: a reader never waits for a writer at the pipe's other end.
        {"a named pipe in its place",
         [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"beyond the bound",
         [](const fs::path& file) {
             // Sparse: the size is there to be read, not on the disk.
             std::ofstream(file, std::ios::binary) << Line(2);
             fs::resize_file(file, kMaxHistoryBytes + (1u << 20));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before leaves a file with one match behind, which would make the count below 3
        // instead of 2.
        fs::remove_all(File());
        AppendMatch(0);
        AppendMatch(1);
        SideStatsKeeper keeper;
        EXPECT_EQ(keeper.Side(File(), kEngland).All.Played, 2);
        fs::remove(File());
        c.spoil(File());
        try {
            // The keeper already holds good figures for this path, yet it must throw and not hand
            // those out.
            keeper.Side(File(), kEngland);
            ADD_FAILURE() << "read a history that cannot be read";
        } catch (const Error& e) {
            EXPECT_NE(e.Message().find(File().string()), std::string::npos) << e.Message();
        }
        fs::remove_all(File());
        AppendMatch(2);
        // One match, not three: the two counted before the error must not be added to the new
        // file's.
        EXPECT_EQ(keeper.Side(File(), kEngland).All.Played, 1);
        EXPECT_EQ(keeper.Side(File(), kIndia).All.Played, 1);
    }
}

}  // namespace
}  // namespace tidewick
