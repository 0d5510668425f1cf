#include "sim/MatchKeeper.h"

#include <string>

#include "core/common/Error.h"
#include "core/history/MatchHistory.h"
#include "core/records/Scorecard.h"
#include "sim/SimReport.h"

namespace tidewick::sim {

namespace {

// Runs `action`; an Error it raises is shown as the error box would show it.
bool Reported(std::FILE* errors, auto&& action)
{
    try {
        action();
        return true;
    } catch (const Error& e) {
        ReportError(errors, e);
        return false;
    }
}

}  // namespace

MatchKeeper::MatchKeeper(const SimSettings& settings, std::FILE* errors)
    : settings_(settings), errors_(errors)
{
    if (settings_.RecordsFile) {
        // A missing or damaged file leaves the records it could not read at their start values;
        // the game starts all the same.
        Reported(errors_, [&] { keeper_.LoadFile(*settings_.RecordsFile); });
    }
}

void MatchKeeper::MatchClosed(const Match& match, std::uint64_t number)
{
    // Without a records file nothing ever reads the records, so a run does not keep them.
    if (settings_.RecordsFile) {
        keeper_.MatchClosed(match);
    }
    if (settings_.ScorecardDir) {
        // The export appends ".txt" to the chosen name.
        const auto chosen = *settings_.ScorecardDir / ("match-" + std::to_string(number));
        writeFailed_ |= !Reported(errors_, [&] { ExportScorecardFile(match, chosen); });
    }
    if (settings_.HistoryFile && !historyFailed_) {
        historyFailed_ = !Reported(
            errors_, [&] { KeepCompletedMatch(*settings_.HistoryFile, match, MatchKind{}); });
        writeFailed_ |= historyFailed_;
    }
}

void MatchKeeper::Finish()
{
    if (settings_.RecordsFile) {
        writeFailed_ |= !Reported(errors_, [&] { keeper_.SaveAtEnd(); });
    }
}

}  // namespace tidewick::sim
