/*
 * Turns sets of records into the texts of the records screen and compares the strings. Each test
 * fills a GameRecords in memory and passes it to RecordsScreenTextsOf. The last test also reaches
 * the texts by line and cell, through ControlName and TextOf, which ties that lookup to the fields
 * the first test pins down.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/records/GameRecords.h"
#include "core/records/RecordsScreen.h"

namespace tidewick {
namespace {

// The ten figures shown all differ, so a control that reads another record's number fails its
// check. The literals in the first test must change with these values.
GameRecords SampleRecords()
{
    GameRecords r;
    r.HighTotal = {150, 3, "India", "USA"};
    r.LowTotal = {40, 5, "USA", "England"};
    r.HighStrikeRate = {210, "India", "USA"};
    // The 1 means not out; it has no control of its own and shows as the star in "57*".
    r.HighScore = {57, 1, "Ravi Menon", "India", "Kenya"};
    r.BestBowling = {4, 12, "Joe Bloggs", "England", "USA"};
    r.WorstBowling = {1, 60, "Tom Smith", "Kenya", "Nepal"};
    return r;
}

TEST(RecordsScreenTest, EveryControlReadsItsRecord)
{
    const RecordsScreenTexts t = RecordsScreenTextsOf(SampleRecords());
    EXPECT_EQ(t.HTotVal, "150");
    EXPECT_EQ(t.HTotWkt, "3");
    EXPECT_EQ(t.HTotTeam, "India v USA");
    EXPECT_EQ(t.LTotVal, "40");
    EXPECT_EQ(t.LTotWkt, "5");
    // The side that holds the record stands before its opponent: here "USA v England", but
    // "England v USA" for the best bowling.
    EXPECT_EQ(t.LTotTeam, "USA v England");
    EXPECT_EQ(t.HSRVal, "210");
    EXPECT_EQ(t.HSRTeam, "India v USA");
    EXPECT_EQ(t.IndVal, "57*");
    EXPECT_EQ(t.IndName, "Ravi Menon");
    EXPECT_EQ(t.IndTeam, "India v Kenya");
    EXPECT_EQ(t.HBowlWkt, "4");
    EXPECT_EQ(t.HBowlRun, "12");
    EXPECT_EQ(t.HBowlName, "Joe Bloggs");
    EXPECT_EQ(t.HBowlTeam, "England v USA");
    EXPECT_EQ(t.LBowlWkt, "1");
    EXPECT_EQ(t.LBowlRun, "60");
    EXPECT_EQ(t.LBowlName, "Tom Smith");
    EXPECT_EQ(t.LBowlTeam, "Kenya v Nepal");
}

TEST(RecordsScreenTest, StartValuesShowZerosBareSidesAndNoNames)
{
    // The separator stays even when both names are empty, and the start score has no star.
    const RecordsScreenTexts t = RecordsScreenTextsOf(GameRecords{});
    for (const std::string* value :
         {&t.HTotVal, &t.HTotWkt, &t.LTotVal, &t.LTotWkt, &t.HSRVal, &t.IndVal, &t.HBowlWkt,
          &t.HBowlRun, &t.LBowlWkt, &t.LBowlRun}) {
        EXPECT_EQ(*value, "0");
    }
    for (const std::string* sides :
         {&t.HTotTeam, &t.LTotTeam, &t.HSRTeam, &t.IndTeam, &t.HBowlTeam, &t.LBowlTeam}) {
        EXPECT_EQ(*sides, " v ");
    }
    EXPECT_EQ(t.IndName, "");
    EXPECT_EQ(t.HBowlName, "");
    EXPECT_EQ(t.LBowlName, "");
}

// Only a stored 1 marks the score not out; a hand-edited file may hold anything else.
TEST(RecordsScreenTest, NotOutMarkOnlyForOne)
{
    // Nought not out keeps its star, so the mark does not depend on the runs.
    const struct {
        int runs;
        int notOut;
        const char* shown;
    } cases[] = {{57, 1, "57*"}, {57, 0, "57"}, {57, 2, "57"}, {57, -1, "57"}, {0, 1, "0*"}};
    for (const auto& c : cases) {
        GameRecords records;
        records.HighScore = {c.runs, c.notOut, "A Batsman", "Kenya", "Nepal"};
        EXPECT_EQ(RecordsScreenTextsOf(records).IndVal, c.shown) << "NotOut " << c.notOut;
    }
}

// Every control of the screen by its line and place, written out by hand; "" where the line has
// no such place. The text of each is the record it names.
TEST(RecordsScreenTest, EachCellNamesItsControlAndReadsItsText)
{
    using L = RecordLine;
    using C = RecordCell;
    struct Case {
        RecordLine line;
        const char* names[4];  // Figure, SecondFigure, Holder, Sides
    };
    const Case cases[] = {
        {L::HighTotal, {"HTotVal", "HTotWkt", "", "HTotTeam"}},
        {L::LowTotal, {"LTotVal", "LTotWkt", "", "LTotTeam"}},
        {L::HighStrikeRate, {"HSRVal", "", "", "HSRTeam"}},
        {L::HighScore, {"IndVal", "", "IndName", "IndTeam"}},
        {L::BestBowling, {"HBowlWkt", "HBowlRun", "HBowlName", "HBowlTeam"}},
        {L::WorstBowling, {"LBowlWkt", "LBowlRun", "LBowlName", "LBowlTeam"}},
    };
    const RecordsScreenTexts t = RecordsScreenTextsOf(SampleRecords());
    // A control missing here makes at() throw below and fails the test, so a new one needs an
    // entry in both tables.
    const std::map<std::string, std::string> shown = {
        {"HTotVal", t.HTotVal},     {"HTotWkt", t.HTotWkt},     {"HTotTeam", t.HTotTeam},
        {"LTotVal", t.LTotVal},     {"LTotWkt", t.LTotWkt},     {"LTotTeam", t.LTotTeam},
        {"HSRVal", t.HSRVal},       {"HSRTeam", t.HSRTeam},     {"IndVal", t.IndVal},
        {"IndName", t.IndName},     {"IndTeam", t.IndTeam},     {"HBowlWkt", t.HBowlWkt},
        {"HBowlRun", t.HBowlRun},   {"HBowlName", t.HBowlName}, {"HBowlTeam", t.HBowlTeam},
        {"LBowlWkt", t.LBowlWkt},   {"LBowlRun", t.LBowlRun},   {"LBowlName", t.LBowlName},
        {"LBowlTeam", t.LBowlTeam},
    };
    for (const Case& c : cases) {
        for (const C cell : kRecordCells) {
            // The cell's enum value is the index into names, so the four names must stand in the
            // enum's order.
            const std::string expected = c.names[static_cast<int>(cell)];
            SCOPED_TRACE(expected);
            EXPECT_EQ(ControlName({c.line, cell}), expected);
            // A place without a control must give an empty name and an empty text; checking for
            // empty first keeps at() from looking up a key the map lacks.
            EXPECT_EQ(TextOf(t, {c.line, cell}), expected.empty() ? "" : shown.at(expected));
        }
    }
}

}  // namespace
}  // namespace tidewick
