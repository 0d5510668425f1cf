#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/competition/CompetitionFormat.h"
#include "core/history/MatchHistory.h"
#include "core/session/CompetitionKeeper.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int Status = -1;
    std::string Out;
    std::string Err;
};

std::string Quoted(const std::string& argument)
{
    std::string quoted = "'";
    for (char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("tidewick-sim-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "squads");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Dir() const { return dir_; }
    fs::path Squads() const { return dir_ / "squads"; }

    RunResult Run(const std::vector<std::string>& arguments) const
    {
        // The player's state folder (where an interrupted save's journal is kept) is the test's.
        std::string command = "XDG_STATE_HOME=" + Quoted((dir_ / "state").string()) + " " +
                              Quoted(TIDEWICK_SIM_BINARY);
        for (const std::string& argument : arguments) {
            command += " " + Quoted(argument);
        }
        command += " >" + Quoted((dir_ / "out").string()) + " 2>" + Quoted((dir_ / "err").string());
        const int status = std::system(command.c_str());
        RunResult result;
        result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.Out = Slurp(dir_ / "out");
        result.Err = Slurp(dir_ / "err");
        return result;
    }

    // A squad of players "<tag> 1" to "<tag> 5" (short names "<tag>1".."<tag>5") whose every
    // batting and bowling rating is the same.
    void WriteSquad(const std::string& file, const std::string& tag, const std::string& batting,
                    const std::string& bowling) const
    {
        std::ofstream out(Squads() / file, std::ios::binary);
        for (int i = 1; i <= 5; ++i) {
            out << tag << " " << i << "\r\n";
        }
        for (int i = 1; i <= 5; ++i) {
            out << tag << i << "\r\n";
        }
        for (int i = 0; i < 5; ++i) {
            out << batting << "\r\n";
        }
        for (int i = 0; i < 5; ++i) {
            out << bowling << "\r\n";
        }
        out << "clWhite\r\nclBlack\r\n";
    }

    // England can neither bat nor be got out by anyone: batting 0 against bowling 100 gives
    // x = 0, out every ball; Australia's batting 0 against England's bowling 0 gives x = 1, one
    // run every ball and never a wicket.
    void WriteForcedSquads() const
    {
        WriteSquad("England.txt", "Eng", "0", "0");
        WriteSquad("Australia.txt", "Aus", "0", "100");
    }

private:
    fs::path dir_;
};

TEST_F(SimTest, SameArgumentsGiveTheSameBytes)
{
    const std::vector<std::string> arguments{"--data",   TIDEWICK_SOURCE_DIR "/assets/squads",
                                             "--random", "--matches",
                                             "25",       "--clock",
                                             "4321",     "--log"};
    const RunResult first = Run(arguments);
    const RunResult second = Run(arguments);
    ASSERT_EQ(first.Status, 0) << first.Err;
    EXPECT_EQ(first.Out, second.Out);
    EXPECT_EQ(first.Err, "");

    // One line per press, then the summary, whose ball count matches the presses logged.
    const std::vector<std::string> lines = Lines(first.Out);
    std::size_t presses = 0;
    while (presses < lines.size() && lines[presses].rfind("Ball ", 0) == 0) {
        ++presses;
    }
    ASSERT_LT(presses, lines.size());
    EXPECT_EQ(
        lines[presses].rfind("matches 25 balls " + std::to_string(presses) + " home-wins ", 0), 0u)
        << lines[presses];

    // Without the log only the summary is printed, and it is the same.
    std::vector<std::string> quiet(arguments.begin(), arguments.end() - 1);
    const RunResult silent = Run(quiet);
    EXPECT_EQ(silent.Out, first.Out.substr(first.Out.find("matches 25 ")));
}

TEST_F(SimTest, HomeAllOutInFiveBallsThenAwayWinsWithTheFirstRun)
{
    WriteForcedSquads();
    const RunResult r = Run({"--data", Squads().string(), "--players", "1", "--bat-first", "home",
                             "--clock", "0", "--log"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Out);
    ASSERT_GE(lines.size(), 7u);
    for (int ball = 1; ball <= 4; ++ball) {
        const std::string& line = lines[static_cast<std::size_t>(ball - 1)];
        // Bowled by Australia's player 5 in the first over; every dismissal phrase opens with
        // the batsman's short name.
        EXPECT_EQ(line.substr(0, line.find('\t')),
                  "Ball " + std::to_string(ball) + ": Aus 5 to Eng " + std::to_string(ball));
        EXPECT_EQ(line.substr(line.find('\t') + 1, 4), "Eng" + std::to_string(ball)) << line;
    }
    EXPECT_EQ(lines[4], "Ball 5: Aus 5 to Eng 5\tInnings Closed at 0 for 5 off 5 balls");
    EXPECT_EQ(lines[5], "Ball 1: Eng 5 to Aus 1\tAustralia win by 5 wickets");
    EXPECT_EQ(lines[6], "matches 1 balls 6 home-wins 0 away-wins 1 ties 0");
}

TEST_F(SimTest, AwayBatsOutTheEightyBallsAndWinsByEightyRuns)
{
    WriteForcedSquads();
    const RunResult r = Run({"--data", Squads().string(), "--players", "2", "--bat-first", "away",
                             "--clock", "0", "--log"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Out);
    ASSERT_GE(lines.size(), 86u);
    auto headline = [&](std::size_t press) {
        return lines[press - 1].substr(0, lines[press - 1].find('\t'));
    };
    // The bowlers by the ball: player 5, then 4 from ball 9, 3 from ball 57, 4 from 65, 3 at 80.
    EXPECT_EQ(headline(8), "Ball 8: Eng 5 to Aus 1");
    EXPECT_EQ(headline(9), "Ball 9: Eng 4 to Aus 1");
    EXPECT_EQ(headline(57), "Ball 57: Eng 3 to Aus 1");
    EXPECT_EQ(headline(65), "Ball 65: Eng 4 to Aus 1");
    EXPECT_EQ(lines[79], "Ball 80: Eng 3 to Aus 1\tInnings Closed at 80 for 0 off 80 balls");
    EXPECT_EQ(headline(81), "Ball 1: Aus 5 to Eng 1");
    EXPECT_EQ(lines[84], "Ball 5: Aus 5 to Eng 5\tAustralia win by 80 runs");
    EXPECT_EQ(lines[85], "matches 1 balls 85 home-wins 0 away-wins 1 ties 0");
}

// The log's third column with --win-chance: the home side's chance after the press.
std::string ChanceColumn(const std::string& line)
{
    const std::size_t second = line.find('\t', line.find('\t') + 1);
    return second == std::string::npos ? std::string("(none)") : line.substr(second + 1);
}

TEST_F(SimTest, WinChanceOfMatchesWhoseEveryBallIsFixed)
{
    struct Case {
        const char* Name;
        const char* EnglandBowling;
        const char* AustraliaBowling;
        const char* HomeChance;
        std::size_t Presses;
    };
    // England out every ball to Australia's bowling of 100, Australia a run a ball off England's
    // 0: England lose whatever is still to come. The other way round they make 80 for 0 and
    // Australia are all out in five balls: England win from the first ball on.
    const Case cases[] = {{"home all out", "0", "100", "0.0", 6},
                          {"home make eighty", "100", "0", "100.0", 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteSquad("England.txt", "Eng", "0", c.EnglandBowling);
        WriteSquad("Australia.txt", "Aus", "0", c.AustraliaBowling);
        const std::vector<std::string> plain{
            "--data", Squads().string(), "--players", "1",    "--bat-first",
            "home",   "--clock",         "0",         "--log"};
        std::vector<std::string> withChance = plain;
        withChance.push_back("--win-chance");
        const RunResult r = Run(withChance);
        const RunResult without = Run(plain);
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::vector<std::string> lines = Lines(r.Out);
        const std::vector<std::string> plainLines = Lines(without.Out);
        ASSERT_EQ(plainLines.size(), lines.size());
        ASSERT_GT(lines.size(), c.Presses);
        for (std::size_t i = 0; i < c.Presses; ++i) {
            EXPECT_EQ(ChanceColumn(lines[i]), c.HomeChance) << lines[i];
            EXPECT_EQ(lines[i], plainLines[i] + "\t" + c.HomeChance);
        }
        // The summary after the presses, unchanged.
        EXPECT_EQ(lines[c.Presses].rfind("matches 1 balls " + std::to_string(c.Presses), 0), 0u);
        for (std::size_t i = c.Presses; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], plainLines[i]);
        }
    }
}

TEST_F(SimTest, WinChanceAndAdviceLeaveTheMatchesAsTheyWere)
{
    const std::vector<std::string> plain{"--data",   TIDEWICK_SOURCE_DIR "/assets/squads",
                                         "--random", "--matches",
                                         "3",        "--clock",
                                         "777",      "--jitter-ms",
                                         "997",      "--log"};
    std::vector<std::string> withChance = plain;
    withChance.insert(withChance.end(), {"--win-chance", "--play-outs", "300"});
    const RunResult without = Run(plain);
    const RunResult with = Run(withChance);
    ASSERT_EQ(with.Status, 0) << with.Err;
    const std::vector<std::string> a = Lines(without.Out);
    const std::vector<std::string> b = Lines(with.Out);
    ASSERT_EQ(a.size(), b.size());
    const std::regex percent(R"((100|[1-9]?[0-9])\.[0-9])");
    std::size_t presses = 0;
    std::size_t homeWins = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].rfind("Ball ", 0) != 0) {
            EXPECT_EQ(b[i], a[i]);
            continue;
        }
        ++presses;
        const std::string chance = ChanceColumn(b[i]);
        EXPECT_TRUE(std::regex_match(chance, percent)) << b[i];
        EXPECT_EQ(b[i], a[i] + "\t" + chance);
        // A result is certain: the line that gives it has a chance of 0 or 100.
        const bool result = a[i].find(" win by ") != std::string::npos ||
                            a[i].find("Match Tied") != std::string::npos;
        if (result) {
            EXPECT_TRUE(chance == "100.0" || chance == "0.0") << b[i];
            homeWins += chance == "100.0" ? 1 : 0;
        }
    }
    EXPECT_GT(presses, 3u * 80u);
    // The summary counts the results the certain chances named.
    EXPECT_NE(with.Out.find(" home-wins " + std::to_string(homeWins) + " "), std::string::npos);

    // A player who follows the advice plays the same clock and the same generator: with fixed
    // balls nothing he sets can change them.
    WriteForcedSquads();
    const std::vector<std::string> human{
        "--data", Squads().string(), "--players", "1", "--clock", "0", "--log"};
    std::vector<std::string> advised = human;
    advised.insert(advised.end(), {"--follow-advice", "--play-outs", "200"});
    const RunResult followed = Run(advised);
    ASSERT_EQ(followed.Status, 0) << followed.Err;
    EXPECT_EQ(followed.Out, Run(human).Out);
}

