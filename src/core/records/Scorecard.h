#pragma once

#include <filesystem>
#include <string>

#include "core/common/TextFile.h"
#include "core/engine/Match.h"

namespace tidewick {

// The scorecard as the match window's fields read at this moment: the header, the card of the
// side that batted first, the other card, and the commentary line. Lines end in CR LF, all but
// the last.
std::string ScorecardText(const Match& match);

// The name the save dialog suggests: the home side, " v ", the away side (England v India).
std::string SuggestedScorecardName(const Match& match);

// The file a name chosen in the save dialog stands for: the name with ".txt" appended, whatever
// it already ends in. A name that is only a folder is an invalid file name.
std::filesystem::path ScorecardFilePath(const std::filesystem::path& chosen);

// Writes the scorecard to the name chosen in the save dialog with ".txt" appended, whatever the
// name already ends in, and returns the path written. The file is replaced safely: a failed
// write raises an Error and leaves any earlier file of that name whole.
std::filesystem::path ExportScorecardFile(const Match& match, const std::filesystem::path& chosen,
                                          ByteSink* sink = nullptr);

}  // namespace tidewick
