#pragma once

#include <QColor>

#include "core/common/Colour.h"

namespace tidewick {

// The colour a squad file's colour value stands for on this desktop. A plain value is 0x00BBGGRR;
// a desktop colour (clBtnFace and the rest) takes the matching role of the application palette,
// so the ticker follows the desktop theme as the original followed the system colours. "No
// colour" is the palette's window background, the colour a strip without paint would show.
QColor DesktopColour(ColourValue value);

}  // namespace tidewick
