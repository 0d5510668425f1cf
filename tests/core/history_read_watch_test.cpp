#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/history/HistoryCursor.h"
#include "core/history/MatchHistory.h"
#include "core/history/SideStatsKeeper.h"
#include "history_support.h"

// A long read of the history tells how far it has gone and can be called off from another
// thread; a read called off leaves nothing half counted behind it.

namespace tidewick {
namespace {

namespace fs = std::filesystem;

using namespace historytest;

// The reader's buffer: progress is told once a buffer.
constexpr std::uint64_t kBuffer = 256u << 10;

// Enough of England's three matches, over and over, for several buffers: at some 350 bytes a
// line, 3,000 lines are about a megabyte.
constexpr int kMatches = 3000;

std::string ManyLines(int count)
{
    const std::vector<MatchRecord> matches = EnglandHistory();
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += FormatRecord(matches[static_cast<std::size_t>(i % 3)]);
    }
    return bytes;
}

// Lost, won, tied, over and over: the first two friendlies, the third the cup final.
WinLoss AllOf(int matches)
{
    return {matches, matches / 3, matches / 3, matches / 3};
}

struct Report {
    std::uint64_t Done = 0;
    std::uint64_t Total = 0;
};

class ReadWatchTest : public ::testing::Test {
public:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("tidewick-watch-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path File() const { return HistoryFileIn(dir_); }
    void AppendBytes(const std::string& bytes) const
    {
        std::ofstream(File(), std::ios::binary | std::ios::app) << bytes;
    }
    void Replace(const std::string& bytes) const
    {
        const fs::path other = dir_ / "history.new";
        std::ofstream(other, std::ios::binary) << bytes;
        fs::rename(other, File());
    }

private:
    fs::path dir_;
};

// Every report of a read, as they came.
class Reports {
public:
    ReadWatch Watch()
    {
        ReadWatch watch;
        watch.Progress = [this](std::uint64_t done, std::uint64_t total) {
            seen_.push_back({done, total});
        };
        return watch;
    }
    const std::vector<Report>& Seen() const { return seen_; }

private:
    std::vector<Report> seen_;
};

// Checks the reports of one read of `bytes`: rising a buffer or less at a time, every one of
// them out of the same total, the last at its end.
void ExpectWholeRead(const std::vector<Report>& seen, std::uint64_t bytes)
{
    ASSERT_FALSE(seen.empty());
    // A piece's last buffer can be short, so no fewer reports than whole buffers.
    EXPECT_GE(seen.size(), (bytes + kBuffer - 1) / kBuffer);
    std::uint64_t before = 0;
    for (const Report& report : seen) {
        EXPECT_EQ(report.Total, bytes);
        EXPECT_GT(report.Done, before);
        EXPECT_LE(report.Done - before, kBuffer);
        before = report.Done;
    }
    EXPECT_EQ(seen.back().Done, bytes);
}

struct Reading {
    const char* what;
    std::size_t threads;
    std::size_t leastPiece;
};

constexpr Reading kReadings[] = {
    {"one thread", 1, std::size_t{1} << 20},
    {"four threads of a quarter each", 4, 64u << 10},
    {"more threads than buffers", 16, 1},
};

TEST_F(ReadWatchTest, ProgressRisesToTheBytesOfEachRead)
{
    const std::string first = ManyLines(kMatches);
    const std::string more = ManyLines(3);
    for (const Reading& reading : kReadings) {
        SCOPED_TRACE(reading.what);
        fs::remove(File());
        AppendBytes(first);
        SideStatsKeeper keeper(reading.threads, reading.leastPiece);
        Reports whole;
        EXPECT_EQ(keeper.Side(File(), kEngland, whole.Watch()).All, AllOf(kMatches));
        ExpectWholeRead(whole.Seen(), first.size());

        // The next read takes, and tells, only what was appended.
        AppendBytes(more);
        Reports appended;
        EXPECT_EQ(keeper.Side(File(), kEngland, appended.Watch()).All, AllOf(kMatches + 3));
        ExpectWholeRead(appended.Seen(), more.size());

        // Nothing appended: nothing read, nothing told.
        Reports nothing;
        EXPECT_EQ(keeper.Side(File(), kEngland, nothing.Watch()).All, AllOf(kMatches + 3));
        EXPECT_TRUE(nothing.Seen().empty());
    }
}

// The read stops at the buffer each thread is on and reports nothing after; the next read starts
// afresh, so nothing of the read called off is counted twice or left out.
TEST_F(ReadWatchTest, AReadCalledOffLeavesNothingHalfCounted)
{
    const std::string first = ManyLines(kMatches);
    for (const Reading& reading : kReadings) {
        SCOPED_TRACE(reading.what);
        fs::remove(File());
        AppendBytes(first);
        SideStatsKeeper keeper(reading.threads, reading.leastPiece);

        // Called off before it began.
        std::atomic<bool> cancel{true};
        ReadWatch before;
        before.Cancel = &cancel;
        EXPECT_THROW(keeper.Side(File(), kEngland, before), ReadCancelled);
        EXPECT_EQ(keeper.Side(File(), kEngland).All, AllOf(kMatches));

        // Called off at the first buffer of an append of as much again.
        AppendBytes(first);
        cancel = false;
        std::size_t reports = 0;
        ReadWatch midway;
        midway.Cancel = &cancel;
        midway.Progress = [&](std::uint64_t, std::uint64_t) {
            ++reports;
            cancel = true;
        };
        EXPECT_THROW(keeper.Side(File(), kEngland, midway), ReadCancelled);
        // At most one more buffer on each thread but the one that saw it called off.
        EXPECT_GE(reports, 1u);
        EXPECT_LE(reports, reading.threads);
        EXPECT_EQ(keeper.Unread(File(), kEngland), 2 * first.size());
        const SideStats& again = keeper.Side(File(), kEngland);
        EXPECT_EQ(again.All, AllOf(2 * kMatches));
        EXPECT_EQ(again.Friendlies, (WinLoss{4000, 2000, 2000, 0}));
        EXPECT_EQ(again.Competitions, (WinLoss{2000, 0, 0, 2000}));
        EXPECT_TRUE(keeper.Skipped(kEngland).empty());
    }
}

// What the next read would take, which the side's page weighs before reading it at once.
TEST_F(ReadWatchTest, UnreadIsWhatTheNextReadWouldTake)
{
    const std::string three = ManyLines(3);
    const std::string more = ManyLines(2);
    SideStatsKeeper keeper;
    EXPECT_EQ(keeper.Unread(File(), kEngland), 0u) << "no file yet";
    AppendBytes(three);
    EXPECT_EQ(keeper.Unread(File(), kEngland), three.size()) << "never read";
    keeper.Side(File(), kEngland);
    EXPECT_EQ(keeper.Unread(File(), kEngland), 0u) << "read to its end";
    EXPECT_EQ(keeper.Unread(File(), kAustralia), three.size()) << "another side, never read";
    AppendBytes(more);
    EXPECT_EQ(keeper.Unread(File(), kEngland), more.size()) << "appended";
    Replace(more);
    EXPECT_EQ(keeper.Unread(File(), kEngland), more.size()) << "a shorter file in its place";
    // Longer, and not beginning as the file read did, whatever its inode.
    Replace(more + three + more);
    EXPECT_EQ(keeper.Unread(File(), kEngland), three.size() + 2 * more.size())
        << "a longer, different file in its place is read afresh";
    keeper.Side(File(), kEngland);
    EXPECT_EQ(keeper.Unread(HistoryFileIn(File().parent_path() / "elsewhere"), kEngland), 0u)
        << "another file, missing";
}

}  // namespace
}  // namespace tidewick
