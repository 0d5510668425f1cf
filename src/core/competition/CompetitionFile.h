#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/competition/Competition.h"
#include "core/competition/MatchCheckpoint.h"

namespace tidewick {

inline constexpr std::string_view kCompetitionFileName = "competition.cfg";
inline constexpr std::string_view kCompetitionBackupName = "competition.cfg.bak";

// The competition as readable text with CR LF line ends, headed by its version.
std::string CompetitionText(const Competition& competition);
// Raises an Error saying which line is wrong when the text is not a competition this game
// wrote.
Competition ParseCompetition(const std::string& bytes);

// Replaces the file safely. A match of the competition left part-way, when there is one, is
// written after the competition's own text.
void SaveCompetition(const std::filesystem::path& file, const Competition& competition,
                     const MatchCheckpoint* kept = nullptr);

// What "competition.cfg" holds: the competition, and the match of it kept to be resumed.
struct CompetitionOnDisk {
    std::optional<Competition> Held;
    std::optional<MatchCheckpoint> Kept;
    // A kept match that could not be read, or that is not a match the competition has to play,
    // costs only itself: the whole file is copied to the backup, the competition is written back
    // without it, and this says so, naming both files. Empty otherwise.
    std::string KeptDamage;
};

// Nothing held when there is no file. A damaged competition is moved aside to the backup beside
// it and an Error says so, naming both. The file is read up to a bound far beyond any
// competition's size.
CompetitionOnDisk LoadCompetitionFile(const std::filesystem::path& file);
// The competition alone, a damaged kept match left out as LoadCompetitionFile leaves it.
std::optional<Competition> LoadCompetition(const std::filesystem::path& file);

// Moves a competition under way aside to the backup beside it, so a new one can start.
void KeepCompetitionAsBackup(const std::filesystem::path& file);

std::filesystem::path CompetitionBackupOf(const std::filesystem::path& file);

}  // namespace tidewick
