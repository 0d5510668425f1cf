#pragma once

#include <QString>

#include <filesystem>

#include "gui/Prompter.h"

namespace tidewick {

// The folder the scorecard's save dialog opens in: the player's desktop, else their documents,
// else their home; never the game's data folder, where a scorecard would sit among the squads.
QString ScorecardStartFolder(const std::filesystem::path& dataFolder);

// The save dialog of "&Save as Text". The scorecard goes to the chosen name with ".txt" added,
// so that is the name checked: one that would replace a file the game keeps in its data folder
// is refused with a word why, and the dialog stays open for another.
SaveFileQuestion ScorecardSaveQuestion(const std::filesystem::path& dataFolder,
                                       const QString& suggested);

}  // namespace tidewick
