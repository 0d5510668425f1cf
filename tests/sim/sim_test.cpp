#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
        dir_ = fs::temp_directory_path() / (std::string("tidewick-sim-") + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "squads");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Squads() const { return dir_ / "squads"; }

    RunResult Run(const std::vector<std::string>& arguments) const
    {
        std::string command = Quoted(TIDEWICK_SIM_BINARY);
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
    for (const Case& c :
         {Case{"missing", false, "", "File not found.\n"},
          Case{"bad rating", true, "abc", "'abc' is not a valid floating point value.\n"}}) {
        fs::remove_all(Squads());
        fs::create_directories(Squads());
        WriteSquad("England.txt", "Eng", "10", "20");
        if (c.writeAway) {
            WriteSquad("Australia.txt", "Aus", c.awayRating, "20");
        }
        const RunResult r = Run({"--data", Squads().string(), "--clock", "0", "--log"});
        EXPECT_EQ(r.Status, 1) << c.what;
        EXPECT_EQ(r.Err, c.message) << c.what;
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
    };
    for (const auto& arguments : cases) {
        const RunResult r = Run(arguments);
        EXPECT_EQ(r.Status, 2) << arguments[0];
        EXPECT_NE(r.Err.find("usage: tidewick-sim"), std::string::npos) << arguments[0];
        EXPECT_EQ(r.Out, "") << arguments[0];
    }
}

}  // namespace
