#pragma once

#include <string>

namespace tidewick {

struct TeamTotalRecord {
    friend bool operator==(const TeamTotalRecord&, const TeamTotalRecord&) = default;

    int Runs = 0;
    int Wickets = 0;
    std::string Team;
    std::string Opponent;
};

struct StrikeRateRecord {
    friend bool operator==(const StrikeRateRecord&, const StrikeRateRecord&) = default;

    int Rate = 0;
    std::string Team;
    std::string Opponent;
};

struct BattingRecord {
    friend bool operator==(const BattingRecord&, const BattingRecord&) = default;

    int Runs = 0;
    int NotOut = 0;
    std::string Player;
    std::string Team;
    std::string Opponent;
};

struct BowlingRecord {
    friend bool operator==(const BowlingRecord&, const BowlingRecord&) = default;

    int Wickets = 0;
    int Runs = 0;
    std::string Player;
    std::string Team;
    std::string Opponent;
};

// The six all-time records, held in memory for the whole run.
struct GameRecords {
    TeamTotalRecord HighTotal;
    TeamTotalRecord LowTotal;
    StrikeRateRecord HighStrikeRate;
    BattingRecord HighScore;
    BowlingRecord BestBowling;
    BowlingRecord WorstBowling;

    friend bool operator==(const GameRecords&, const GameRecords&) = default;
};

}  // namespace tidewick
