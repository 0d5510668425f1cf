#include "gui/pictures/RasterFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

namespace tidewick {
namespace {

constexpr char kMagic[4] = {'T', 'W', 'R', '1'};
constexpr qsizetype kHeaderSize = 16;
// Large enough for any picture the game has at twice its size, small enough that pixel counts
// cannot overflow.
constexpr std::uint32_t kLargestSide = 16384;
// Runs shorter than this are cheaper to keep among the literal pixels around them.
constexpr std::size_t kShortestRun = 3;

void AppendLittleEndian(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

std::uint32_t ReadLittleEndian(const char* at)
{
    return qFromLittleEndian<std::uint32_t>(at);
}

std::size_t RunLength(std::span<const std::uint32_t> pixels, std::size_t from)
{
    std::size_t end = from + 1;
    while (end < pixels.size() && pixels[end] == pixels[from]) {
        ++end;
    }
    return end - from;
}

void AppendPackets(QByteArray& out, std::span<const std::uint32_t> pixels)
{
    std::size_t i = 0;
    while (i < pixels.size()) {
        const std::size_t run = RunLength(pixels, i);
        if (run >= kShortestRun) {
            AppendLittleEndian(out, static_cast<std::uint32_t>(-static_cast<std::int32_t>(run)));
            AppendLittleEndian(out, pixels[i]);
            i += run;
            continue;
        }
        std::size_t end = i + run;
        while (end < pixels.size() && RunLength(pixels, end) < kShortestRun) {
            ++end;
        }
        AppendLittleEndian(out, static_cast<std::uint32_t>(end - i));
        for (; i < end; ++i) {
            AppendLittleEndian(out, pixels[i]);
        }
    }
}

// Unpacks the packets into exactly `pixels`; false when they do not fill it to the end, or run
// past the end of it or of the data.
bool Unpack(QByteArrayView packets, std::span<std::uint32_t> pixels)
{
    const char* in = packets.data();
    const char* const end = in + packets.size();
    std::size_t filled = 0;
    while (in != end) {
        if (end - in < 8) {
            return false;
        }
        const auto count = static_cast<std::int32_t>(ReadLittleEndian(in));
        in += 4;
        if (count == 0 || count == INT32_MIN) {
            return false;
        }
        const std::size_t length =
            count > 0 ? static_cast<std::size_t>(count) : static_cast<std::size_t>(-count);
        if (length > pixels.size() - filled) {
            return false;
        }
        if (count < 0) {
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(filled), length,
                        ReadLittleEndian(in));
            in += 4;
        } else {
            if (static_cast<std::size_t>(end - in) < length * 4) {
                return false;
            }
            for (std::size_t k = 0; k < length; ++k, in += 4) {
                pixels[filled + k] = ReadLittleEndian(in);
            }
        }
        filled += length;
    }
    return filled == pixels.size();
}

}  // namespace

bool EveryPixelOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel()) {
        return true;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

QByteArray EncodeRaster(const QImage& image)
{
    const QImage pixels = image.convertToFormat(
        EveryPixelOpaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    QByteArray out;
    out.append(kMagic, 4);
    AppendLittleEndian(out, static_cast<std::uint32_t>(pixels.width()));
    AppendLittleEndian(out, static_cast<std::uint32_t>(pixels.height()));
    AppendLittleEndian(out, static_cast<std::uint32_t>(pixels.format()));
    // 32-bit rows are never padded, so the image is one stream of pixels.
    const std::span<const std::uint32_t> stream(
        reinterpret_cast<const std::uint32_t*>(pixels.constBits()),
        static_cast<std::size_t>(pixels.width()) * static_cast<std::size_t>(pixels.height()));
    AppendPackets(out, stream);
    return out;
}

QImage DecodeRaster(QByteArrayView bytes)
{
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
        return {};
    }
    const std::uint32_t width = ReadLittleEndian(bytes.data() + 4);
    const std::uint32_t height = ReadLittleEndian(bytes.data() + 8);
    const std::uint32_t format = ReadLittleEndian(bytes.data() + 12);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 static_cast<QImage::Format>(format));
    if (image.isNull()) {
        return {};
    }
    const std::span<std::uint32_t> pixels(reinterpret_cast<std::uint32_t*>(image.bits()),
                                          static_cast<std::size_t>(width) * height);
    if (!Unpack(bytes.sliced(kHeaderSize), pixels)) {
        return {};
    }
    return image;
}

}  // namespace tidewick
