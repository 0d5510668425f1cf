/*
 * Runs StartMatch on small squad files in a scratch folder and checks what it sets, clears, leaves
 * alone or refuses. The fixture writes two valid squads and a header, and PlayedBefore fills the
 * match with old figures so that a missed reset shows. StartMatch reads the home squad, then the
 * away squad, and changes the panels after that, so a bad squad leaves the old match on show with
 * the next ball disabled. The formulas for attendance, conditions and aggression buttons are also
 * checked on their own.
 */
#include <gtest/gtest.h>

#include "core/engine/Scoreboard.h"
#include "core/setup/MatchStart.h"
#include "scratch_files.h"
#include "setup_support.h"

namespace tidewick {
namespace {

using testing::CrLfLines;
using testing::ErrorOf;
using testing::ScratchDir;
using testing::SquadLines;

TEST(Attendance, TwentyRatingPointsAtThirtyTwoDegrees)
{
    // (20 * 20 + 2 * 32) * 2 = 928; 80 to 120 per cent of it, then a thirtieth.
    std::array<Squad, 2> squads{};
    // Only the home batting and the away bowling are filled, with 10 points each; the other
    // ratings stay 0 from the braces above.
    squads[kHome].BatRating = {4, 3, 2, 1, 0};
    squads[kAway].BowlRating = {0, 0, 5, 3, 2};
    struct Case {
        double r;
        int attendance;
    };
    // r 0: 742.4 -> 742 -> 24.7; r 0.5: 928 -> 30.9; r near 1: 1113.59 -> 1113 -> 37.1.
    for (const Case& c : {Case{0.0, 24}, Case{0.5, 30}, Case{0.99999, 37}}) {
        // The share is 0.8 + 0.4 * r, and the fraction is dropped twice, before the division by 30
        // and after it: 742.4 becomes 742, and 24.7 becomes 24.
        EXPECT_EQ(AttendanceFor(squads, 32, c.r), c.attendance) << c.r;
    }
}

TEST(Conditions, WeatherTrimmedByTemperature)
{
    struct Case {
        const char* weather;
        int t;
        double factor;
    };
    // Snow at -3 gives 0.72 * 0.79 = 0.5688, while PreparesTheFirstBall expects 0.72 * 0.82 at 0
    // degrees: three degrees of cold take 0.03 off the second factor.
    for (const Case& c :
         {Case{"Sunny", 28, 1.107}, Case{"Snowy", -3, 0.5688}, Case{"Fine", 11, 1.0323},
          Case{"Overcast", 12, 0.97}, Case{"Cloudy", 18, 0.93}, Case{"Windy", 19, 0.8217},
          Case{"Rainy", 15, 0.77}}) {
        EXPECT_NEAR(ConditionsFactorFor(c.weather, c.t, 0), c.factor, 1e-12) << c.weather;
    }
}

TEST(AggressionButtons, EnabledForTheHumanSidesOnly)
{
    // The argument is the number of human sides, and home comes first: 1 enables the four home
    // buttons and 2 adds the four away ones.
    const AggressionButtons none{};
    EXPECT_EQ(AggressionButtonsFor(0), none);
    const AggressionButtons home{true, true, true, true, false, false, false, false};
    EXPECT_EQ(AggressionButtonsFor(1), home);
    const AggressionButtons both{true, true, true, true, true, true, true, true};
    EXPECT_EQ(AggressionButtonsFor(2), both);
}

// The squads are real files in a folder of the test's own, so a test may replace or remove one.
// With 20 rating points and 32 degrees Fahrenheit, the attendance starts from the same 928 as in
// the Attendance test.
struct MatchStartTest : ::testing::Test {
    void SetUp() override
    {
        // Home ratings add up to 12 and away ratings to 8: 20 in all.
        dir.Write("England.txt",
                  CrLfLines(SquadLines("Eng", {"2", "2", "2", "2", "2", "0", "0", "1", "0", "1"})));
        dir.Write("Australia.txt",
                  CrLfLines(SquadLines("Aus", {"1", "1", "1", "1", "1", "0", "0", "1", "1", "1"})));
        MatchHeader& h = match.Header;
        h.FriendlyHomeTeamDisplayed = "England";
        h.FriendlyAwayTeamDisplayed = "Australia";
        h.MatchTeams = "England vs Australia";
        h.VenueDisplayed = "Gt Yarmouth";
        h.WeatherDisplayed = "Snowy";
        h.TemperatureC = 0;
        h.TemperatureF = 32;
        h.Batbowl = "field";
    }

