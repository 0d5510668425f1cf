#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "core/engine/Match.h"
#include "core/history/HistoryKeeper.h"
#include "core/records/GameRecords.h"
#include "core/records/RecordsKeeper.h"
#include "core/session/MatchSession.h"
#include "sim/SimSettings.h"

namespace tidewick::sim {

// What outlives each match when the command line asks for it: the all-time records, kept by the
// game's own keeper (loaded at the start, updated as every match closes, joined to the file at
// the end, so a game playing on the same file at the same time loses nothing), each match's
// scorecard, and the match history. Failures are reported on `errors` in the error box's words
// and play goes on, as it does in the game.
class MatchKeeper {
public:
    // A run waits for the disk once for this many history records, and once at its end.
    static constexpr int kHistorySyncEvery = 500;

    MatchKeeper(const SimSettings& settings, std::FILE* errors);

    // Where match `number` (counted from 1) goes when it completes; nothing it does raises.
    MatchOutlets Outlets(std::uint64_t number);
    void Finish();

    // A scorecard, the records or the history could not be written.
    bool WriteFailed() const { return writeFailed_; }

private:
    void MatchClosed(const Match& match, std::uint64_t number);
    void Keep(const MatchRecord& record);

    const SimSettings& settings_;
    std::FILE* errors_;
    GameRecords records_;
    RecordsKeeper keeper_{records_};
    std::optional<HistoryKeeper> history_;
    std::function<void(const MatchRecord&)> appendHistory_;
    bool writeFailed_ = false;
    // One failed append is reported; the rest of the run would only repeat it.
    bool historyFailed_ = false;
};

}  // namespace tidewick::sim
