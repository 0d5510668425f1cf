// Real-number texts of any bytes: the game's value (to the last bit), or its floating point
// message with the exact text; and the value truncated toward zero is a whole number or the
// system's "Invalid floating point operation", never a wrapped or undefined one.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/common/Error.h"
#include "core/common/NumberText.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

void CheckTruncate(double value)
{
    const double whole = std::trunc(value);
    const bool fits = whole >= -2147483648.0 && whole <= 2147483647.0;
    try {
        const int result = Truncate(value);
        Require(fits && result == whole, "truncation toward zero", std::to_string(result));
    } catch (const Error& e) {
        Require(!fits && Says(e, kInvalidOperation), "truncation beyond whole numbers", e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = ReferenceReal(text);
    try {
        const double value = TextToReal(text);
        Require(expected.has_value(), "a text that is no number reads as one", text);
        Require(std::memcmp(&value, &*expected, sizeof value) == 0, "a real reads as its value",
                text);
        CheckTruncate(value);
    } catch (const Error& e) {
        Require(!expected, "a number is refused", text);
        Require(Says(e, FloatMessage(text)), "the message names the text", e.what());
    }
    // The raw bytes as a double too: not-a-number and the infinities must not truncate.
    if (size >= 8) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckTruncate(raw);
    }
    return 0;
}
