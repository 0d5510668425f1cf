#pragma once

#include <filesystem>
#include <string>

#include "common/TextFile.h"
#include "engine/Match.h"

namespace tidewick {

// The scorecard as the match window's fields read at this moment: the header, the card of the
// side that batted first, the other card, and the commentary line. Lines end in CR LF, all but
// the last.
std::string ScorecardText(const Match& match);

// Writes the scorecard to the name chosen in the save dialog with ".txt" appended, whatever the
// name already ends in, and returns the path written. The file is replaced safely: a failed
// write raises an Error and leaves any earlier file of that name whole.
std::filesystem::path ExportScorecardFile(const Match& match, const std::filesystem::path& chosen,
                                          ByteSink* sink = nullptr);

}  // namespace tidewick
