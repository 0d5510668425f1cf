#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/common/Colour.h"
#include "core/common/Error.h"
#include "core/common/NumberText.h"
#include "core/common/Random.h"
#include "core/common/TextFile.h"
#include "error_text.h"
#include "failing_sink.h"

namespace tidewick {
namespace {

// Reference seeds below were worked out by hand from seed := seed * 134775813 + 1 mod 2^32.
TEST(Random, FirstDrawsFromProgramStart)
{
    ScriptedClock clock;
    Random random(clock);
    EXPECT_EQ(random.RandomInt(6), 0);  // seed 1
    EXPECT_EQ(random.RandomInt(6), 0);  // seed 134775814
    EXPECT_EQ(random.RandomInt(6), 5);  // seed 3698175007
    EXPECT_EQ(random.Seed(), 3698175007u);
    EXPECT_DOUBLE_EQ(random.RandomReal(), 870078620.0 / 4294967296.0);
}

// Reseeding follows the clock last handed over, whether it is scripted or the system's.
TEST(Random, ReseedReadsTheClockLastSet)
{
    ScriptedClock first(1000);
    ScriptedClock second(2000);
    SystemClock system;
    Random random(first);
    random.Reseed();
    EXPECT_EQ(random.Seed(), 1000u);
    random.SetClock(second);
    random.Reseed();
    EXPECT_EQ(random.Seed(), 2000u);
    second.Set(2500);
    random.Reseed();
    EXPECT_EQ(random.Seed(), 2500u);

    random.SetClock(system);
    const std::uint32_t before = system.MillisecondsOfDay();
    random.Reseed();
    const std::uint32_t after = system.MillisecondsOfDay();
    if (before <= after) {  // not across midnight
        EXPECT_GE(random.Seed(), before);
        EXPECT_LE(random.Seed(), after);
    }
    random.SetClock(first);
    random.Reseed();
    EXPECT_EQ(random.Seed(), 1000u);
}

TEST(Random, ReseedTakesMillisecondsOfTheDayAndRepeatsWithinOneMillisecond)
{
    ScriptedClock clock(((12 * 60 + 34) * 60 + 56) * 1000 + 789);
    Random random(clock);
    random.Reseed();
    EXPECT_EQ(random.Seed(), 45296789u);
    EXPECT_EQ(random.RandomInt(1000), 488);  // seed 2099557098
    random.Reseed();
    EXPECT_DOUBLE_EQ(random.RandomReal(), 2099557098.0 / 4294967296.0);
}

// Seeds worked out side by side are the sequence's own: from 0 the first two are 1 and
// 1 * 134775813 + 1, and every one of eight matches a single step, from any seed.
TEST(Random, SeedsAheadMatchSingleSteps)
{
    ScriptedClock clock;
    Random ahead(clock);
    EXPECT_EQ(ahead.NextSeeds<2>(), (std::array<std::uint32_t, 2>{1u, 134775814u}));
    for (std::uint32_t start : {0u, 1u, 43200000u, 0xFFFFFFFFu}) {
        Random single(clock);
        ahead.SetSeed(start);
        single.SetSeed(start);
        const auto seeds = ahead.NextSeeds<8>();
        for (std::uint32_t seed : seeds) {
            single.RandomInt(1);
            EXPECT_EQ(seed, single.Seed()) << start;
        }
        EXPECT_EQ(ahead.Seed(), single.Seed());
        EXPECT_EQ(Random::IntOf(seeds[0], 12), [&] {
            single.SetSeed(start);
            return single.RandomInt(12);
        }());
    }
}

// Skip<K> lands where K draws would, and the conditional reseed is a reseed and one draw when
// asked for and nothing at all otherwise.
TEST(Random, ShortcutsLeaveTheGeneratorWhereTheLongWayWould)
{
    ScriptedClock clock(43200123);
    for (std::uint32_t start : {0u, 7u, 0xFFFFFFFFu}) {
        Random shortcut(clock);
        Random longWay(clock);
        shortcut.SetSeed(start);
        longWay.SetSeed(start);
        shortcut.Skip<7>();
        for (int i = 0; i < 7; ++i) {
            longWay.RandomInt(12);
        }
        EXPECT_EQ(shortcut.Seed(), longWay.Seed()) << start;

        shortcut.ReseedAndStepIf(false);
        EXPECT_EQ(shortcut.Seed(), longWay.Seed()) << start;
        shortcut.ReseedAndStepIf(true);
        longWay.Reseed();
        longWay.RandomInt(20);
        EXPECT_EQ(shortcut.Seed(), longWay.Seed()) << start;
    }
}

TEST(Random, ScriptedClockWrapsAtMidnight)
{
    constexpr std::uint32_t kDay = ScriptedClock::kMillisecondsPerDay;
    struct Case {
        std::uint32_t start, step, after;
    };
    for (const Case& c :
         {Case{kDay - 100, 3600, 3500}, Case{kDay - 100, 99, kDay - 1}, Case{kDay - 100, 100, 0},
          Case{10, kDay, 10}, Case{kDay - 1, 3 * kDay + 5, 4}, Case{0, UINT32_MAX, 61367295}}) {
        ScriptedClock clock(c.start);
        clock.Advance(c.step);
        EXPECT_EQ(clock.MillisecondsOfDay(), c.after) << c.start << " + " << c.step;
    }
}

TEST(NumberText, TruncateGoesTowardZero)
{
    EXPECT_EQ(Truncate(2.85), 2);
    EXPECT_EQ(Truncate(-2.85), -2);
    EXPECT_EQ(Truncate(0.999), 0);
    EXPECT_EQ(Truncate(2147483647.9), 2147483647);
    EXPECT_EQ(Truncate(-2147483648.9), -2147483647 - 1);
}

TEST(NumberText, TruncateOutsideWholeNumbersIsAnError)
{
    for (double v : {2147483648.0, -2147483649.0, 1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(ErrorOf([&] { Truncate(v); }), "Invalid floating point operation") << v;
    }
}

TEST(NumberText, IntegerTexts)
{
    struct Case {
        const char* text;
        int value;
    };
    for (const Case& c : {Case{"0", 0}, Case{"007", 7}, Case{"  -3", -3}, Case{"+12", 12},
                          Case{"$FF", 255}, Case{"$0000ff", 255}, Case{"$FFFFFFFF", -1},
                          Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}}) {
        EXPECT_EQ(TextToInt(c.text), c.value) << c.text;
    }
    for (const char* bad : {"", " ", "abc", "12 ", "1.5", "-", "$", "$G", "2147483648",
                            "-2147483649", "$100000000", "-$FF", "1e3", "navy"}) {
        EXPECT_EQ(ErrorOf([&] { TextToInt(bad); }),
                  "'" + std::string(bad) + "' is not a valid integer value")
            << bad;
    }
    EXPECT_EQ(IntToText(-3), "-3");
    EXPECT_EQ(IntToText(134), "134");
}

// The leaders, a side's page and the scorecard all write a bowler's figures wickets first.
TEST(NumberText, BowlingFiguresAreWicketsSlashRuns)
{
    EXPECT_EQ(BowlingFiguresText(4, 23), "4/23");
    EXPECT_EQ(BowlingFiguresText(0, 0), "0/0");
    EXPECT_EQ(BowlingFiguresText(10, 105), "10/105");
}

TEST(NumberText, RealTexts)
{
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c :
         {Case{"75", 75}, Case{"62.5", 62.5}, Case{" -1.5e2 ", -150}, Case{"+.5", 0.5},
          Case{"5.", 5}, Case{"1E-3", 0.001}, Case{"1e-400", 0}}) {
        EXPECT_DOUBLE_EQ(TextToReal(c.text), c.value) << c.text;
    }
    for (const char* bad :
         {"", "abc", "1,5", "e5", "1e", "inf", "nan", "0x10", "1e400", ". ", "1 2"}) {
        EXPECT_EQ(ErrorOf([&] { TextToReal(bad); }),
                  "'" + std::string(bad) + "' is not a valid floating point value")
            << bad;
    }
}

TEST(NumberText, CheckedAddRefusesToOverflow)
{
    EXPECT_EQ(CheckedAdd(2147483640, 7), 2147483647);
    EXPECT_EQ(ErrorOf([] { CheckedAdd(2147483640, 8); }), "Invalid floating point operation");
}

TEST(ErrorBox, FullStopIsAddedOnce)
{
    EXPECT_EQ(ErrorBoxText("File not found"), "File not found.");
    EXPECT_EQ(ErrorBoxText("Already done."), "Already done.");
    EXPECT_EQ(ErrorBoxText(""), ".");
}

TEST(ErrorBox, MessageKeepsTextPastANulByte)
{
    const std::string line("7\0x", 3);
    try {
        TextToReal(line);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "'" + line + "' is not a valid floating point value");
    }
}

