#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/setup/FriendlyConfiguration.h"

namespace tidewick::sim {

// How one run of the simulator is set up, as read from its command line.
struct SimSettings {
    std::filesystem::path DataDir = ".";
    FriendlySelections Selections{4, 0, 1, 0, 1, 0};  // England v Australia, watched
    bool HomeBatsFirst = true;                        // with one or two players
    std::optional<int> Level;
    std::uint32_t Seed = 0;
    std::optional<std::uint32_t> ClockMs;
    std::uint32_t BallMs = 3600;
    // A human never presses at exactly the same pace: up to this many extra milliseconds per
    // press, drawn apart from the game's generator.
    std::uint32_t JitterMs = 0;
    bool Random = false;
    std::uint64_t Matches = 1;
    bool Log = false;
    bool Help = false;
    bool Version = false;
    // The game's records file, loaded before the first match and saved after the last.
    std::optional<std::filesystem::path> RecordsFile;
    // The match history every completed match is appended to, as the game keeps it.
    std::optional<std::filesystem::path> HistoryFile;
    // Where each match's scorecard goes, as match-1.txt, match-2.txt and so on.
    std::optional<std::filesystem::path> ScorecardDir;
    // Every player's figures after the summary, and as CSV into a file.
    bool PlayerStats = false;
    std::optional<std::filesystem::path> CsvFile;
    // Every side plays every other this many times at home and as many away.
    std::optional<std::uint64_t> League;
    // A whole competition, watched, instead of friendlies: its format, its sides (all twenty
    // unless given), a league's legs and a series' length.
    std::optional<std::string> Competition;
    std::vector<int> CompetitionSides;
    int Legs = 1;
    int BestOf = 3;
    // The home side's chance of winning after every press, as a third column of the log.
    bool WinChance = false;
    // The human sides set the box they use to the captain's advice before every ball.
    bool FollowAdvice = false;
    // How many times the look ahead plays the rest of the match out; the game's count unless
    // given.
    std::optional<int> PlayOuts;
    // A whole career instead: the player's side, how many seasons and the first season's year.
    std::optional<int> CareerSide;
    std::uint64_t Seasons = 1;
    std::optional<std::filesystem::path> AlmanackDir;  // each season's almanack page goes here
    int FirstYear = 2002;
};

// Thrown for a command line the simulator cannot run; the text says what is wrong.
struct UsageError {
    std::string Message;
};

SimSettings ParseArguments(const std::vector<std::string_view>& arguments);

std::string UsageText();

}  // namespace tidewick::sim