TEST_F(SimTest, AWatchedMatchDrawsItsOwnBattingOrder)
{
    // From seed 0 in Summer the hand-on draws June, 16 degrees, day 6 and then the batting
    // draw 272: below 500, so the home side fields and Australia bats the eighty balls.
    WriteForcedSquads();
    const RunResult r = Run({"--data", Squads().string(), "--clock", "0"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(Lines(r.Out).at(0), "matches 1 balls 85 home-wins 0 away-wins 1 ties 0");
}

TEST_F(SimTest, RandomSelectionsReadTheClockOfTheFirstPress)
{
    // A reseed at 196 draws Denmark (3) at home and Pakistan (12) away.
    WriteSquad("Denmark.txt", "Den", "0", "0");
    WriteSquad("Pakistan.txt", "Pak", "0", "100");
    const RunResult r = Run({"--data", Squads().string(), "--random", "--players", "2",
                             "--bat-first", "home", "--clock", "196", "--log"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Out);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[5], "Ball 1: Den 5 to Pak 1\tPakistan win by 5 wickets");
    EXPECT_EQ(lines[6], "matches 1 balls 6 home-wins 0 away-wins 1 ties 0");
    EXPECT_EQ(lines[9], "team Denmark\tplayed 1 won 0 tied 0 win-share 0.0%");
    EXPECT_EQ(lines[10], "team Pakistan\tplayed 1 won 1 tied 0 win-share 100.0%");
}

TEST_F(SimTest, SquadFailuresShowTheErrorBoxText)
{
    struct Case {
        const char* what;
        bool writeAway;
        const char* awayRating;
        const char* message;
    };
    const std::string away =
        "Cannot read the away squad \"" + (Squads() / "Australia.txt").string();
    for (const Case& c : {Case{"missing", false, "", "\": File not found.\n"},
                          Case{"bad rating", true, "abc",
                               "\" at line 11: 'abc' is not a valid floating point value.\n"}}) {
        fs::remove_all(Squads());
        fs::create_directories(Squads());
        WriteSquad("England.txt", "Eng", "10", "20");
        if (c.writeAway) {
            WriteSquad("Australia.txt", "Aus", c.awayRating, "20");
        }
        const RunResult r = Run({"--data", Squads().string(), "--clock", "0", "--log"});
        EXPECT_EQ(r.Status, 1) << c.what;
        EXPECT_EQ(r.Err, away + c.message) << c.what;
        EXPECT_EQ(r.Out, "") << c.what;
    }
}

TEST_F(SimTest, BadArgumentsShowTheUsage)
{
    const std::vector<std::vector<std::string>> cases{
        {"--players", "3"},
        {"--home", "Narnia"},
        {"--venue", "Gt Yarmouth"},
        {"--weather", "sunny"},
        {"--season", "Monsoon"},
        {"--level", "0"},
        {"--level", "21"},
        {"--clock", "86400000"},
        {"--matches", "-1"},
        {"--seed", "x"},
        {"--ball-ms", "12ms"},
        {"--bogus"},
        {"--data"},
        {"--bat-first", "home"},
        {"--players", "1", "--bat-first", "both"},
        // Selections the configuration window never lets stand.
        {"--away", "England"},
        {"--home", "Australia"},
        {"--weather", "Snowy"},
        {"--weather", "Snowy", "--season", "Winter", "--venue", "Majorca"},
        {"--venue", "Barbados", "--season", "Winter"},
        // Reports that need something else, and leagues that cannot pick their own pairings.
        {"--csv", "rows.csv"},
        {"--league", "0"},
        {"--league", "1", "--home", "India"},
        {"--league", "1", "--matches", "2"},
        {"--league", "1", "--random"},
        {"--league", "1", "--players", "1"},
        {"--league", "1", "--weather", "Snowy", "--season", "Winter", "--venue", "Majorca"},
        // The look ahead's options need what they work on.
        {"--win-chance"},
        {"--follow-advice", "--log"},
        {"--play-outs", "100", "--log"},
        {"--win-chance", "--log", "--play-outs", "0"},
        {"--competition", "cup", "--log", "--win-chance"},
        {"--competition", "cup", "--follow-advice"},
    };
    for (const auto& arguments : cases) {
        const RunResult r = Run(arguments);
        EXPECT_EQ(r.Status, 2) << arguments[0];
        EXPECT_NE(r.Err.find("usage: tidewick-sim"), std::string::npos) << arguments[0];
        EXPECT_EQ(r.Out, "") << arguments[0];
    }
}

// Both answer on stdout and exit 0 without playing: the scratch folder has no squad files, so a
// match started by mistake would end in "File not found" and status 1.
TEST_F(SimTest, HelpAndVersionAnswerWithoutPlaying)
{
    const RunResult version = Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Out, "tidewick-sim 1.04.4\n");
    EXPECT_EQ(version.Err, "");

    const RunResult help = Run({"--data", Squads().string(), "--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_EQ(help.Out.rfind("usage: tidewick-sim [options]\n", 0), 0u) << help.Out;
    EXPECT_NE(help.Out.find("  --version "), std::string::npos);
    EXPECT_EQ(help.Err, "");
    // The help's words on --competition, its lines joined, name every format the run takes.
    std::string joined;
    for (std::istringstream lines(help.Out); std::getline(lines, joined);) {
        if (joined.find("--competition FORMAT") != std::string::npos) {
            std::string next;
            std::getline(lines, next);
            joined += " " + next.substr(next.find_first_not_of(' '));
            break;
        }
    }
    EXPECT_NE(joined.find(tidewick::FormatKeysList()), std::string::npos) << joined;
}

TEST_F(SimTest, SelectionsTheConfigurationKeepsArePlayed)
{
    const std::vector<std::vector<std::string>> cases{
        {"--weather", "Snowy", "--season", "Winter", "--venue", "Skegness"},
        {"--venue", "Barbados"},
        // "Random Selections" replaces the sides named, so they need not differ.
        {"--random", "--away", "England"},
    };
    for (std::vector<std::string> arguments : cases) {
        arguments.insert(arguments.end(),
                         {"--data", TIDEWICK_SOURCE_DIR "/assets/squads", "--clock", "0"});
        const RunResult r = Run(arguments);
        EXPECT_EQ(r.Status, 0) << arguments[1] << r.Err;
    }
}

// A records file: every line, the last one included, ends in CR LF.
std::string RecordsLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

TEST_F(SimTest, RecordsAreLoadedUpdatedAfterEveryMatchAndSaved)
{
    // Both matches: England all out for 0 in five balls, Australia winning with one run off one.
    WriteForcedSquads();
    const std::vector<std::string> held{
        "150",     "3",     "Kenya", "Nepal", "20",      "5",       "Kenya", "Nepal", "90",
        "Kenya",   "Nepal", "45",    "0",     "Old Bat", "Kenya",   "Nepal", "6",     "0",
        "Old Arm", "Nepal", "Kenya", "1",     "50",      "Old Leg", "Kenya", "Nepal"};
    std::vector<std::string> damaged = held;
    damaged[21] = "many";  // WorstBowling.Wickets: it and the lines after it stay at 0 and empty
    // Kept: the high total, the high score, six wickets for nothing. Beaten: the low total by
    // England's 0 for 5, the strike rate by Australia's 100, the worst bowling by Eng 5's 0 for 1
    // (it equals 0 for 0 on wickets and gives away more runs).
    const std::string expected =
        RecordsLines({"150",       "3",     "Kenya",     "Nepal",   "0",        "5",     "England",
                      "Australia", "100",   "Australia", "England", "45",       "0",     "Old Bat",
                      "Kenya",     "Nepal", "6",         "0",       "Old Arm",  "Nepal", "Kenya",
                      "0",         "1",     "Eng 5",     "England", "Australia"});

    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string errors;
    };
    const fs::path records = Dir() / "records.cfg";
    // A damaged file is kept aside before the run's end replaces it, as the game keeps it.
    const std::string damagedError = "Cannot read the records \"" + records.string() +
                                     "\" at line 22: 'many' is not a valid integer value. The "
                                     "file as it was is kept in \"" +
                                     records.string() + ".bak\".\n";
    for (const Case& c :
         {Case{"sound file", held, ""}, Case{"damaged file", damaged, damagedError}}) {
        std::ofstream(records, std::ios::binary) << RecordsLines(c.lines);
        const RunResult r =
            Run({"--data", Squads().string(), "--players", "1", "--bat-first", "home", "--clock",
                 "0", "--matches", "2", "--records", records.string()});
        EXPECT_EQ(r.Status, 0) << c.what;
        EXPECT_EQ(r.Err, c.errors) << c.what;
        EXPECT_EQ(Lines(r.Out).at(0), "matches 2 balls 12 home-wins 0 away-wins 2 ties 0")
            << c.what;
        EXPECT_EQ(Slurp(records), expected) << c.what;
        EXPECT_EQ(fs::exists(Dir() / "records.cfg.bak"), c.lines == damaged) << c.what;
    }
    EXPECT_EQ(Slurp(Dir() / "records.cfg.bak"), RecordsLines(damaged));
}

// A device or a pipe where a file is asked for: the run says which file and fails, and the node
// is left as it was. The device is made here with mknod, never linked to in /dev.
TEST_F(SimTest, ADeviceOrAPipeInPlaceOfAFileFailsTheRunNamingTheFile)
{
    WriteForcedSquads();
    struct Case {
        const char* Option;
        const char* Name;
        bool Device;
        std::string Says;
    };
    for (const Case& c : {Case{"--records", "records.cfg", true, "Not a file but a device"},
                          Case{"--records", "records.cfg", false, "Not a file but a named pipe"},
                          Case{"--history", "history.txt", false, "Not a file but a named pipe"},
                          Case{"--csv", "players.csv", true, "Not a file but a device"}}) {
        SCOPED_TRACE(::testing::Message() << c.Option << " " << c.Says);
        const fs::path node = Dir() / "node";
        const fs::path file = Dir() / c.Name;
        fs::remove(node);
        fs::remove(file);
        const int made = c.Device ? ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 5))
                                  : ::mkfifo(node.c_str(), 0666);
        if (made != 0) {
            GTEST_SKIP() << "mknod refused here";
        }
        fs::create_symlink("node", file);
        std::vector<std::string> arguments{"--data", Squads().string(), "--clock",
                                           "0",      c.Option,          file.string()};
        if (std::string(c.Option) == "--csv") {
            arguments.push_back("--player-stats");
        }
        const RunResult r = Run(arguments);
        EXPECT_EQ(r.Status, 1);
        EXPECT_NE(r.Err.find("\"" + file.string() + "\""), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
        struct stat info {};
        ASSERT_EQ(::lstat(node.c_str(), &info), 0);
        EXPECT_EQ(c.Device ? S_ISCHR(info.st_mode) : S_ISFIFO(info.st_mode), true);
        EXPECT_TRUE(fs::is_symlink(file));
    }
}

TEST_F(SimTest, ScorecardsAreSavedAsTheGameExportsThem)
{
    WriteForcedSquads();
    const fs::path cards = Dir() / "cards";
    fs::create_directories(cards);
    const RunResult r = Run({"--data", Squads().string(), "--players", "1", "--bat-first", "home",
                             "--clock", "0", "--matches", "2", "--scorecards", cards.string()});
    ASSERT_EQ(r.Status, 0) << r.Err;

    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(cards)) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"match-1.txt", "match-2.txt"}));

    // How each England batsman fell depends on the clock; the rest of the card does not.
    const std::string out =
        "(b Aus5|c Aus[1-4] b Aus5|c and b Aus5|lbw b Aus5|st Aus2 b Aus5|"
        "run out \\(Aus[1-5]\\))";
    std::string englandBatting;
    for (int i = 1; i <= 5; ++i) {
        englandBatting += "Eng " + std::to_string(i) + " " + out + " 0 \\(1\\)\r\n";
    }
    const std::regex card(
        "Tidewick 2002 Scorecard\r\n==================\r\n\r\n"
        "England vs Australia from Cleethorpes - Attendance: [0-9]+\r\n\r\n"
        "Weather: Sunny, Date: [0-9]+ [A-Za-z]+, Temperature: -?[0-9]+C \\(-?[0-9]+F\\)\r\n\r\n"
        "England Innings\r\n\r\n" +
        englandBatting +
        "\r\nTotal \\(For 5 Wickets, 5 Balls\\) 0\r\nStrike Rate: 0\r\n\r\n"
        "Aus 5 ([0-5])/0 off 5 balls\r\n\r\n\r\n"
        "Australia Innings\r\n\r\nAus 1 not out 1 \\(1\\)\r\n\r\n"
        "Total \\(For 0 Wickets, 1 Balls\\) 1\r\nStrike Rate: 100\r\n\r\n"
        "Eng 5 0/1 off 1 balls\r\n\r\n\r\nAustralia win by 5 wickets");
    for (const char* name : {"match-1.txt", "match-2.txt"}) {
        const std::string text = Slurp(cards / name);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text, match, card)) << name << ":\n" << text;
        // Aus 5 bowled all five balls and is credited with every wicket but the run outs.
        std::size_t runOuts = 0;
        for (auto at = text.find("run out ("); at != std::string::npos;
             at = text.find("run out (", at + 1)) {
            ++runOuts;
        }
        EXPECT_EQ(match[6].str(), std::to_string(5 - runOuts)) << name;
    }

    // A folder that is not there fails every export; the matches are still played.
    const RunResult lost = Run({"--data", Squads().string(), "--clock", "0", "--matches", "2",
                                "--scorecards", (Dir() / "gone").string()});
    EXPECT_EQ(lost.Status, 1);
    EXPECT_EQ(lost.Err, "File not found.\nFile not found.\n");
    EXPECT_EQ(Lines(lost.Out).at(0).rfind("matches 2 balls ", 0), 0u);
}

