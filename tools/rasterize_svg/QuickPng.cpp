/*
 * Assembles a PNG in memory: the signature, then a header chunk, one data chunk holding all the
 * compressed rows, and an empty end chunk. QuickPng lays out the pixels and header fields, and
 * AppendChunk frames each piece with its length and checksum. The only state kept between calls is
 * the checksum table, built on first use.
 */
#include "QuickPng.h"

#include "gui/pictures/RasterFile.h"

#include <QtEndian>

#include <array>
#include <cstdint>

namespace tidewick {
namespace {

std::uint32_t Crc32(const QByteArray& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                // The polynomial is in its bit-reversed form, so bits leave at the low end and the
                // shifts go right.
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

void AppendBigEndian(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// `type` must be four characters. The length counts `data` alone, while the checksum covers type
// and data, so an empty chunk has length 0 and still a checksum.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    AppendBigEndian(out, Crc32(typed));
}

}  // namespace

QByteArray QuickPng(const QImage& source)
{
    // Gives 32-bit pixels readable as QRgb, with colour not premultiplied by alpha, as PNG stores
    // it.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const bool opaque = EveryPixelOpaque(image);
    const int channels = opaque ? 3 : 4;

    QByteArray rows;
    // Each row has one filter byte before its pixels: 10 x 2 opaque pixels take 2 * (1 + 30) = 62
    // bytes.
    rows.reserve(image.height() * (1 + image.width() * channels));
    for (int y = 0; y < image.height(); ++y) {
        rows.append('\0');  // filter: none
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            rows.append(static_cast<char>(qRed(line[x])));
            rows.append(static_cast<char>(qGreen(line[x])));
            rows.append(static_cast<char>(qBlue(line[x])));
            if (!opaque) {
                rows.append(static_cast<char>(qAlpha(line[x])));
            }
        }
    }

    QByteArray header;
    AppendBigEndian(header, static_cast<std::uint32_t>(image.width()));
    AppendBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header.append('\x08');                    // bits per channel
    // Must agree with `channels`, or a reader would split the rows wrongly.
    header.append(opaque ? '\x02' : '\x06');  // RGB or RGBA
    header.append(3, '\0');                   // deflate, adaptive filtering, no interlace

    // qCompress gives a zlib stream, which is what PNG wants, after a 4-byte length of its own.
    const QByteArray zlib = qCompress(rows, 9).mid(4);

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", zlib);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace tidewick
