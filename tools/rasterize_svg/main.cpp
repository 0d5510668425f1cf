// tidewick-rasterize-svg: draws one of the game's SVG pictures into a raster when the game is
// built, with the game's own painting code, so a window can show a ready raster instead of drawing
// the SVG while the player waits.
//
//   tidewick-rasterize-svg [--cut-backdrop] SVG OUT WIDTH HEIGHT
//
// OUT is a PNG, or the game's own raster file when it ends in ".raster"
// (gui/pictures/RasterFile.h). WIDTH and HEIGHT are its size in pixels. --cut-backdrop clears the
// plain backdrop of a drawing that does not fill its own box and fits what is left (Nepal's
// pennant).
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QStringList>

#include <cstdio>

#include "QuickPng.h"
#include "gui/pictures/PicturePainting.h"
#include "gui/pictures/RasterFile.h"

namespace {

constexpr int kLargestSide = 4096;

int Usage()
{
    std::fputs("usage: tidewick-rasterize-svg [--cut-backdrop] SVG OUT WIDTH HEIGHT\n", stderr);
    return 2;
}

int Side(const QString& text)
{
    bool ok = false;
    const int side = text.toInt(&ok);
    return ok && side > 0 && side <= kLargestSide ? side : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool cut = arguments.removeAll(QStringLiteral("--cut-backdrop")) > 0;
    if (arguments.size() != 4)
        return Usage();
    const QString& svg = arguments[0];
    const QString& out = arguments[1];
    const QSize pixels(Side(arguments[2]), Side(arguments[3]));
    if (pixels.isEmpty())
        return Usage();

    const QImage image = cut ? tidewick::PaintSvgWithoutBackdrop(svg, pixels)
                             : tidewick::PaintSvgFitted(svg, pixels);
    if (image.isNull()) {
        std::fprintf(stderr, "tidewick-rasterize-svg: cannot draw %s\n", qPrintable(svg));
        return 1;
    }
    const QByteArray bytes = out.endsWith(QStringLiteral(".raster")) ? tidewick::EncodeRaster(image)
                                                                     : tidewick::QuickPng(image);
    // Written beside the target and renamed over it, so a failed run never leaves half a file
    // that the next build would take for up to date.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        std::fprintf(stderr, "tidewick-rasterize-svg: cannot write %s: %s\n", qPrintable(out),
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
