#include "core/common/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "core/common/Error.h"

namespace tidewick {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The windowing toolkit switches the process to the user's number settings, where the decimal
// separator may be a comma; rating files always use a point.
double CLocaleStrtod(const std::string& text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, c);
}

}  // namespace

[[noreturn]] void ThrowInvalidOperation()
{
    throw Error(std::string(messages::InvalidFloatOperation));
}

std::string IntToText(std::int64_t value)
{
    return std::to_string(value);
}

std::string BowlingFiguresText(int wickets, int runs)
{
    return IntToText(wickets) + "/" + IntToText(runs);
}

std::string HalvesText(int halves)
{
    return IntToText(halves / 2) + (halves % 2 != 0 ? ".5" : "");
}

int TextToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    if (i < text.size() && text[i] == '$') {
        ++i;
        if (i == text.size()) {
            ThrowInvalidInteger(text);
        }
        std::uint64_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = HexValue(text[i]);
            if (digit < 0) {
                ThrowInvalidInteger(text);
            }
            value = value * 16 + static_cast<std::uint64_t>(digit);
            if (value > 0xFFFFFFFFu) {
                ThrowInvalidInteger(text);
            }
        }
        return static_cast<int>(static_cast<std::uint32_t>(value));
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        ThrowInvalidInteger(text);
    }
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            ThrowInvalidInteger(text);
        }
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) {
            ThrowInvalidInteger(text);
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > std::numeric_limits<int>::max()) {
        ThrowInvalidInteger(text);
    }
    return static_cast<int>(value);
}

double TextToReal(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t end = [&] {
        std::size_t e = text.size();
        while (e > 0 && IsBlank(text[e - 1])) {
            --e;
        }
        return e;
    }();
    while (i < end && IsBlank(text[i])) {
        ++i;
    }
    // Validate the shape ourselves: from_chars alone would accept "inf", "nan" and hex forms.
    const std::size_t start = i;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < end && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < end && text[i] == '.') {
        ++i;
        while (i < end && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        ThrowInvalidFloat(text);
    }
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < end && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            ThrowInvalidFloat(text);
        }
    }
    if (i != end) {
        ThrowInvalidFloat(text);
    }
    std::size_t first = start;
    if (text[first] == '+') {
        ++first;  // from_chars takes no leading plus
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data() + first, text.data() + end, value);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow gives a harmless tiny value; overflow is no number the game can use.
        const std::string copy(text.substr(first, end - first));
        value = CLocaleStrtod(copy);
        if (std::isinf(value)) {
            ThrowInvalidFloat(text);
        }
        return value;
    }
    if (result.ec != std::errc() || result.ptr != text.data() + end || !std::isfinite(value)) {
        ThrowInvalidFloat(text);
    }
    return value;
}

}  // namespace tidewick
