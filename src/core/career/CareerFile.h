#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/career/CareerPlay.h"
#include "core/career/CareerSeasons.h"
#include "core/common/TextFile.h"

namespace tidewick {

// Every career has a folder of its own under "careers" in the data folder, named as the career
// is: "career.txt" holds the season in play (and a match kept part-way), and each finished
// season is written once to a file of its own, "season-2002.txt", and never again. Saving after
// a match so rewrites one season's worth of text, however long the career has run.
inline constexpr std::string_view kCareersFolderName = "careers";
inline constexpr std::string_view kCareerFileName = "career.txt";

std::filesystem::path CareersFolderIn(const std::filesystem::path& dataDir);
std::filesystem::path CareerFolderOf(const std::filesystem::path& dataDir, const std::string& name);
std::filesystem::path CareerFileIn(const std::filesystem::path& careerFolder);
std::filesystem::path SeasonFileIn(const std::filesystem::path& careerFolder, int year);
std::filesystem::path CareerBackupOf(const std::filesystem::path& file);

// The season in play as readable text with CR LF line ends, headed by its version.
std::string CareerText(const CareerSeasons& career, const KeptCareerMatch* kept = nullptr);
std::string SeasonText(const SeasonSummary& season);
// Raise an Error saying which line is wrong when the text is not what this game wrote.
CareerSeasons ParseCareer(const std::string& bytes);
SeasonSummary ParseSeason(const std::string& bytes);

// Replaces "career.txt" in the career's folder (made when missing) safely, under the lock of
// the file where it really lives (LockFileOf). `sink` is for tests.
void SaveCareer(const std::filesystem::path& careerFolder, const CareerSeasons& career,
                const KeptCareerMatch* kept = nullptr, ByteSink* sink = nullptr);

// Closes the season in play: its season file is written, then the career moves on to the next
// season and is saved. Killed at any point, the folder holds either the finished season still in
// play (and closing it again writes the same season file) or the next season beside the season
// file: nothing played is lost. Returns the finished season.
SeasonSummary CloseSeason(const std::filesystem::path& careerFolder, CareerSeasons& career,
                          ByteSink* sink = nullptr);

struct CareerOnDisk {
    std::optional<CareerSeasons> Held;
    std::optional<KeptCareerMatch> Kept;
    // A kept match that cannot be resumed costs only itself, as in a competition: the file is
    // copied to its backup and written back without it, and this says so. Empty otherwise.
    std::string KeptDamage;
    // A pick that cannot be read costs only itself too: the file is copied to its backup and
    // written back without it, the side plays the computer's pick, and this says so, naming the
    // file and the line. Empty otherwise.
    std::string PickDamage;
};

// Nothing held when the folder has no career file. A damaged career file is moved aside to
// "career.txt.bak" and an Error says so, naming both files.
CareerOnDisk LoadCareer(const std::filesystem::path& careerFolder);

struct SeasonsOnDisk {
    std::vector<SeasonSummary> Seasons;  // from the first, in order
    // A damaged or missing season file is left out and named here; a damaged one is copied to
    // its backup first.
    std::vector<std::string> Damage;
};
// The finished seasons of a career, read from their files.
SeasonsOnDisk LoadSeasons(const std::filesystem::path& careerFolder, const CareerSeasons& career);

// A new career in the data folder: made from `setup`, saved in its own folder and returned. A
// name already kept is refused, so no career is ever written over by another.
CareerSeasons StartCareer(const std::filesystem::path& dataDir, const CareerSetup& setup,
                          std::uint32_t startMs);

// The names of the careers kept in the data folder, in order.
std::vector<std::string> CareerNames(const std::filesystem::path& dataDir);
// Removes a career's folder with everything in it.
void DeleteCareer(const std::filesystem::path& dataDir, const std::string& name);

}  // namespace tidewick