    // Leaves traces of a previous match everywhere match start must clear.
    void PlayedBefore()
    {
        // Each side is reset before it is marked, so a repeated call, as in the failure cases,
        // gives the same figures again.
        for (SideScoreboard& side : match.Board) {
            side = SideScoreboard{};
            side.Batting[0] = {17, 9, "b Someone"};
            side.Bowling[1] = {8, 20, 2};
            side.Total = 99;
            side.Wickets = 3;
            side.Balls = 40;
            side.RunRate = 247;
            side.BatAgg = 19;
            side.BowlAgg = 2;
        }
        match.NameBoxes[kHome][0] = "Old Home 1";
        match.RunsNeeded = 12;
        match.RunRateReq = 300;
        match.ChaseWon = true;
        match.InningsBalls = 7;
        match.InningsTotal = 21;
        match.InningsWickets = 2;
        match.BallRuns = 3;
        // The target and the worm are marked for the opposite reason: a start must leave them as
        // they are.
        match.TargetScore = 77;
        match.Worm[kHome][5] = 4;
    }

    ScratchDir dir;
    ScriptedClock clock;
    Random random{clock};
    Options options;
    Match match;
};

TEST_F(MatchStartTest, PreparesTheFirstBall)
{
    PlayedBefore();
    match.PlayerCount = 1;
    random.SetSeed(0);  // RandomReal() = 1 / 2^32: the lowest attendance
    const AggressionButtons buttons = StartMatch(match, random, options, dir.Path());

    EXPECT_EQ(buttons, AggressionButtonsFor(1));
    EXPECT_EQ(match.Squads[kHome].PlayerName[2], "Eng Player 3");
    EXPECT_EQ(ScoreboardText(match, "HomeNameBox3"), "Eng Player 3");
    EXPECT_EQ(ScoreboardText(match, "AwayBowlerBox5"), match.Squads[kAway].PlayerName[4]);
    EXPECT_EQ(match.Squads[kAway].ShortName[4], "Aus5");
    EXPECT_EQ(match.InningsCaption[kHome], "England Innings");
    EXPECT_EQ(match.InningsCaption[kAway], "Australia Innings");
    // Seed 0 gives a share of hardly more than 0.8: 928 * 0.8 is cut to 742, and 742 / 30 to 24.
    EXPECT_EQ(match.Attendance, 24);
    EXPECT_EQ(match.Caption, "England vs Australia from Gt Yarmouth - Attendance: 24");
    for (const SideScoreboard& side : match.Board) {
        for (const BattingFigures& b : side.Batting) {
            // The marks from PlayedBefore are positive, so one that survived would lift its sum
            // above 0.
            EXPECT_EQ(b.Runs + b.Faced, 0);
            EXPECT_EQ(b.HowOut, "");
        }
        for (const BowlingFigures& b : side.Bowling) {
            EXPECT_EQ(b.Balls + b.Runs + b.Wickets, 0);
        }
        EXPECT_EQ(side.Total + side.Wickets + side.Balls + side.RunRate, 0);
        EXPECT_EQ(side.BatAgg, 10);
        EXPECT_EQ(side.BowlAgg, 10);
    }
    EXPECT_EQ(match.RunsNeeded, 0);
    EXPECT_EQ(match.RunRateReq, 0);
    EXPECT_FALSE(match.ChaseWon);
    EXPECT_EQ(match.InningsBalls + match.InningsTotal + match.InningsWickets + match.BallRuns, 0);
    EXPECT_TRUE(match.NextBallEnabled);
    EXPECT_NEAR(match.ConditionsFactor, 0.72 * 0.82, 1e-12);
    // The header says "field" for the home side, so the away side bats first.
    EXPECT_EQ(match.FirstBatSide, kAway);
    EXPECT_EQ(match.BattingSide, kAway);
    EXPECT_EQ(match.CommentaryA, "England vs Australia");
    EXPECT_EQ(match.CommentaryB, "Live from Gt Yarmouth");
    EXPECT_EQ(match.HomeDifficultyFactor, 1.0);
    EXPECT_EQ(match.AwayDifficultyFactor, 1.0);
    // Left alone: the target and the worms.
    EXPECT_EQ(match.TargetScore, 77);
    EXPECT_EQ(match.Worm[kHome][5], 4.0);
}

TEST_F(MatchStartTest, BattingOrderFromBatbowl)
{
    struct Case {
        const char* batbowl;
        int before;
        int first;
    };
    // Only the exact words decide. With an empty text or "Bat" the earlier FirstBatSide stands:
    // "Bat" after kAway leaves the away side in, where "bat" would put the home side in.
    for (const Case& c :
         {Case{"bat", kAway, kHome}, Case{"field", kHome, kAway}, Case{"", kAway, kAway},
          Case{"", kHome, kHome}, Case{"Bat", kAway, kAway}}) {
        match.Header.Batbowl = c.batbowl;
        match.FirstBatSide = c.before;
        // Starts on the wrong side on purpose, so the check shows that BattingSide is set from
        // FirstBatSide even when the order itself does not change.
        match.BattingSide = Other(c.before);
        StartMatch(match, random, options, dir.Path());
        EXPECT_EQ(match.FirstBatSide, c.first) << c.batbowl;
        EXPECT_EQ(match.BattingSide, c.first) << c.batbowl;
    }
}

TEST_F(MatchStartTest, DifficultyFromTheOptions)
{
    struct Case {
        int level;  // 0: the bar never moved
        double home, away;
    };
    // Home is 1.2 - 0.02 * level and away is 0.8 + 0.02 * level, so level 20 gives 0.8 and 1.2.
    // Level 0 stays out of the formula, which would give 1.2 at home, and plays as 1.0 for both
    // sides.
    for (const Case& c :
         {Case{0, 1.0, 1.0}, Case{20, 0.8, 1.2}, Case{1, 1.18, 0.82}, Case{10, 1.0, 1.0}}) {
        Options o;
        if (c.level != 0) {
            o.SetDifficulty(c.level);
        }
        StartMatch(match, random, o, dir.Path());
        EXPECT_NEAR(match.HomeDifficultyFactor, c.home, 1e-12) << c.level;
        EXPECT_NEAR(match.AwayDifficultyFactor, c.away, 1e-12) << c.level;
    }
}

TEST_F(MatchStartTest, AFailingStartLeavesTheBallDisabled)
{
    struct Case {
        const char* what;
        std::string awayFile;  // empty: no file
        const char* message;
        bool squadFailed;
    };
    const std::vector<Case> cases{
        {"missing away squad", "", "\": File not found", true},
        {"bad away rating",
         CrLfLines(SquadLines("Aus", {"1", "x", "1", "1", "1", "0", "0", "1", "1", "1"})),
         "\" at line 12: 'x' is not a valid floating point value", true},
        // Refused at the long line itself, without reading the rest of the file.
        {"10 MB rating line",
         CrLfLines(SquadLines(
             "Aus", {std::string(10u << 20, '7'), "1", "1", "1", "1", "0", "0", "1", "1", "1"})),
         "\" at line 11: The line is longer than 4096 characters", true},
        // 1e9 squared is no attendance a whole number can hold.
        {"absurd ratings",
         CrLfLines(SquadLines("Aus", {"1e9", "1", "1", "1", "1", "0", "0", "1", "1", "1"})),
         "Invalid floating point operation", false},
    };
    // One match goes through all the cases, so each case first puts back the old figures, the
    // captions and the button, and removes the away file of the case before.
    for (const Case& c : cases) {
        PlayedBefore();
        match.NextBallEnabled = true;  // an abandoned match left the button usable
        match.InningsCaption = {"Old Innings", "Old Innings"};
        std::filesystem::remove(dir.Path() / "Australia.txt");
        if (!c.awayFile.empty()) {
            dir.Write("Australia.txt", c.awayFile);
        }
        random.SetSeed(0);
        // A squad's error says whose file it is and where.
        const std::string named = c.squadFailed
                                      ? "Cannot read the away squad \"" +
                                            (dir.Path() / "Australia.txt").string() + c.message
                                      : c.message;
        EXPECT_EQ(ErrorOf([&] { StartMatch(match, random, options, dir.Path()); }), named)
            << c.what;
        // The home squad is already in match.Squads when the away file fails, so after such a
        // start Squads and the name boxes can show different players.
        EXPECT_EQ(match.Squads[kHome].PlayerName[0], "Eng Player 1");  // home was read first
        if (c.squadFailed) {
            // The name boxes still show the previous match's players, not half a new squad.
            EXPECT_EQ(ScoreboardText(match, "HomeNameBox1"), "Old Home 1") << c.what;
        }
        EXPECT_FALSE(match.NextBallEnabled) << c.what;
        // rfind with position 0 looks only at the start of the text, so this says that no failed
        // start got as far as the new caption.
        EXPECT_NE(match.Caption.rfind("England vs Australia", 0), 0u) << c.what;
        if (c.squadFailed) {
            // Nothing after the squads was touched: the old match still shows.
            EXPECT_EQ(match.InningsCaption[kHome], "Old Innings") << c.what;
            EXPECT_EQ(match.Side(kHome).Total, 99) << c.what;
            EXPECT_EQ(match.InningsBalls, 7) << c.what;
        }
    }
}

// The first match of a run whose squads fail shows the sides and the reason, not the captions the
// fields were made with; a later one keeps the previous match's panels.
TEST(StartFailure, ReplacesOnlyTheCaptionsNoMatchHasSet)
{
    // Nothing has started this match, so it still has the captions it was built with, and those
    // may be replaced.
    Match first;
    first.Header.FriendlyHomeTeamDisplayed = "India";
    first.Header.FriendlyAwayTeamDisplayed = "Kenya";
    ShowStartFailure(first, "Cannot read the away squad \"/d/Kenya.txt\": File not found");
    EXPECT_EQ(first.InningsCaption[kHome], "India Innings");
    EXPECT_EQ(first.InningsCaption[kAway], "Kenya Innings");
    EXPECT_EQ(first.CommentaryA, "This match cannot start");
    EXPECT_EQ(first.CommentaryB, "Cannot read the away squad \"/d/Kenya.txt\": File not found");

    // With captions such as a played match has, the panels must stay, while CommentaryB still
    // changes to the newest reason.
    Match later = first;
    later.InningsCaption = {"England Innings", "Australia Innings"};
    ShowStartFailure(later, "Disk full");
    EXPECT_EQ(later.InningsCaption[kHome], "England Innings");
    EXPECT_EQ(later.InningsCaption[kAway], "Australia Innings");
    EXPECT_EQ(later.CommentaryB, "Disk full");
}

// A squad file that never ends (a device, a pipe) is refused at its first line instead of hanging
// the start for ever.
// An endless file is a device behind a link: refused before a byte of it is read.
TEST_F(MatchStartTest, AnEndlessSquadFileIsRefusedAtOnce)
{
    std::filesystem::remove(dir.Path() / "Australia.txt");
    if (!testing::MakeNode(dir.Path() / "zero", testing::Node::ZeroDevice)) {
        GTEST_SKIP() << "mknod refused here";
    }
    // A relative target is looked up from the link's own folder, so this finds the node made
    // above. The error names the link, because that is the path the start was given to read.
    std::filesystem::create_symlink("zero", dir.Path() / "Australia.txt");
    EXPECT_EQ(ErrorOf([&] { StartMatch(match, random, options, dir.Path()); }),
              "Cannot read the away squad \"" + (dir.Path() / "Australia.txt").string() +
                  "\": Not a file but a device");
}

}  // namespace
}  // namespace tidewick
