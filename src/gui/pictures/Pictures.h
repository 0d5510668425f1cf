#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "core/setup/FixedLists.h"

namespace tidewick {

// The game's pictures at the size each window shows them, rasterised from SVG when the game is
// built; a screen of higher pixel density than 1 gets them at twice the pixels, with the pixmap's
// device pixel ratio set to 2. Loaded pixmaps are kept, so calling these again is cheap. All of
// them need a QGuiApplication.

// One picture for each side and each venue of the core's lists, in the lists' order.
inline constexpr int kFlagPictureCount = kTeamCount;
inline constexpr int kVenuePictureCount = kVenueCount;

// The frame a team's flag is shown in: 80 x 55, but 55 x 80 for Nepal, whose flag stands upright.
// An invalid index gives an empty size.
QSize FlagSize(int teamIndex);

// The flag fitted into FlagSize(teamIndex), keeping its own proportions and centred on a
// transparent frame. A null pixmap for an invalid index.
QPixmap FlagPixmap(int teamIndex);

// 350 x 200. A null pixmap for an invalid index.
QPixmap VenuePixmap(int venueListIndex);

QPixmap SplashPixmap();      // 500 x 325
QPixmap LogoPixmap();        // 100 x 120, the maker's logo
QPixmap BatAndBallPixmap();  // 113 x 109, the main menu's bat and ball
QIcon AppIcon();

// Resource paths of the SVG sources, for places that want the drawing itself (rich text, tests).
// Empty for an invalid index.
QString FlagResourcePath(int teamIndex);
QString VenueResourcePath(int venueListIndex);

// The windows ask for "Comic Sans MS" and "Copperplate Gothic Bold" by name; neither is free to
// ship, so map them onto Debian's Comic Neue and URW Gothic. Call once after the application
// object exists and before any window is built.
void InstallFontSubstitutions();

// `font`, asking for the first installed substitute of its family by name when the family itself
// is not installed; otherwise `font` unchanged. Either way Qt draws it in the same face, but
// without this Qt first has fontconfig sort every font on the system into a fallback list, which
// the splash screen cannot wait for.
QFont WithFamilyInstalled(QFont font);

}  // namespace tidewick
