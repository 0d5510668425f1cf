#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/history/MatchHistory.h"
#include "core/report/PlayerStats.h"
#include "core/setup/FixedLists.h"

namespace tidewick {

struct WinLoss {
    int Played = 0;
    int Won = 0;
    int Lost = 0;
    int Tied = 0;
    friend bool operator==(const WinLoss&, const WinLoss&) = default;
};

// Where a mark was set: against whom and when.
struct Occasion {
    std::string Opponent;
    std::string PlayedAt;
    friend bool operator==(const Occasion&, const Occasion&) = default;
};

struct TotalMark {
    int Runs = 0;
    int Wickets = 0;
    int Balls = 0;
    Occasion When;
    friend bool operator==(const TotalMark&, const TotalMark&) = default;
};

struct InningsMark {
    std::string Player;
    int Runs = 0;
    bool NotOut = false;
    int Balls = 0;
    Occasion When;
    friend bool operator==(const InningsMark&, const InningsMark&) = default;
};

struct BowlingMark {
    std::string Player;
    int Wickets = 0;
    int Runs = 0;
    Occasion When;
    friend bool operator==(const BowlingMark&, const BowlingMark&) = default;
};

// One player's career for one side, under one name: a squad edited to a new name starts anew.
struct Career {
    std::string Name;
    int Matches = 0;
    PlayerFigures Figures;
    std::optional<InningsMark> Highest;
    std::optional<BowlingMark> Best;
    friend bool operator==(const Career&, const Career&) = default;
};

enum class SideOutcome { Won, Lost, Tied };

// One match as the side saw it.
struct SideMatchResult {
    std::string PlayedAt;
    MatchKind Kind;
    std::string Opponent;
    std::string Venue;
    SideOutcome Outcome = SideOutcome::Tied;
    std::string Margin;  // "by 12 runs", "by 3 wickets"; empty for a tie
    int Runs = 0;
    int Wickets = 0;
    int Balls = 0;
    int OpponentRuns = 0;
    int OpponentWickets = 0;
    friend bool operator==(const SideMatchResult&, const SideMatchResult&) = default;
};

// The last matches a side's page lists and draws; older ones live on only in the figures.
inline constexpr std::size_t kKeptResults = 40;

// Everything the history says about one side. It holds figures, never the matches: a match of
// players already known adds nothing to it, however long the history grows.
struct SideStats {
    WinLoss All;
    WinLoss Friendlies;
    WinLoss Competitions;
    std::optional<TotalMark> Highest;
    // Among completed innings only: a chase won in a few balls is no low total.
    std::optional<TotalMark> Lowest;
    std::optional<InningsMark> BestInnings;
    std::optional<BowlingMark> BestBowling;
    std::vector<Career> Careers;           // in the order the players first played
    std::vector<SideMatchResult> Results;  // the last kKeptResults matches, oldest first
    friend bool operator==(const SideStats&, const SideStats&) = default;
};

// Adds one match to the figures of the side that played as `side` (kHome or kAway) in it.
void AddToSide(SideStats& stats, const MatchRecord& record, int side);

// Adds the figures of matches played after those of `stats`, worked out on their own: the result
// is what adding those matches one by one would have made, so a long history can be worked out in
// pieces at once.
void AppendLater(SideStats& stats, SideStats later);

// The figures of every side, worked out once from the records in the order they were played.
// A record naming a side the game does not know is left out of the figures.
class HistoryStats {
public:
    explicit HistoryStats(const std::vector<MatchRecord>& records);

    const SideStats& Side(int team) const { return sides_[static_cast<std::size_t>(team)]; }

private:
    std::array<SideStats, kTeamCount> sides_;
};

// Texts the statistics are shown in.
std::string ScoreText(int runs, bool notOut);             // 57, 57*
std::string BowlingText(int wickets, int runs);           // 3/20
std::string TotalText(int runs, int wickets, int balls);  // 134/3 (80)
std::string OutcomeText(const SideMatchResult& result);   // Won by 12 runs, Tied
std::string KindText(const MatchKind& kind);              // Friendly, or "Cup, Final"

}  // namespace tidewick
