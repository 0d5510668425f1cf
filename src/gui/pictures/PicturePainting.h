#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tidewick {

// How the game's SVG drawings become pixels. Shared by the build's rasteriser, which turns every
// picture into PNGs, and by anything that still wants a drawing at a size of its own, so that the
// two can never disagree. Both need a QGuiApplication (the offscreen platform will do) and return
// a null image when the file cannot be drawn.

// The drawing fitted into a transparent frame of `pixels`, keeping its proportions and centred.
QImage PaintSvgFitted(const QString& svgPath, QSize pixels);

// For a drawing on a plain backdrop that does not fill its own box (Nepal's pennant on a 4:3
// page): the backdrop reachable from the edges is cleared, and what is left is fitted into
// `pixels` on its own, centred and transparent around it.
QImage PaintSvgWithoutBackdrop(const QString& svgPath, QSize pixels);

}  // namespace tidewick
