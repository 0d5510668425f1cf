#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/common/Colour.h"
#include "core/squads/SquadDraft.h"

namespace tidewick {

// A colour as red, green and blue, 0 to 255 each.
struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

// What a colour value shows as; none for a value that stands for no colour at all.
using ColourResolver = std::function<std::optional<Rgb>(ColourValue)>;

// Plain colours only: a desktop colour depends on the desktop, so it is left unjudged.
std::optional<Rgb> PlainColour(ColourValue value);

// The contrast of two colours, from 1 (the same) to 21 (black on white): the ratio of their
// relative luminances, each plus 0.05.
double ContrastRatio(const Rgb& a, const Rgb& b);

inline constexpr double kReadableContrast = 3.0;

// The span of one kind of rating, lowest to highest.
struct RatingRange {
    double Low = 0;
    double High = 0;
};

// The ratings the game's own sides are given: a rating far outside them plays, but makes a side
// no match for any other (or unbeatable) and carries its freak scores into the records.
struct RatingRanges {
    RatingRange Batting;
    RatingRange Bowling;
};

// The ranges of the ratings of the twenty sides in `folder`, over every side whose file loads;
// none when none does.
std::optional<RatingRanges> RatingRangesIn(const std::filesystem::path& folder);

// A draft judged line by line.
struct SquadCheck {
    // What stops a match start from loading the file, or a colour that would raise an error at
    // every ball, said so that a player knows what to write instead; empty when fine.
    std::array<std::string, kSquadLines> Errors;
    // What the game lets pass but plays badly; empty when fine.
    std::array<std::string, kSquadLines> Warnings;
    // The file as it would be saved is read back by the game's own reader without an error.
    bool Loads = false;
};

// With `usual`, a rating outside it is warned about.
SquadCheck CheckSquad(const SquadDraft& draft, const ColourResolver& resolve = PlainColour,
                      const std::optional<RatingRanges>& usual = std::nullopt);

}  // namespace tidewick