TEST_F(SimTest, HistoryKeepsEveryMatchOnALineOfItsOwnAndRunsAppend)
{
    // England all out for 0 in five balls, Australia's opener wins it with a single.
    WriteForcedSquads();
    const fs::path history = Dir() / "history.txt";
    const std::vector<std::string> arguments{
        "--data", Squads().string(), "--players", "1",         "--clock",
        "0",      "--matches",       "2",         "--history", history.string()};
    ASSERT_EQ(Run(arguments).Status, 0);
    const RunResult again = Run(arguments);
    ASSERT_EQ(again.Status, 0) << again.Err;

    std::string england;
    for (int i = 1; i <= 5; ++i) {
        england += "\tEng " + std::to_string(i) + "\to0/1";
    }
    const std::regex record(
        "TW1\t[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\tF\t\t\tCleethorpes\tSunny\t0\tA"
        "\tEngland\t0\t5\t5" +
        england +
        "\t0/0/0\t0/0/0\t1/1/0"
        "\tAustralia\t1\t0\t1\tAus 1\tn1/1\tAus 2\t-0/0\tAus 3\t-0/0\tAus 4\t-0/0"
        "\tAus 5\t-0/0\t0/0/0\t0/0/0\t5/0/[0-5]\t#[0-9a-f]{8}\r");
    const std::vector<std::string> lines = Lines(Slurp(history));
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::regex_match(line, record)) << line;
    }
    EXPECT_TRUE(fs::exists(Dir() / "history.txt.lock"));

    // A folder that is not there is reported once, and the matches are still played.
    const RunResult lost = Run({"--data", Squads().string(), "--clock", "0", "--matches", "3",
                                "--history", (Dir() / "gone" / "history.txt").string()});
    EXPECT_EQ(lost.Status, 1);
    EXPECT_EQ(lost.Err, "Cannot lock \"" + (Dir() / "gone" / "history.txt.lock").string() +
                            "\": File not found.\n");
    EXPECT_EQ(Lines(lost.Out).at(0).rfind("matches 3 balls ", 0), 0u);
}

}  // namespace

