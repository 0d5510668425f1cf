// Colour texts of any bytes: a colour name in any letter case gives its value, anything else is
// read as a whole number, and what is neither gives the integer message with the exact text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/common/Colour.h"
#include "core/common/Error.h"

using namespace tidewick;
using namespace tidewick::fuzz;

namespace {

struct Named {
    std::string_view name;
    std::uint32_t value;
};

// The names squad authors may write, with their values (0x00BBGGRR, or desktop colour n as
// 0x80000000 + n), copied from the squad file format rather than from the game's code.
constexpr std::array<Named, 42> kNames{{
    {"clblack", 0x000000},
    {"clmaroon", 0x000080},
    {"clgreen", 0x008000},
    {"clolive", 0x008080},
    {"clnavy", 0x800000},
    {"clpurple", 0x800080},
    {"clteal", 0x808000},
    {"clgray", 0x808080},
    {"clsilver", 0xC0C0C0},
    {"clred", 0x0000FF},
    {"cllime", 0x00FF00},
    {"clyellow", 0x00FFFF},
    {"clblue", 0xFF0000},
    {"clfuchsia", 0xFF00FF},
    {"claqua", 0xFFFF00},
    {"clwhite", 0xFFFFFF},
    {"clscrollbar", 0x80000000},
    {"clbackground", 0x80000001},
    {"clactivecaption", 0x80000002},
    {"clinactivecaption", 0x80000003},
    {"clmenu", 0x80000004},
    {"clwindow", 0x80000005},
    {"clwindowframe", 0x80000006},
    {"clmenutext", 0x80000007},
    {"clwindowtext", 0x80000008},
    {"clcaptiontext", 0x80000009},
    {"clactiveborder", 0x8000000A},
    {"clinactiveborder", 0x8000000B},
    {"clappworkspace", 0x8000000C},
    {"clhighlight", 0x8000000D},
    {"clhighlighttext", 0x8000000E},
    {"clbtnface", 0x8000000F},
    {"clbtnshadow", 0x80000010},
    {"clgraytext", 0x80000011},
    {"clbtntext", 0x80000012},
    {"clinactivecaptiontext", 0x80000013},
    {"clbtnhighlight", 0x80000014},
    {"cl3ddkshadow", 0x80000015},
    {"cl3dlight", 0x80000016},
    {"clinfotext", 0x80000017},
    {"clinfobk", 0x80000018},
    {"clnone", 0x1FFFFFFF},
}};

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

std::optional<std::uint32_t> ReferenceColour(std::string_view text)
{
    const std::string lowered = Lowered(text);
    for (const Named& named : kNames) {
        if (lowered == named.name) {
            return named.value;
        }
    }
    if (const auto number = ReferenceInt(text)) {
        return static_cast<std::uint32_t>(*number);
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto expected = ReferenceColour(text);
    try {
        const ColourValue value = ColourFromText(text);
        Require(expected && *expected == value, "a colour text reads as its value",
                text + " -> " + std::to_string(value));
        // Whatever the value, the parts a painter takes from it are bytes.
        Require(RedOf(value) <= 255 && GreenOf(value) <= 255 && BlueOf(value) <= 255, "parts");
    } catch (const Error& e) {
        Require(!expected, "a colour is refused", text);
        Require(Says(e, IntegerMessage(text)), "the message names the text", e.what());
    }
    return 0;
}
