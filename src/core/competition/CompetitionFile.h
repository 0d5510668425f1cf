#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/competition/Competition.h"

namespace tidewick {

inline constexpr std::string_view kCompetitionFileName = "competition.cfg";
inline constexpr std::string_view kCompetitionBackupName = "competition.cfg.bak";

// The competition as readable text with CR LF line ends, headed by its version.
std::string CompetitionText(const Competition& competition);
// Raises an Error saying which line is wrong when the text is not a competition this game
// wrote.
Competition ParseCompetition(const std::string& bytes);

// Replaces the file safely.
void SaveCompetition(const std::filesystem::path& file, const Competition& competition);

// None when there is no file. A damaged file is moved aside to the backup beside it and an Error
// says so, naming both.
std::optional<Competition> LoadCompetition(const std::filesystem::path& file);

// Moves a competition under way aside to the backup beside it, so a new one can start.
void KeepCompetitionAsBackup(const std::filesystem::path& file);

std::filesystem::path CompetitionBackupOf(const std::filesystem::path& file);

}  // namespace tidewick
