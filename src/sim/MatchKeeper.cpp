#include "sim/MatchKeeper.h"

#include <string>

#include "core/common/Error.h"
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
    if (settings_.HistoryFile) {
        history_.emplace(*settings_.HistoryFile, kHistorySyncEvery);
        appendHistory_ = history_->Outlet();
    }
}

MatchOutlets MatchKeeper::Outlets(std::uint64_t number)
{
    MatchOutlets outlets;
    // The scorecard goes with the records: both are of the match as its scoreboard stands.
    outlets.Records = [this, number](const Match& match) {
        MatchClosed(match, number);
        return false;
    };
    if (history_ && !historyFailed_) {
        outlets.History = [this](const MatchRecord& record) { Keep(record); };
    }
    return outlets;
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
}

void MatchKeeper::Keep(const MatchRecord& record)
{
    historyFailed_ = !Reported(errors_, [&] { appendHistory_(record); });
    writeFailed_ |= historyFailed_;
}

void MatchKeeper::Finish()
{
    if (history_ && !historyFailed_) {
        writeFailed_ |= !Reported(errors_, [&] { history_->Finish(); });
    }
    if (settings_.RecordsFile) {
        writeFailed_ |= !Reported(errors_, [&] { keeper_.SaveAtEnd(); });
    }
}

}  // namespace tidewick::sim
