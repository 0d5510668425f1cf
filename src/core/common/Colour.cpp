#include "core/common/Colour.h"

#include <array>
#include <utility>

#include "core/common/NumberText.h"

namespace tidewick {

namespace {

struct NamedColour {
    std::string_view name;
    ColourValue value;
};

constexpr ColourValue System(int n)
{
    return kSystemColourBase + static_cast<ColourValue>(n);
}

constexpr std::array kNamedColours{
    NamedColour{"clBlack", 0x000000},
    NamedColour{"clMaroon", 0x000080},
    NamedColour{"clGreen", 0x008000},
    NamedColour{"clOlive", 0x008080},
    NamedColour{"clNavy", 0x800000},
    NamedColour{"clPurple", 0x800080},
    NamedColour{"clTeal", 0x808000},
    NamedColour{"clGray", 0x808080},
    NamedColour{"clSilver", 0xC0C0C0},
    NamedColour{"clRed", 0x0000FF},
    NamedColour{"clLime", 0x00FF00},
    NamedColour{"clYellow", 0x00FFFF},
    NamedColour{"clBlue", 0xFF0000},
    NamedColour{"clFuchsia", 0xFF00FF},
    NamedColour{"clAqua", 0xFFFF00},
    NamedColour{"clWhite", 0xFFFFFF},
    NamedColour{"clScrollBar", System(0)},
    NamedColour{"clBackground", System(1)},
    NamedColour{"clActiveCaption", System(2)},
    NamedColour{"clInactiveCaption", System(3)},
    NamedColour{"clMenu", System(4)},
    NamedColour{"clWindow", System(5)},
    NamedColour{"clWindowFrame", System(6)},
    NamedColour{"clMenuText", System(7)},
    NamedColour{"clWindowText", System(8)},
    NamedColour{"clCaptionText", System(9)},
    NamedColour{"clActiveBorder", System(10)},
    NamedColour{"clInactiveBorder", System(11)},
    NamedColour{"clAppWorkSpace", System(12)},
    NamedColour{"clHighlight", System(13)},
    NamedColour{"clHighlightText", System(14)},
    NamedColour{"clBtnFace", System(15)},
    NamedColour{"clBtnShadow", System(16)},
    NamedColour{"clGrayText", System(17)},
    NamedColour{"clBtnText", System(18)},
    NamedColour{"clInactiveCaptionText", System(19)},
    NamedColour{"clBtnHighlight", System(20)},
    NamedColour{"cl3DDkShadow", System(21)},
    NamedColour{"cl3DLight", System(22)},
    NamedColour{"clInfoText", System(23)},
    NamedColour{"clInfoBk", System(24)},
    NamedColour{"clNone", kColourNone},
};

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

ColourValue ColourFromText(std::string_view text)
{
    for (const auto& named : kNamedColours) {
        if (EqualIgnoringCase(text, named.name)) {
            return named.value;
        }
    }
    return static_cast<ColourValue>(TextToInt(text));
}

}  // namespace tidewick
