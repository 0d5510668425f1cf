#pragma once

#include <cstdint>
#include <string_view>

namespace tidewick {

// A colour value: 0x00BBGGRR for a plain colour, 0x80000000 + n for desktop colour n, or
// 0x1FFFFFFF for "no colour".
using ColourValue = std::uint32_t;

inline constexpr ColourValue kSystemColourBase = 0x80000000u;
inline constexpr ColourValue kColourNone = 0x1FFFFFFFu;

// A colour name such as "clNavy" (any letter case), a decimal number or "$" and hex digits.
// Anything else raises "'text' is not a valid integer value".
ColourValue ColourFromText(std::string_view text);

inline bool IsSystemColour(ColourValue c)
{
    return (c & 0xFF000000u) == kSystemColourBase;
}
inline int RedOf(ColourValue c)
{
    return static_cast<int>(c & 0xFFu);
}
inline int GreenOf(ColourValue c)
{
    return static_cast<int>((c >> 8) & 0xFFu);
}
inline int BlueOf(ColourValue c)
{
    return static_cast<int>((c >> 16) & 0xFFu);
}

}  // namespace tidewick