TEST_F(SimTest, PlayerStatsFollowTheSummaryAndGoToCsv)
{
    // England all out for 0 in five balls to Australia's player 5; Australia's opener wins it
    // with a single off England's player 5.
    WriteForcedSquads();
    const fs::path csv = Dir() / "rows.csv";
    const RunResult r = Run({"--data", Squads().string(), "--players", "1", "--bat-first", "home",
                             "--clock", "0", "--player-stats", "--csv", csv.string()});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Out);
    ASSERT_EQ(lines.size(), 5u + 10u);
    EXPECT_EQ(lines[4].rfind("team England", 0), 0u);
    const std::string tail = "balls-bowled 0 runs-conceded 0 wickets 0 bowling-average - economy -";
    EXPECT_EQ(lines[5],
              "player Australia\tAus 1\tinnings 1 runs 1 outs 0 balls 1 average - "
              "strike-rate 100.00 " +
                  tail);
    EXPECT_EQ(lines[6],
              "player Australia\tAus 2\tinnings 0 runs 0 outs 0 balls 0 average - "
              "strike-rate - " +
                  tail);
    // Every wicket fell to him but a run out, which no bowler is credited with.
    const std::regex bowler(
        "player Australia\tAus 5\tinnings 0 runs 0 outs 0 balls 0 average - "
        "strike-rate - balls-bowled 5 runs-conceded 0 wickets ([0-5]) "
        "bowling-average (-|0.00) economy 0.00");
    EXPECT_TRUE(std::regex_match(lines[9], bowler)) << lines[9];
    for (int player = 1; player <= 4; ++player) {
        EXPECT_EQ(lines[static_cast<std::size_t>(9 + player)],
                  "player England\tEng " + std::to_string(player) +
                      "\tinnings 1 runs 0 outs 1 balls 1 average 0.00 strike-rate 0.00 " + tail);
    }
    EXPECT_EQ(lines[14],
              "player England\tEng 5\tinnings 1 runs 0 outs 1 balls 1 average 0.00 "
              "strike-rate 0.00 balls-bowled 1 runs-conceded 1 wickets 0 "
              "bowling-average - economy 8.00");  // 1 run off 1 ball, 8 balls an over

    const std::vector<std::string> rows = Lines(Slurp(csv));
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0],
              "side,player,innings,runs,outs,balls,batting_average,strike_rate,"
              "balls_bowled,runs_conceded,wickets,bowling_average,economy");
    EXPECT_EQ(rows[1], "Australia,Aus 1,1,1,0,1,,100.00,0,0,0,,");
    EXPECT_EQ(rows[10], "England,Eng 5,1,0,1,1,0.00,0.00,1,1,0,,8.00");
}

