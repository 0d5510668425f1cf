#pragma once

#include <cstdint>

namespace tidewick {

// The range of an option's bar and where the bar starts in every run of the program.
struct OptionRange {
    int Minimum;
    int Maximum;
    int Default;
};

inline constexpr OptionRange kDifficultyRange{1, 20, 10};
inline constexpr OptionRange kSpeedRange{5, 30, 18};

// The options of one program run. Every value is 0 until its bar is first moved, and the readers
// take 0 as "never set": difficulty factors of 1.0 and ticker phases of 1800 ms, which is what
// the defaults (level 10, speed 18) give anyway.
struct Options {
    double DifficultyLevel = 0;
    double HomeLevelFactor = 0;
    double AwayLevelFactor = 0;
    std::uint16_t CommentarySpeed = 0;

    void SetDifficulty(int position)
    {
        DifficultyLevel = position;
        HomeLevelFactor = 1.2 - position * 0.02;
        AwayLevelFactor = position * 0.02 + 0.8;
    }

    void SetCommentarySpeed(int position)
    {
        CommentarySpeed = static_cast<std::uint16_t>(position);
    }

    // How long each of the ticker's two phases lasts.
    int TickerPhaseMs() const { return CommentarySpeed != 0 ? CommentarySpeed * 100 : 1800; }
};

}  // namespace tidewick
