#include "gui/DesktopColours.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace tidewick {

namespace {

struct SystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Desktop colour n in the order the colour names number them: scroll bar, desktop background,
// active caption, inactive caption, menu, window, window frame, menu text, window text, caption
// text, active border, inactive border, application workspace, highlight, highlighted text,
// button face, button shadow, grey text, button text, inactive caption text, button highlight,
// 3D dark shadow, 3D light, tooltip text, tooltip background, (unused), hot light, gradient
// active caption, gradient inactive caption, menu highlight, menu bar.
constexpr std::array<SystemRole, 31> kSystemRoles{{
    {QPalette::Active, QPalette::Button},
    {QPalette::Active, QPalette::Dark},
    {QPalette::Active, QPalette::Highlight},
    {QPalette::Inactive, QPalette::Mid},
    {QPalette::Active, QPalette::Window},
    {QPalette::Active, QPalette::Base},
    {QPalette::Active, QPalette::Shadow},
    {QPalette::Active, QPalette::WindowText},
    {QPalette::Active, QPalette::Text},
    {QPalette::Active, QPalette::HighlightedText},
    {QPalette::Active, QPalette::Button},
    {QPalette::Inactive, QPalette::Button},
    {QPalette::Active, QPalette::Mid},
    {QPalette::Active, QPalette::Highlight},
    {QPalette::Active, QPalette::HighlightedText},
    {QPalette::Active, QPalette::Button},
    {QPalette::Active, QPalette::Dark},
    {QPalette::Disabled, QPalette::Text},
    {QPalette::Active, QPalette::ButtonText},
    {QPalette::Inactive, QPalette::Text},
    {QPalette::Active, QPalette::Light},
    {QPalette::Active, QPalette::Shadow},
    {QPalette::Active, QPalette::Midlight},
    {QPalette::Active, QPalette::ToolTipText},
    {QPalette::Active, QPalette::ToolTipBase},
    {QPalette::Active, QPalette::Window},
    {QPalette::Active, QPalette::Link},
    {QPalette::Active, QPalette::Highlight},
    {QPalette::Inactive, QPalette::Mid},
    {QPalette::Active, QPalette::Highlight},
    {QPalette::Active, QPalette::Window},
}};

}  // namespace

QColor DesktopColour(ColourValue value)
{
    const QPalette palette = QGuiApplication::palette();
    if (value == kColourNone) {
        return palette.color(QPalette::Active, QPalette::Window);
    }
    if (IsSystemColour(value)) {
        const auto index = static_cast<std::size_t>(value - kSystemColourBase);
        if (index >= kSystemRoles.size()) {
            return palette.color(QPalette::Active, QPalette::Window);
        }
        const SystemRole& entry = kSystemRoles[index];
        return palette.color(entry.group, entry.role);
    }
    return QColor(RedOf(value), GreenOf(value), BlueOf(value));
}

}  // namespace tidewick