TEST_F(SimTest, LeagueOfOnePlaysEveryPairingHomeAndAway)
{
    const RunResult r =
        Run({"--data", TIDEWICK_SOURCE_DIR "/assets/squads", "--clock", "0", "--league", "1"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lines = Lines(r.Out);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        lines.at(0), m,
        std::regex("matches 380 balls [0-9]+ home-wins ([0-9]+) away-wins ([0-9]+) ties "
                   "([0-9]+)")))
        << lines.at(0);
    const int decided = std::stoi(m[1]) + std::stoi(m[2]);
    const int ties = std::stoi(m[3]);

    const auto header = std::find(lines.begin(), lines.end(),
                                  "pos side          played   won  lost  tied  share  for/ball  "
                                  "against/ball");
    ASSERT_NE(header, lines.end());
    ASSERT_EQ(lines.end() - header, 21);
    const std::regex row(
        " *([0-9]+) (.{12}) +([0-9]+) +([0-9]+) +([0-9]+) +([0-9]+) +"
        "([0-9.]+)% +([0-9.]+) +([0-9.]+)");
    int won = 0, lost = 0, tied = 0;
    int previousWins = 38;
    std::set<std::string> sides;
    for (auto line = header + 1; line != lines.end(); ++line) {
        ASSERT_TRUE(std::regex_match(*line, m, row)) << *line;
        EXPECT_EQ(std::stoi(m[1]), line - header);
        sides.insert(m[2]);
        const int played = std::stoi(m[3]), w = std::stoi(m[4]), l = std::stoi(m[5]),
                  t = std::stoi(m[6]);
        EXPECT_EQ(played, 38) << *line;
        EXPECT_EQ(w + l + t, played) << *line;
        EXPECT_LE(w, previousWins) << *line;
        previousWins = w;
        won += w;
        lost += l;
        tied += t;
    }
    EXPECT_EQ(sides.size(), 20u);
    EXPECT_EQ(won, decided);
    EXPECT_EQ(lost, decided);
    EXPECT_EQ(tied, 2 * ties);
}

