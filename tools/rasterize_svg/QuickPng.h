#pragma once

#include <QByteArray>
#include <QImage>

namespace tidewick {

// A PNG of the image that decodes quickly: rows unfiltered (the filters libpng and Qt choose
// when writing cost more to undo than the smaller file saves), RGB when every pixel is opaque,
// RGBA otherwise, 8 bits a channel. The game decodes its pictures at start-up, so decoding speed
// matters more than size.
QByteArray QuickPng(const QImage& image);

}  // namespace tidewick
