#pragma once

#include <optional>

namespace tidewick {

// Answers --help and --version by printing on stdout, before Qt is started, so that neither needs
// a display. Returns the exit status when the command line was such a question; otherwise
// nothing, and the game starts as it always does.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace tidewick