TEST_F(SimTest, ASeriesEndsWhenItCannotBeCaughtAndPrintsItsTable)
{
    WriteForcedSquads();
    const RunResult result = Run({"--data", Squads().string(), "--competition", "series", "--sides",
                                  "England,Australia", "--best-of", "5", "--clock", "1000"});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::vector<std::string> lines = Lines(result.Out);
    // Australia make a run a ball and England are out every ball: eight an over against nothing,
    // whoever bats first, since a side bowled out counts its ten overs.
    ASSERT_EQ(lines.size(), 12u) << result.Out;
    EXPECT_EQ(lines[0], "Series, 2 sides, clock 1000");
    EXPECT_EQ(lines[3], "  1 Australia          3    3    0    0    6  +8.000");
    EXPECT_EQ(lines[4], "  2 England            3    0    3    0    0  -8.000");
    for (int match = 0; match < 3; ++match) {
        const std::string& line = lines[static_cast<std::size_t>(5 + match)];
        EXPECT_EQ(line.rfind("Match " + std::to_string(match + 1) + ": Australia ", 0), 0u) << line;
        EXPECT_TRUE(line.ends_with("by 80 runs") || line.ends_with("by 5 wickets")) << line;
    }
    EXPECT_EQ(lines[8], "Match 4: Australia v England (not needed)");
    EXPECT_EQ(lines[9], "Match 5: England v Australia (not needed)");
    EXPECT_EQ(lines[10], "Series: England 0, Australia 3");
    EXPECT_EQ(lines[11], "Champion: Australia");
}

