// Bad files and absurd numbers: whatever a squad or records file holds, the game reports it in
// its own words and carries on, with no scoreboard half-written and no file half-saved.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/common/NumberText.h"
#include "core/common/TextFile.h"
#include "core/engine/Engine.h"
#include "core/records/RecordsFile.h"
#include "core/records/RecordsUpdate.h"
#include "core/records/Scorecard.h"
#include "core/setup/MatchStart.h"
#include "engine_support.h"
#include "hardening_support.h"
#include "setup_support.h"

namespace tidewick {
namespace {

namespace fs = std::filesystem;

using testing::CrLfLines;
using testing::ErrorOf;
using testing::PreparedMatch;
using testing::PressAt;
using testing::ScoreboardFault;
using testing::ScratchDir;
using testing::SetBowlersForRuns;
using testing::SetInnings;
using testing::SquadLines;

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();
const std::string kInvalidOperation = "Invalid floating point operation";

TEST(HardeningNumbers, CheckedSubtractRefusesToLeaveWholeNumbers)
{
    struct Case {
        int a, b;
        const char* result;
    };
    const Case cases[] = {
        {7, 10, "-3"},
        {-1, kMaxInt, "-2147483648"},
        {kMaxInt, 0, "2147483647"},
        {kMinInt, 1, "Invalid floating point operation"},
        {0, kMinInt, "Invalid floating point operation"},
        {kMaxInt, -1, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        std::string result;
        const std::string error = ErrorOf([&] { result = IntToText(CheckedSubtract(c.a, c.b)); });
        EXPECT_EQ(error == "(no error)" ? result : error, c.result) << c.a << " - " << c.b;
    }
}

// The windowing toolkit puts the process into the user's number settings. A rating file is
// written with a point whatever they are, so "1.5e400" must still be too large, not 1.
class CommaLocale {
public:
    CommaLocale()
        : dir_(fs::temp_directory_path() / ("tidewick-locale-" + std::to_string(::getpid())))
    {
        fs::create_directories(dir_);
        const std::string make =
            "localedef -i de_DE -f UTF-8 '" + (dir_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) == 0 && ::setenv("LOCPATH", dir_.c_str(), 1) == 0) {
            active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr &&
                      std::localeconv()->decimal_point == std::string(",");
        }
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        ::unsetenv("LOCPATH");
        fs::remove_all(dir_);
    }
    bool Active() const { return active_; }

private:
    fs::path dir_;
    bool active_ = false;
};

TEST(HardeningNumbers, RatingsReadTheSameUnderCommaNumberSettings)
{
    CommaLocale locale;
    if (!locale.Active()) {
        GTEST_SKIP() << "no German locale can be made on this machine";
    }
    EXPECT_EQ(TextToReal("62.5"), 62.5);
    EXPECT_EQ(TextToReal("1.5e-400"), 0.0);
    EXPECT_EQ(ErrorOf([] { TextToReal("1.5e400"); }),
              "'1.5e400' is not a valid floating point value");
    EXPECT_EQ(ErrorOf([] { TextToReal("62,5"); }), "'62,5' is not a valid floating point value");
}

// The figures a failed press must leave as they were: every count on the scoreboard, the worm,
// the innings counters the next ball builds on, and who is batting.
std::vector<long long> Figures(const Match& match)
{
    std::vector<long long> figures{match.InningsTotal, match.InningsWickets, match.RunsNeeded,
                                   match.RunRateReq,   match.BattingSide,    match.NextBallEnabled};
    for (const SideScoreboard& board : match.Board) {
        for (const BattingFigures& batsman : board.Batting) {
            figures.insert(figures.end(), {batsman.Runs, batsman.Faced});
        }
        for (const BowlingFigures& bowler : board.Bowling) {
            figures.insert(figures.end(), {bowler.Balls, bowler.Runs, bowler.Wickets});
        }
        figures.insert(figures.end(), {board.Total, board.Wickets, board.Balls, board.RunRate});
    }
    for (const auto& worm : match.Worm) {
        for (double runs : worm) {
            figures.push_back(static_cast<long long>(runs));
        }
    }
    return figures;
}

// Each of these balls needs a sum beyond 32 bits somewhere. The press must fail before it puts
// anything on the scoreboard, and go on failing the same way (not with a broken innings) for as
// long as the cause is there.
TEST(HardeningPress, ABallBeyondWholeNumbersFailsWholeAndAgain)
{
    struct Case {
        const char* name;
        void (*prepare)(Match&);
    };
    const Case cases[] = {
        {"runs off the ball", [](Match& m) { m.Squads[kHome].BatRating[0] = 1e12; }},
        // Batsman 1 can take the run, bowler 5 cannot concede it.
        {"bowler's runs conceded",
         [](Match& m) {
             SetBowlersForRuns(m, kAway, 1);
             m.Side(kAway).Bowler(5).Runs = kMaxInt;
         }},
        // 2e9 + 1 needed off 69 balls is no whole rate per hundred; the ball would have been the
        // fifth wicket, and the innings would never have closed.
        {"rate required after the fifth wicket",
         [](Match& m) {
             m.Side(kHome).Total = 2000000000;
             SetInnings(m, kAway, 10, 4, 0);
             SetBowlersForRuns(m, kHome, 0);
         }},
        // 1e9 runs off ball 1 is a strike rate of 1e11.
        {"strike rate", [](Match& m) { SetBowlersForRuns(m, kAway, 1000000000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match match = PreparedMatch();
        c.prepare(match);
        const std::vector<long long> before = Figures(match);
        for (int press = 0; press < 3; ++press) {
            EXPECT_EQ(ErrorOf([&] { PressAt(match, 5 + press); }), kInvalidOperation);
            EXPECT_EQ(Figures(match), before);
            EXPECT_FALSE(match.Ticker.Shown);
        }
    }
}

TEST(HardeningPress, AFailedEightiethBallIsBowledAgainAndClosesTheInnings)
{
    Match match = PreparedMatch();
    SetBowlersForRuns(match, kAway, 1);
    for (int ball = 1; ball <= 79; ++ball) {
        PressAt(match, static_cast<std::uint32_t>(ball));
    }
    ASSERT_EQ(match.Side(kHome).Balls, 79);
    match.Squads[kHome].BatRating[0] = 1e12;
    EXPECT_EQ(ErrorOf([&] { PressAt(match, 80); }), kInvalidOperation);
    EXPECT_EQ(match.Side(kHome).Balls, 79);

    match.Squads[kHome].BatRating[0] = 0;
    PressAt(match, 81);
    EXPECT_EQ(match.CommentaryA, "Ball 80: Hal Hunt to Adam Abbott");
    EXPECT_EQ(match.CommentaryB, "Innings Closed at 80 for 0 off 80 balls");
    EXPECT_EQ(match.Side(kHome).Balls, 80);
    EXPECT_EQ(match.Side(kHome).Total, 80);
    EXPECT_EQ(match.BattingSide, kAway);
    EXPECT_EQ(ScoreboardFault(match), "");
}

// Ratings in files, as a squad author might get them wrong.
class HardeningMatchTest : public ::testing::Test {
protected:
    void WriteSquads(const std::vector<std::string>& home, const std::vector<std::string>& away)
    {
        dir_.Write("England.txt", CrLfLines(SquadLines("Eng", home)));
        dir_.Write("Australia.txt", CrLfLines(SquadLines("Aus", away)));
        match_.Header.FriendlyHomeTeamDisplayed = "England";
        match_.Header.FriendlyAwayTeamDisplayed = "Australia";
        match_.Header.WeatherDisplayed = "Fine";
        match_.Header.TemperatureC = 15;
        match_.Header.TemperatureF = 59;
        match_.Header.Batbowl = "bat";
        match_.PlayerCount = 0;
    }
    std::string Start()
    {
        return ErrorOf([&] { StartMatch(match_, random_, options_, dir_.Path()); });
    }

    ScratchDir dir_;
    ScriptedClock clock_;
    Random random_{clock_};
    Options options_;
    Match match_;
};

const std::vector<std::string> kPlainRatings{"50", "40", "30", "20", "10",
                                             "0",  "10", "40", "50", "60"};

TEST_F(HardeningMatchTest, AbsurdRatingsStopTheStartInTheGamesWords)
{
    struct Case {
        const char* name;
        std::string rating;  // batting rating of the home side's first player
        std::string message;
    };
    const std::string atRating = "Cannot read the home squad \"" +
                                 (dir_.Path() / "England.txt").string() + "\" at line 11: ";
    const Case cases[] = {
        {"beyond a double", "1e400", atRating + "'1e400' is not a valid floating point value"},
        {"below a double", "-1e400", atRating + "'-1e400' is not a valid floating point value"},
        // Squared, the ratings' sum is beyond any double; its truncation is no whole number.
        {"attendance beyond a double", "1e300", kInvalidOperation},
        // The ratings add up to 40570; twice its square is beyond 32 bits.
        {"attendance beyond whole numbers", "40000", kInvalidOperation},
    };
    for (const Case& c : cases) {
        std::vector<std::string> home = kPlainRatings;
        home[0] = c.rating;
        WriteSquads(home, kPlainRatings);
        match_.NextBallEnabled = true;  // as the last match left it
        EXPECT_EQ(Start(), c.message) << c.name;
        EXPECT_FALSE(match_.NextBallEnabled) << c.name;
        BowlBall(match_, random_);
        EXPECT_EQ(match_.Side(kHome).Balls, 0) << c.name << ": a failed start bowls nothing";
    }
}

// Ratings that cancel out in the attendance but not in the runs formula: the match starts, and
// the balls that outgrow whole numbers fail one by one. Batsman 1 makes about 2e7 a ball, so his
// strike rate sits at the 32-bit edge and some balls fail; the chase then needs a rate per
// hundred balls that no whole number holds, so every press of it fails. However long the user
// presses on, the scoreboard adds up, and the records and the scorecard still come out whole.
TEST_F(HardeningMatchTest, PressingOnThroughFailuresKeepsTheScoreboardWhole)
{
    std::vector<std::string> home = kPlainRatings;
    home[0] = "1.5e8";
    home[5] = "-1.5e8";  // player 1 does not bowl; this only evens out the attendance
    WriteSquads(home, kPlainRatings);
    ASSERT_EQ(Start(), "(no error)");
    ASSERT_TRUE(match_.NextBallEnabled);

    int failedFirst = 0, failedChase = 0;
    for (std::uint32_t press = 0; press < 300; ++press) {
        clock_.Advance(3601 + 37 * press);
        const bool chase = match_.BattingSide == kAway;
        const std::string error = ErrorOf([&] { BowlBall(match_, random_); });
        if (error != "(no error)") {
            EXPECT_EQ(error, kInvalidOperation);
            ++(chase ? failedChase : failedFirst);
        }
        ASSERT_EQ(ScoreboardFault(match_), "") << "after press " << press;
    }
    EXPECT_GT(failedFirst, 0);
    EXPECT_EQ(match_.Side(kHome).Balls, 80) << "the first innings got through its failures";
    EXPECT_GT(match_.Side(kHome).Total, 1000000000);
    EXPECT_GT(failedChase, 100);
    EXPECT_EQ(match_.Side(kAway).Balls, 0);
    EXPECT_TRUE(match_.NextBallEnabled);

    GameRecords records;
    UpdateRecords(records, match_);
    EXPECT_EQ(records.HighTotal.Runs, match_.Side(kHome).Total);
    SaveRecords(records, dir_.Path() / "records.cfg");
    GameRecords reread;
    LoadRecords(reread, dir_.Path() / "records.cfg");
    EXPECT_EQ(reread, records);
    EXPECT_NE(ScorecardText(match_).find("Total (For 0 Wickets, 80 Balls) " +
                                         IntToText(match_.Side(kHome).Total)),
              std::string::npos);
}

// A records save cut short at any byte, by a full disk or by the program being stopped there,
// leaves "records.cfg" exactly as it was; only a save that got every byte out replaces it.
class HardeningSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const fs::path fixtures = fs::path(TIDEWICK_SOURCE_DIR) / "tests/core/fixtures/records";
        LoadRecords(old_, fixtures / "full.cfg");
        oldBytes_ = ReadFileBytes(fixtures / "full.cfg");
        new_ = old_;
        new_.HighTotal = {201, 4, "England", "Australia"};
        new_.HighScore = {88, 1, "Ben Barker", "England", "Australia"};
        newBytes_ = RecordsFileText(new_);
        ASSERT_NE(newBytes_, oldBytes_);
    }
    fs::path File() const { return dir_.Path() / "records.cfg"; }
    void PutOld() const { dir_.Write("records.cfg", oldBytes_); }
    // The file as a later run would find it: the old records or the new, and nothing between.
    void ExpectOld(std::size_t cut) const
    {
        EXPECT_EQ(ReadFileBytes(File()), oldBytes_) << "cut after " << cut << " bytes";
        GameRecords reread;
        LoadRecords(reread, File());
        EXPECT_EQ(reread, old_) << "cut after " << cut << " bytes";
    }

    ScratchDir dir_;
    GameRecords old_, new_;
    std::string oldBytes_, newBytes_;
};

// Writes the first `cut` bytes, then fails with `error`, or ends the process on the spot when
// `error` is 0.
class CutSink final : public ByteSink {
public:
    CutSink(std::size_t cut, int error) : cut_(cut), error_(error) {}
    int Write(int fd, std::string_view bytes) override
    {
        const std::string_view part = bytes.substr(0, cut_);
        if (::write(fd, part.data(), part.size()) != static_cast<ssize_t>(part.size())) {
            return EIO;
        }
        if (cut_ >= bytes.size()) {
            return 0;
        }
        if (error_ == 0) {
            ::_exit(0);
        }
        return error_;
    }

private:
    std::size_t cut_;
    int error_;
};

TEST_F(HardeningSaveTest, DiskFullAtEveryByteLeavesTheOldFile)
{
    for (std::size_t cut = 0; cut < newBytes_.size(); ++cut) {
        PutOld();
        CutSink sink(cut, ENOSPC);
        EXPECT_EQ(ErrorOf([&] { SaveRecords(new_, File(), &sink); }), "Disk full");
        ExpectOld(cut);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), {}), 1) << "litter";
    }
    CutSink whole(newBytes_.size(), ENOSPC);
    SaveRecords(new_, File(), &whole);
    EXPECT_EQ(ReadFileBytes(File()), newBytes_);
}

TEST_F(HardeningSaveTest, ProgramStoppedAtEveryByteLeavesTheOldFile)
{
    for (std::size_t cut = 0; cut <= newBytes_.size(); ++cut) {
        PutOld();
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            CutSink sink(cut, 0);
            try {
                SaveRecords(new_, File(), &sink);
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (cut < newBytes_.size()) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the save was not stopped at " << cut;
            ExpectOld(cut);
        } else {
            ASSERT_EQ(WEXITSTATUS(status), 1) << "the whole save did not finish";
            EXPECT_EQ(ReadFileBytes(File()), newBytes_);
        }
        // What a stopped save leaves beside the file is never read as records.
        for (const auto& entry : fs::directory_iterator(dir_.Path())) {
            if (entry.path().filename() != "records.cfg") {
                fs::remove(entry.path());
            }
        }
    }
}

}  // namespace
}  // namespace tidewick
