#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Match.h"

namespace tidewick {

// Reads the squad file of `teamName` from `startupDir` into `squad`: five full names, five short
// names, five batting and five bowling ratings, the text colour and the background colour, one a
// line. Names and colours are kept exactly as written. A missing file or a rating that is no
// number raises an Error; whatever was read before the bad line stays in `squad`.
void LoadSquad(Squad& squad, const std::filesystem::path& startupDir, std::string_view teamName);

}  // namespace tidewick