TEST_F(SimTest, ACompetitionsHistoryIsKeptUnderItsNameStageAndFixture)
{
    // As above: Australia take the series 3-0, and the two matches not needed are not played.
    WriteForcedSquads();
    const fs::path history = Dir() / "history.txt";
    const RunResult result =
        Run({"--data", Squads().string(), "--competition", "series", "--sides", "England,Australia",
             "--best-of", "5", "--clock", "1000", "--history", history.string()});
    ASSERT_EQ(result.Status, 0) << result.Err;
    const std::vector<std::string> lines = Lines(Slurp(history));
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t match = 0; match < lines.size(); ++match) {
        // Match 1 is at England's, and the venues take turns after it.
        const std::string home = match % 2 == 0 ? "England" : "Australia";
        const std::regex record(
            "TW2\t[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}\tC\tSeries"
            "\tMatch " +
            std::to_string(match + 1) + "\t[^\t]+\t[^\t]+\t[01]\t[HA]\t" + home +
            "\t.*\tseries 2 1000 #" + std::to_string(match) + "\t\t0\t\t#[0-9a-f]{8}\r");
        EXPECT_TRUE(std::regex_match(lines[match], record)) << lines[match];
    }
}

// The game's Simulate and Next Round, through the competition kept in its folder, beside the
// simulator's run of the same competition from the same clock: the same records, one by one.
TEST_F(SimTest, ACupsHistoryIsTheGamesRecordForRecord)
{
    const fs::path shipped = fs::path(TIDEWICK_SOURCE_DIR) / "assets" / "squads";
    const fs::path folder = Dir() / "game";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(shipped)) {
        fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    tidewick::CompetitionKeeper game(folder);
    game.Load();
    game.StartNew({&tidewick::CupFormat(), {0, 1, 2, 3, 4, 5, 6, 7}, 1, 3, {}}, 4000000);
    while (!game.Current()->Finished()) {
        game.TakeSquads();
        for (const int fixture : game.Current()->CurrentRound()) {
            game.Simulate(fixture, tidewick::MatchOutlets{});
        }
    }

    const fs::path history = Dir() / "sim-history.txt";
    const RunResult result = Run({"--data", shipped.string(), "--competition", "cup", "--sides",
                                  "8", "--clock", "4000000", "--history", history.string()});
    ASSERT_EQ(result.Status, 0) << result.Err;

    std::vector<tidewick::MatchRecord> simulated = tidewick::ReadHistory(history).Records;
    std::vector<tidewick::MatchRecord> played =
        tidewick::ReadHistory(tidewick::HistoryFileIn(folder)).Records;
    ASSERT_EQ(simulated.size(), 7u);
    ASSERT_EQ(played.size(), simulated.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        // Each is stamped with the minute it was played in.
        simulated[i].PlayedAt.clear();
        played[i].PlayedAt.clear();
        EXPECT_EQ(simulated[i], played[i]) << i;
        EXPECT_EQ(simulated[i].Kind.Competition, "Knock-out Cup") << i;
    }
    EXPECT_EQ(simulated.back().Kind.Stage, "Final");
}

TEST_F(SimTest, AWorldCupReplaysFromItsClockWithEveryReport)
{
    const std::vector<std::string> arguments{"--data",
                                             TIDEWICK_SOURCE_DIR "/assets/squads",
                                             "--competition",
                                             "world-cup",
                                             "--clock",
                                             "7654321",
                                             "--scorecards",
                                             Dir().string(),
                                             "--player-stats",
                                             "--csv",
                                             (Dir() / "players.csv").string()};
    const RunResult first = Run(arguments);
    ASSERT_EQ(first.Status, 0) << first.Err;
    EXPECT_EQ(Run(arguments).Out, first.Out);
    const std::vector<std::string> lines = Lines(first.Out);
    const std::regex row(
        R"( +[1-5] [A-Za-z ]{12} +4 +[0-4] +[0-4] +[0-4] +[0-8] +[-+][0-9]+\.[0-9]{3})");
    int rows = 0;
    int knockOuts = 0;
    for (const std::string& line : lines) {
        rows += std::regex_match(line, row) ? 1 : 0;
        knockOuts += line.rfind("Quarter-final", 0) == 0 || line.rfind("Semi-final", 0) == 0 ||
                             line.rfind("Final: ", 0) == 0
                         ? 1
                         : 0;
    }
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(knockOuts, 7);
    EXPECT_NE(first.Out.find("Champion: "), std::string::npos);
    EXPECT_TRUE(fs::exists(Dir() / "match-47.txt"));
    EXPECT_FALSE(fs::exists(Dir() / "match-48.txt"));
    EXPECT_TRUE(fs::exists(Dir() / "players.csv"));
    // Another start of the clock, another competition.
    std::vector<std::string> other = arguments;
    other[5] = "7654322";
    EXPECT_NE(Run(other).Out, first.Out);
}

TEST_F(SimTest, ACompetitionRefusesWhatItDecidesItself)
{
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--competition", "hockey"},
             {"--competition", "league", "--home", "India"},
             {"--competition", "cup", "--level", "3"},
             {"--legs", "2"},
             {"--competition", "series", "--best-of", "4"},
             {"--competition", "league", "--sides", "India,Atlantis"},
         }) {
        const RunResult result = Run(arguments);
        EXPECT_EQ(result.Status, 2) << arguments[0];
        EXPECT_NE(result.Err.find("usage:"), std::string::npos);
    }
}

