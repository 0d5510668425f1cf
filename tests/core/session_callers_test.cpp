#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A match's steps and a competition's changes belong to the match session and the competition's
// keeper in the core, and a kept match's text to the files that keep it; the windows and the
// simulator drive those and never take a step themselves, so no two of them can come to do it
// differently.
constexpr std::array<std::string_view, 15> kSessionSteps{
    "StartMatch",         "BowlBall",        "AppendRecord",        "KeepCompletedMatch",
    "SyncHistory",        "SaveCompetition", "LoadCompetitionFile", "KeepCompetitionAsBackup",
    "RecordResult",       "CheckpointText",  "ParseCheckpoint",     "KeptMatchText",
    "ReadKeptCheckpoint", "NotResumable",    "ReadKeptOrLetGo"};

bool IsWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Whether `name` stands at `at` as a whole word called as a function: "Name (" or "Name(".
bool CalledAt(std::string_view line, std::size_t at, std::string_view name)
{
    if (at > 0 && IsWordCharacter(line[at - 1])) {
        return false;
    }
    std::size_t after = at + name.size();
    while (after < line.size() && std::isspace(static_cast<unsigned char>(line[after])) != 0) {
        ++after;
    }
    return after < line.size() && line[after] == '(';
}

// Whether a member called Append is called: ".Append(" or "->Append (".
bool AppendCalledAt(std::string_view line, std::size_t at)
{
    std::size_t before = at;
    while (before > 0 && std::isspace(static_cast<unsigned char>(line[before - 1])) != 0) {
        --before;
    }
    const bool member = (before >= 1 && line[before - 1] == '.') ||
                        (before >= 2 && line.substr(before - 2, 2) == "->");
    return member && CalledAt(line, at, "Append");
}

// A plain search rather than std::regex, whose headers the sanitizer build's compiler warns
// about.
bool TakesASessionStep(std::string_view line)
{
    for (const std::string_view name : kSessionSteps) {
        for (std::size_t at = line.find(name); at != std::string_view::npos;
             at = line.find(name, at + 1)) {
            if (CalledAt(line, at, name)) {
                return true;
            }
        }
    }
    for (std::size_t at = line.find("Append"); at != std::string_view::npos;
         at = line.find("Append", at + 1)) {
        if (AppendCalledAt(line, at)) {
            return true;
        }
    }
    return false;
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
            if (TakesASessionStep(line)) {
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
        // Whole names called, and members called Append, only.
        {"list -> Append (x);", true},
        {"MyStartMatch(match_);", false},
        {"StartMatchLater(match_);", false},
        {"rows.AppendRow(x);", false},
        {"Append(x);", false},
        {"RecordPlayedFixture(*career_, ref, match_, matchHome_, squads);", false},
        // A kept match is written, read and checked by the file that keeps it.
        {"const std::string text = CheckpointText(session_->Checkpoint(ticker_));", true},
        {"kept_ = ParseCheckpoint(bytes, 1);", true},
        {"if (NotResumable(kept, expected)) {", true},
        {"out += KeptMatchText(kept, \"kept 0 0 0\");", true},
        {"ResumeKeptMatch(this, *kept, contextOf, request);", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TakesASessionStep(c.Line), c.Step) << c.Line;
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