TEST(Colour, NamesNumbersAndFailures)
{
    EXPECT_EQ(ColourFromText("clNavy"), 0x800000u);
    EXPECT_EQ(ColourFromText("CLNAVY"), 0x800000u);
    EXPECT_EQ(ColourFromText("clnAVy"), 0x800000u);
    EXPECT_EQ(ColourFromText("$0000FF"), 0x0000FFu);
    EXPECT_EQ(ColourFromText("255"), 0x0000FFu);
    EXPECT_EQ(ColourFromText("clBtnFace"), 0x8000000Fu);
    EXPECT_EQ(ColourFromText("clInfoBk"), 0x80000018u);
    EXPECT_EQ(ColourFromText("clNone"), 0x1FFFFFFFu);
    EXPECT_EQ(ColourFromText("clAqua"), 0xFFFF00u);
    EXPECT_EQ(ErrorOf([] { ColourFromText("navy"); }), "'navy' is not a valid integer value");
    EXPECT_EQ(ErrorOf([] { ColourFromText(""); }), "'' is not a valid integer value");
}

TEST(LineReader, CrEndsALineAndTheLfAfterItIsSkipped)
{
    LineReader reader("one\r\ntwo\rthree\n3b\r\r\nlast");
    EXPECT_EQ(reader.ReadLine(), "one");
    EXPECT_EQ(reader.ReadLine(), "two");
    EXPECT_EQ(reader.ReadLine(), "three\n3b");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "");
}

