#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace tidewick {

// The game's own raster file. A 16-byte header ("TWR1", then width, height and the QImage format,
// each a little-endian 32-bit number) is followed by the pixels, row after row, 32 bits each in
// little-endian order, as packets: a little-endian 32-bit count n, then n pixels as they are when
// n is positive, or one pixel repeated -n times when n is negative. The game's pictures are flat
// drawings with long runs of one colour, so unpacking is mostly filling, where a PNG spends its
// time inflating and unfiltering. The game's resource compresses a file further only where that
// pays.

// Whether no pixel of the image lets anything behind it show through.
bool EveryPixelOpaque(const QImage& image);

// Opaque images as RGB32, any others as premultiplied ARGB32.
QByteArray EncodeRaster(const QImage& image);

// The image, or a null image when `bytes` is not a whole, well-formed raster file.
QImage DecodeRaster(QByteArrayView bytes);

}  // namespace tidewick
