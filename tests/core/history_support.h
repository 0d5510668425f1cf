/*
 * Gives the history tests a scratch folder and three matches of England small enough to check by
 * hand. HistoryFolderTest makes the folder before each test and File() names the history inside
 * it, but creates nothing there. EnglandHistory() puts its records together from Bat, MakeSide and
 * MakeRecord, and tests write them to the file or hand them straight to the statistics. CareerOf
 * then picks one player out of the resulting figures.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/history/HistoryStats.h"
#include "core/history/MatchHistory.h"

namespace tidewick::historytest {

// A folder of the test's own for the history file, in the run's scratch TMPDIR, gone when the
// test ends.
class HistoryFolderTest : public ::testing::Test {
public:
    void SetUp() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, process and test name together keep tests running at the same time out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("tidewick-" + std::string(test->test_suite_name()) + "-" +
                std::to_string(::getpid()) + "-" + test->name());
        // A run that was killed may have left a folder of this name, and an old history in it
        // would be added to the test's counts.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path File() const { return HistoryFileIn(dir_); }
    // Read in binary, so line ends come back as they were written. A missing file gives an empty
    // string.
    std::string Bytes() const
    {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Public, so tests and their helpers can reach the history's neighbours, such as its lock
    // file. It is empty until SetUp has run.
    std::filesystem::path dir_;
};

// Indexes into TeamList, to be kept in step with the team names used in EnglandHistory().
constexpr int kAustralia = 0;
constexpr int kEngland = 4;
constexpr int kIndia = 6;

inline BattingLine Bat(std::string name, char status, int runs, int balls)
{
    // The status is the character the file itself uses: 'o' for out, 'n' for not out, '-' for did
    // not bat. The cast checks nothing, so a wrong letter would go straight into the record.
    return {std::move(name), static_cast<Batted>(status), runs, balls};
}

// A side whose total, wickets and balls are those of its batting lines.
inline SideRecord MakeSide(std::string team, std::array<BattingLine, kPlayers> batting,
                           std::array<BowlingFigures, 3> bowling)
{
    SideRecord side;
    side.Team = std::move(team);
    // There are no extras, so the lines make up the whole score: in match 1 England's 20, 10, 15,
    // 5 and 10 give 60, with five out and 50 balls. This has to run before the batting is moved
    // away below.
    for (const BattingLine& line : batting) {
        side.Total += line.Runs;
        side.Wickets += line.Status == Batted::Out ? 1 : 0;
        side.Balls += line.Balls;
    }
    side.Batting = std::move(batting);
    side.Bowling = bowling;
    return side;
}

// The result is taken as given and not compared with the totals, so the caller must keep the two
// in agreement. The origin stays empty, and such a record is written in the first layout.
inline MatchRecord MakeRecord(std::string playedAt, MatchKind kind, SideRecord home,
                              SideRecord away, int firstBat, Outcome result)
{
    MatchRecord record;
    record.PlayedAt = std::move(playedAt);
    record.Kind = std::move(kind);
    record.Venue = "Cleethorpes";
    record.Weather = "Sunny";
    record.FirstBatSide = firstBat;
    record.Result = result;
    // Home first, away second, the order that kHome and kAway index.
    record.Sides = {std::move(home), std::move(away)};
    return record;
}

// England's three matches, worked by hand:
// 1. friendly, England 60 all out in 50 balls, Australia 61/2 in 30: lost by 3 wickets;
// 2. friendly, Australia 40 all out in 35, England 41/1 in 20: won by 4 wickets;
// 3. the cup final, England 90/3 in 80, India 90 all out in 70: tied.
inline std::vector<MatchRecord> EnglandHistory()
{
    // A default MatchKind is a friendly. Anyone changing a figure below should know that each
    // side's bowlers add up to the other side's runs and balls: in match 1 England's give 14 + 8 +
    // 8 = 30 balls and 20 + 21 + 20 = 61 runs.
    const MatchKind friendly;
    const MatchKind final{"Seaside Cup", "Final"};
    return {
        MakeRecord("2026-06-01 10:00", friendly,
                   MakeSide("England",
                            {Bat("E1", 'o', 20, 15), Bat("E2", 'o', 10, 10), Bat("E3", 'o', 15, 12),
                             Bat("E4", 'o', 5, 6), Bat("E5", 'o', 10, 7)},
                            {BowlingFigures{14, 20, 0}, {8, 21, 1}, {8, 20, 1}}),
                   MakeSide("Australia",
                            {Bat("A1", 'o', 30, 15), Bat("A2", 'o', 1, 5), Bat("A3", 'n', 30, 10),
                             Bat("A4", '-', 0, 0), Bat("A5", '-', 0, 0)},
                            {BowlingFigures{20, 20, 2}, {22, 30, 2}, {8, 10, 0}}),
                   kHome, Outcome::AwayWon),
        MakeRecord("2026-06-02 11:00", friendly,
                   MakeSide("Australia",
                            {Bat("A1", 'o', 10, 10), Bat("A2", 'o', 10, 10), Bat("A3", 'o', 10, 5),
                             Bat("A4", 'o', 5, 5), Bat("A5", 'o', 5, 5)},
                            {BowlingFigures{8, 20, 0}, {4, 11, 0}, {8, 10, 1}}),
                   MakeSide("England",
                            {Bat("E1", 'o', 1, 2), Bat("E2", 'n', 40, 18), Bat("E3", '-', 0, 0),
                             Bat("E4", '-', 0, 0), Bat("E5", '-', 0, 0)},
                            {BowlingFigures{11, 10, 2}, {16, 20, 1}, {8, 10, 2}}),
                   kHome, Outcome::AwayWon),
        MakeRecord("2026-06-03 12:00", final,
                   MakeSide("England",
                            {Bat("E1", 'o', 30, 30), Bat("E2", 'o', 20, 20), Bat("E3", 'o', 25, 20),
                             Bat("E4", 'n', 15, 10), Bat("E5", '-', 0, 0)},
                            {BowlingFigures{22, 29, 0}, {40, 41, 2}, {8, 20, 3}}),
                   MakeSide("India",
                            {Bat("I1", 'o', 20, 14), Bat("I2", 'o', 20, 14), Bat("I3", 'o', 20, 14),
                             Bat("I4", 'o', 20, 14), Bat("I5", 'o', 10, 14)},
                            {BowlingFigures{24, 30, 1}, {40, 40, 1}, {16, 20, 1}}),
                   kHome, Outcome::Tied),
    };
}

// The reference points into `side`, which must outlive it.
inline const Career& CareerOf(const SideStats& side, const std::string& name)
{
    for (const Career& career : side.Careers) {
        if (career.Name == name) {
            return career;
        }
    }
    // Throwing makes a misspelt or missing name fail the test with that name in the message.
    throw std::runtime_error("no career for " + name);
}

}  // namespace tidewick::historytest