TEST_F(SimTest, ACareerPrintsEverySeasonsChampionsAndRankingsAndReplaysFromItsClock)
{
    const fs::path history = Dir() / "history.txt";
    const std::vector<std::string> arguments{"--data",    TIDEWICK_SOURCE_DIR "/assets/squads",
                                             "--career",  "India",
                                             "--seasons", "2",
                                             "--clock",   "7654321",
                                             "--history", history.string()};
    const RunResult first = Run(arguments);
    ASSERT_EQ(first.Status, 0) << first.Err;
    const std::vector<std::string> lines = Lines(first.Out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Career of India, 2 seasons from 2002, clock 7654321");
    const std::regex season(R"(Season (\d{4}), (\d+) matches)");
    const std::regex series(R"([A-Za-z ]+ v [A-Za-z ]+ \(best of ([35])\): ([A-Za-z ]+ won|drawn) )"
                            R"((\d)(\.5)?-(\d)(\.5)?)");
    const std::regex rankingRow(R"( ?(\d+)  ([A-Za-z ]{14}) +(-?\d+))");
    // The living players' lines after each season's rankings.
    const std::regex leader(
        R"(Leading (run scorer|wicket taker): (.+) \(([A-Za-z ]+)\) (\d+) (runs|wickets))");
    const std::regex turnover(R"(Debuts (\d+), retirements (\d+))");
    std::vector<std::string> leaders;
    std::vector<int> turnovers;
    std::vector<std::string> headings;
    std::vector<int> seriesPerSeason;
    int matches = 0;
    int worldCups = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch m;
        if (std::regex_match(lines[i], m, season)) {
            matches += std::stoi(m[2]);
            seriesPerSeason.push_back(0);
        } else if (std::regex_match(lines[i], series)) {
            ++seriesPerSeason.back();
        } else if (std::regex_match(lines[i], m, leader)) {
            leaders.push_back(m[1].str() + " " + m[5].str());
            EXPECT_GT(std::stoi(m[4]), 0) << lines[i];
        } else if (std::regex_match(lines[i], m, turnover)) {
            turnovers.push_back(std::stoi(m[1]));
            // The pools keep eight to ten players a side: a winter's debuts fill its retirements.
            EXPECT_GE(std::stoi(m[1]), std::stoi(m[2])) << lines[i];
        } else if (lines[i].rfind("World Cup champion: ", 0) == 0) {
            ++worldCups;
            EXPECT_EQ(headings.size(), 1u) << "only 2003 has a World Cup";
        } else if (lines[i].rfind("Rankings after ", 0) == 0) {
            headings.push_back(lines[i]);
            int previous = 1 << 30;
            int sum = 0;
            ASSERT_GE(lines.size(), i + 21);
            for (int position = 1; position <= 20; ++position) {
                ASSERT_TRUE(std::regex_match(lines[i + position], m, rankingRow))
                    << lines[i + position];
                EXPECT_EQ(std::stoi(m[1]), position);
                const int rating = std::stoi(m[3]);
                EXPECT_LE(rating, previous);
                previous = rating;
                sum += rating;
            }
            // The first season's points only change hands: twenty sides of 1000 between them.
            if (headings.size() == 1) {
                EXPECT_EQ(sum, 20000);
            }
            i += 20;
        } else {
            ADD_FAILURE() << "unexpected line: " << lines[i];
        }
    }
    EXPECT_EQ(headings, (std::vector<std::string>{"Rankings after 2002", "Rankings after 2003"}));
    EXPECT_EQ(seriesPerSeason, (std::vector<int>{40, 40}));
    EXPECT_EQ(worldCups, 1);
    EXPECT_EQ(leaders, (std::vector<std::string>{"run scorer runs", "wicket taker wickets",
                                                 "run scorer runs", "wicket taker wickets"}));
    EXPECT_EQ(turnovers.size(), 2u);
    // Forty series of at least two matches, and the World Cup's 47.
    EXPECT_GE(matches, 2 * 80 + 47);
    EXPECT_EQ(static_cast<int>(Lines(Slurp(history)).size()), matches);
    // Each match a TW2 record of the career ("Simulated") and its season, counted from 1; the
    // last is the World Cup's final in the second season.
    std::vector<int> perSeason(2);
    const std::vector<std::string> records = Lines(Slurp(history));
    for (const std::string& record : records) {
        EXPECT_EQ(record.rfind("TW2\t", 0), 0u) << record;
        for (int counted = 1; counted <= 2; ++counted) {
            perSeason[static_cast<std::size_t>(counted - 1)] +=
                record.find("\tSimulated\t" + std::to_string(counted) + "\t") != std::string::npos
                    ? 1
                    : 0;
        }
    }
    EXPECT_EQ(perSeason[0] + perSeason[1], matches);
    EXPECT_GE(perSeason[1], 80 + 47);
    ASSERT_FALSE(records.empty());
    EXPECT_NE(records.back().find("\tWorld Cup\tFinal\t"), std::string::npos);

    fs::remove(history);
    EXPECT_EQ(Run(arguments).Out, first.Out);
    std::vector<std::string> other = arguments;
    other[7] = "7654322";
    EXPECT_NE(Run(other).Out, first.Out);
}

TEST_F(SimTest, ACareerRefusesWhatItDecidesItself)
{
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--career", "Atlantis"},
             {"--career", "India", "--home", "England"},
             {"--career", "India", "--competition", "league"},
             {"--career", "India", "--seasons", "0"},
             {"--seasons", "3"},
             {"--first-year", "2010"},
         }) {
        const RunResult result = Run(arguments);
        EXPECT_EQ(result.Status, 2) << arguments[0] << " " << arguments[1];
        EXPECT_NE(result.Err.find("usage:"), std::string::npos);
    }
}
