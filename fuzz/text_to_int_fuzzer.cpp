// Whole-number texts of any bytes: the game's value, or its integer message with the exact text.
// The first eight bytes also stand for two counters: checked sums and differences either give
// the true result or the system's "Invalid floating point operation", never a wrapped one.

#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/common/Error.h"
#include "core/common/NumberText.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

void CheckArithmetic(std::int32_t a, std::int32_t b)
{
    const struct {
        const char* name;
        int (*game)(int, int);
        std::int64_t exact;
    } sums[] = {{"sum", CheckedAdd, std::int64_t{a} + b},
                {"difference", CheckedSubtract, std::int64_t{a} - b}};
    for (const auto& sum : sums) {
        const bool fits = sum.exact >= INT32_MIN && sum.exact <= INT32_MAX;
        try {
            const int result = sum.game(a, b);
            Require(fits && result == sum.exact, sum.name, std::to_string(result));
        } catch (const Error& e) {
            Require(!fits && Says(e, kInvalidOperation), sum.name, e.what());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = ReferenceInt(text);
    try {
        const int value = TextToInt(text);
        Require(expected && *expected == value, "an integer text reads as its value",
                text + " -> " + std::to_string(value));
    } catch (const Error& e) {
        Require(!expected, "a whole number is refused", text);
        Require(Says(e, IntegerMessage(text)), "the message names the text", e.what());
    }
    if (size >= 8) {
        std::int32_t a = 0, b = 0;
        std::memcpy(&a, data, 4);
        std::memcpy(&b, data + 4, 4);
        CheckArithmetic(a, b);
    }
    return 0;
}
