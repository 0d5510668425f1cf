#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidewick {

// Raises the system's "Invalid floating point operation".
[[noreturn]] void ThrowInvalidOperation();

// Real to whole number toward zero. A value that is not a number or lies outside the 32-bit
// range is no whole number at all: it raises the system's "Invalid floating point operation"
// rather than wrapping silently. Inline, with the checked sums below, because every press of the
// simulator runs them many times.
inline int Truncate(double value)
{
    // Both bounds are exact doubles; anything strictly between them truncates into range.
    if (!(value > -2147483649.0 && value < 2147483648.0)) [[unlikely]] {
        ThrowInvalidOperation();
    }
    return static_cast<int>(value);
}

// Whole numbers as the scoreboard shows them: plain decimal, "-" only when negative.
std::string IntToText(std::int64_t value);

// A bowler's figures, written one way wherever the game shows them: wickets, "/", runs ("4/23").
std::string BowlingFiguresText(int wickets, int runs);

// A score counted in halves of a win, as a series counts a tie: 3 halves are "1.5", 4 are "2".
std::string HalvesText(int halves);

// Optional leading blanks, then an optional sign and decimal digits, or "$" and hexadecimal
// digits; nothing after. Decimal values must fit 32 signed bits; "$" values fit 32 bits and are
// read as their signed pattern. Anything else raises "'text' is not a valid integer value".
int TextToInt(std::string_view text);

// Optional blanks, optional sign, digits with an optional point and fraction, an optional
// exponent, optional blanks. Anything else, or a value beyond the range of a double, raises
// "'text' is not a valid floating point value".
double TextToReal(std::string_view text);

// Whole-number arithmetic on scoreboard counters: a result outside 32 bits is reported like any
// other impossible number instead of overflowing.
inline int CheckedAdd(int a, int b)
{
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) [[unlikely]] {
        ThrowInvalidOperation();
    }
    return sum;
}

inline int CheckedSubtract(int a, int b)
{
    int difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) [[unlikely]] {
        ThrowInvalidOperation();
    }
    return difference;
}

}  // namespace tidewick
