#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A match's steps and a competition's changes belong to the match session and the competition's
// keeper in the core; the windows and the simulator drive those and never take a step themselves,
// so no two of them can come to do it differently.
const std::regex& SessionSteps()
{
    static const std::regex steps(
        R"(\b(StartMatch|BowlBall|AppendRecord|KeepCompletedMatch|SyncHistory|SaveCompetition|)"
        R"(LoadCompetitionFile|KeepCompetitionAsBackup|RecordResult)\s*\(|)"
        R"((\.|->)\s*Append\s*\()");
    return steps;
}

std::vector<std::string> StepsTakenIn(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (std::regex_search(line, SessionSteps())) {
                found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

TEST(SessionCallers, TheRuleCatchesEveryStepItNames)
{
    const struct {
        const char* Line;
        bool Step;
    } cases[] = {
        {"    StartMatch(match_, rng_, options_, folder_);", true},
        {"RunHandler(this, [this] { tidewick::BowlBall(match_, rng_); });", true},
        {"KeepCompletedMatch (HistoryFileIn(folder_), match, kind);", true},
        {"SaveCompetition(File(), *competition_, nullptr);", true},
        {"competition_->RecordResult(fixture, result);", true},
        {"history_->Append(record);", true},
        {"history.Append(record);", true},
        {"session_->Bowl();", false},
        {"aggressionButtons_ = session_->Start(options_, SquadDirectory(folder_));", false},
        {"// BowlBall is the engine's press", false},
        {"outlets.History = history.Outlet();", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::regex_search(c.Line, SessionSteps()), c.Step) << c.Line;
    }
}

TEST(SessionCallers, NeitherTheWindowsNorTheSimulatorTakeAStepOfTheSession)
{
    for (const char* folder : {"src/app", "src/sim"}) {
        const std::vector<std::string> found = StepsTakenIn(fs::path(TIDEWICK_SOURCE_DIR) / folder);
        std::string lines;
        for (const std::string& line : found) {
            lines += line + "\n";
        }
        EXPECT_TRUE(found.empty()) << lines;
    }
}

}  // namespace
