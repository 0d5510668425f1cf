#pragma once

#include <QByteArray>
#include <QImage>

namespace tidewick {

// A PNG of the image that decodes quickly: rows unfiltered (the filters libpng and Qt choose
// when writing cost more to undo than the smaller file saves), RGB when every pixel is opaque,
// RGBA otherwise, 8 bits a channel. The window icon's sizes are decoded as the desktop asks for
// them, so decoding speed matters more than size; the windows' pictures use the game's own raster
// file (gui/pictures/RasterFile.h), which is quicker still.
QByteArray QuickPng(const QImage& image);

}  // namespace tidewick
