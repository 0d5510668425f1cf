#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/competition/Competition.h"

namespace tidewick {

// The formats as one list in words, "A, B, C or D", made from their declaration when the program
// is built, so the lists the player and a screen reader are given name every format there is.
namespace format_lists {

using Field = std::string_view FormatRules::*;

constexpr std::size_t ListLength(Field field)
{
    std::size_t length = 0;
    for (std::size_t at = 0; at < kFormats.size(); ++at) {
        length += (kFormats[at].*field).size();
        if (at + 2 < kFormats.size()) {
            length += 2;  // ", "
        } else if (at + 1 < kFormats.size()) {
            length += 4;  // " or "
        }
    }
    return length;
}

template <Field field>
constexpr std::array<char, ListLength(field) + 1> ListOf()
{
    std::array<char, ListLength(field) + 1> text{};
    std::size_t out = 0;
    const auto put = [&text, &out](std::string_view part) {
        for (const char c : part) {
            text[out++] = c;
        }
    };
    for (std::size_t at = 0; at < kFormats.size(); ++at) {
        put(kFormats[at].*field);
        if (at + 2 < kFormats.size()) {
            put(", ");
        } else if (at + 1 < kFormats.size()) {
            put(" or ");
        }
    }
    text[out] = '\0';
    return text;
}

}  // namespace format_lists

// "World Cup, League, Knock-out Cup or Series": the formats as the windows name them.
inline constexpr auto kFormatNamesList = format_lists::ListOf<&FormatRules::Name>();
// "world-cup, league, cup or series": as the simulator takes them.
inline constexpr auto kFormatKeysList = format_lists::ListOf<&FormatRules::Key>();

}  // namespace tidewick