TEST(LineReader, CtrlZEndsTheText)
{
    LineReader reader(std::string("a\r\nb\x1A\r\nc\r\n"));
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_EQ(reader.ReadLine(), "b");
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.AtEnd());
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("tidewick-textfile-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(TextFileTest, SafeWriteReplacesTheFileWhole)
{
    const auto path = dir_ / "out.txt";
    WriteFileAtomically(path, "old\r\n");
    WriteFileAtomically(path, "new\r\ncontent");
    EXPECT_EQ(ReadFileBytes(path), "new\r\ncontent");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(TextFileTest, FailedWriteLeavesTheOldFileAndNoLitter)
{
    const auto path = dir_ / "records.cfg";
    WriteFileAtomically(path, "precious\r\n");
    FailingSink full(3, ENOSPC);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(path, "replacement", &full); }), "Disk full");
    FailingSink denied(0, EACCES);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(path, "replacement", &denied); }),
              "File access denied");
    EXPECT_EQ(ReadFileBytes(path), "precious\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(TextFileTest, ReplacedFileKeepsItsPermissions)
{
    const auto path = dir_ / "records.cfg";
    WriteFileAtomically(path, "old");
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(TextFileTest, MissingPlacesReportTheSystemText)
{
    EXPECT_EQ(ErrorOf([&] { ReadFileBytes(dir_ / "absent.txt"); }), "File not found");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(dir_ / "no-such-dir" / "x.txt", "x"); }),
              "File not found");
}

}  // namespace
}  // namespace tidewick
