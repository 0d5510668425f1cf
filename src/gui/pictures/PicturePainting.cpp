#include "gui/pictures/PicturePainting.h"

#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace tidewick {
namespace {

// Largest rectangle of the given proportions that fits in frame, centred in it.
QRectF FittedRect(QSizeF content, QSizeF frame)
{
    if (content.isEmpty())
        return QRectF(QPointF(0, 0), frame);
    const qreal scale =
        std::min(frame.width() / content.width(), frame.height() / content.height());
    QSizeF fitted = content * scale;
    // A frame whose proportions differ from the drawing's only by the rounding of its pixel size
    // (500 x 325 at 1.5 times is 750 x 488) is filled: a half-covered edge row shows as a line.
    if (frame.width() - fitted.width() < 1.0)
        fitted.setWidth(frame.width());
    if (frame.height() - fitted.height() < 1.0)
        fitted.setHeight(frame.height());
    QRectF rect(QPointF(0, 0), fitted);
    rect.moveCenter(QPointF(frame.width() / 2, frame.height() / 2));
    return rect;
}

// Draws an SVG into the frame the way a browser shows a file in a box of that size: the file's
// declared width and height give its viewport, fitted and centred in the frame; the view box is
// fitted and centred within the viewport, never stretched; whatever the file draws outside the
// viewport is cut off. Only the UAE flag needs all of that: its view box is square but its
// declared size and its drawing are 4:3. Some other flag files draw a little past their edges.
QSizeF DeclaredSize(const QSvgRenderer& renderer)
{
    return renderer.defaultSize().isEmpty() ? renderer.viewBoxF().size()
                                            : QSizeF(renderer.defaultSize());
}

void PaintFitted(QPainter& painter, QSvgRenderer& renderer, QSizeF frame)
{
    const QRectF viewport = FittedRect(DeclaredSize(renderer), frame);
    const QRectF target =
        FittedRect(renderer.viewBoxF().size(), viewport.size()).translated(viewport.topLeft());
    painter.save();
    painter.setClipRect(viewport, Qt::IntersectClip);
    renderer.render(&painter, target);
    painter.restore();
}

bool SameColour(QRgb a, QRgb b)
{
    constexpr int kTolerance = 24;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= kTolerance;
}

// Clears the plain backdrop a drawing sits on: every pixel of the corner's colour that can be
// reached from the image's edge. Shapes inside the drawing keep their colour even if it matches,
// as long as an outline separates them from the edge.
void ClearBackdrop(QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0)
        return;
    const QRgb backdrop = image.pixel(w - 1, h - 1);
    if (qAlpha(backdrop) == 0)
        return;

    QVector<QPoint> pending;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (qAlpha(line[x]) == 0 || !SameColour(line[x], backdrop))
            return;
        line[x] = 0;
        pending.append(QPoint(x, y));
    };
    for (int x = 0; x < w; ++x) {
        visit(x, 0);
        visit(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        visit(0, y);
        visit(w - 1, y);
    }
    while (!pending.isEmpty()) {
        const QPoint p = pending.takeLast();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
}

QRect PaintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QImage TransparentImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage PaintSvgFitted(const QString& svgPath, QSize pixels)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid() || pixels.isEmpty())
        return {};
    QImage image = TransparentImage(pixels);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    PaintFitted(painter, renderer, QSizeF(pixels));
    painter.end();
    return image;
}

// The drawing is made at several times the final size first so its edges come out smooth after
// scaling down.
QImage PaintSvgWithoutBackdrop(const QString& svgPath, QSize pixels)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid() || pixels.isEmpty())
        return {};
    const QSizeF drawing = DeclaredSize(renderer);
    const qreal oversample = 4.0 * std::max(pixels.width(), pixels.height()) /
                             std::max(drawing.width(), drawing.height());
    QImage large(QSize(qCeil(drawing.width() * oversample), qCeil(drawing.height() * oversample)),
                 QImage::Format_ARGB32);
    large.fill(Qt::transparent);
    {
        QPainter painter(&large);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintFitted(painter, renderer, QSizeF(large.size()));
    }
    ClearBackdrop(large);
    const QRect bounds = PaintedBounds(large);
    if (bounds.isEmpty())
        return PaintSvgFitted(svgPath, pixels);

    const QImage cut =
        large.copy(bounds).scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage image = TransparentImage(pixels);
    QPainter painter(&image);
    painter.drawImage((pixels.width() - cut.width()) / 2, (pixels.height() - cut.height()) / 2,
                      cut);
    painter.end();
    return image;
}

}  // namespace tidewick
