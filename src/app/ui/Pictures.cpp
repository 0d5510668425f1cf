#include "ui/Pictures.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QVector>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>

// The resource is compiled into a static library, where nothing else would pull its object file
// into the program; naming its initialiser here does. Q_INIT_RESOURCE must be used outside any
// namespace.
static void InitTidewickPictureResources()
{
    Q_INIT_RESOURCE(tidewick_pictures);
}

namespace tidewick {
namespace {

constexpr std::array<const char*, kFlagPictureCount> kFlagNames = {
    "australia",    "bangladesh", "canada",  "denmark", "england",     "holland",  "india",
    "ireland",      "kenya",      "namibia", "nepal",   "new_zealand", "pakistan", "scotland",
    "south_africa", "sri_lanka",  "uae",     "usa",     "west_indies", "zimbabwe"};

constexpr std::array<const char*, kVenuePictureCount> kVenueNames = {
    "blackpool", "cleethorpes", "filey",    "great_yarmouth", "mablethorpe", "scarborough",
    "skegness",  "swanage",     "barbados", "majorca",        "sydney",      "tenerife"};

constexpr int kNepal = 10;
constexpr QSize kFlagFrame(80, 55);
constexpr QSize kVenueSize(350, 200);

void EnsureResources()
{
    static const bool registered = (InitTidewickPictureResources(), true);
    Q_UNUSED(registered);
}

qreal DeviceRatio()
{
    // The highest ratio of any screen, so a picture stays sharp whichever screen its window is on;
    // Qt scales it down on the others.
    return qGuiApp ? std::max<qreal>(1.0, qGuiApp->devicePixelRatio()) : 1.0;
}

// Largest rectangle of the given proportions that fits in frame, centred in it.
QRectF FittedRect(QSizeF content, QSizeF frame)
{
    if (content.isEmpty())
        return QRectF(QPointF(0, 0), frame);
    const qreal scale =
        std::min(frame.width() / content.width(), frame.height() / content.height());
    QRectF rect(QPointF(0, 0), content * scale);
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

QString CacheKey(const QString& path, QSize size, qreal ratio)
{
    return QStringLiteral("tidewick-picture:%1:%2x%3@%4")
        .arg(path)
        .arg(size.width())
        .arg(size.height())
        .arg(ratio);
}

// Kept for the life of the application object rather than in QPixmapCache, whose limit the venue
// pictures at double density alone would overrun: there are few pictures, each drawn once. They
// are let go as the application object goes, while pixmaps may still be freed.
QHash<QString, QPixmap>& RenderedPictures()
{
    static QHash<QString, QPixmap> rendered;
    return rendered;
}

void ForgetRenderedPictures()
{
    RenderedPictures().clear();
}

void KeepRendered(const QString& key, const QPixmap& pixmap)
{
    if (RenderedPictures().isEmpty())
        qAddPostRoutine(ForgetRenderedPictures);
    RenderedPictures().insert(key, pixmap);
}

QPixmap Cached(const QString& key)
{
    return RenderedPictures().value(key);
}

// Renders the SVG into a transparent frame of the given size, keeping its proportions and centring
// it.
QPixmap RenderFitted(const QString& path, QSize size)
{
    EnsureResources();
    const qreal ratio = DeviceRatio();
    const QString key = CacheKey(path, size, ratio);
    if (QPixmap cached = Cached(key); !cached.isNull())
        return cached;

    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        qWarning("Cannot draw the picture %s", qPrintable(path));
        return {};
    }
    QPixmap pixmap(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Drawn over every one of its pixels: at a ratio such as 1.5 the rounded pixel size is not
    // the frame times the ratio, and the last row would be left half drawn.
    painter.scale(pixmap.width() / qreal(size.width()), pixmap.height() / qreal(size.height()));
    PaintFitted(painter, renderer, QSizeF(size));
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    KeepRendered(key, pixmap);
    return pixmap;
}

// The flag files are all 4:3. One whose flag is not (Nepal's pennant) is drawn on a plain
// backdrop to fill the 4:3 box; shown upright, that box would leave the pennant tiny. So the
// backdrop is cleared, the pennant cut out, and it alone is fitted into the frame. The drawing is
// made at several times the final size first so its edges come out smooth after scaling down.
QPixmap RenderWithoutBackdrop(const QString& path, QSize size)
{
    EnsureResources();
    const qreal ratio = DeviceRatio();
    const QString key = CacheKey(path + QStringLiteral("#cut"), size, ratio);
    if (QPixmap cached = Cached(key); !cached.isNull())
        return cached;

    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        qWarning("Cannot draw the picture %s", qPrintable(path));
        return {};
    }
    const QSizeF drawing = DeclaredSize(renderer);
    const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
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
        return RenderFitted(path, size);

    const QImage cut =
        large.copy(bounds).scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.drawImage((pixels.width() - cut.width()) / 2, (pixels.height() - cut.height()) / 2,
                          cut);
    }
    pixmap.setDevicePixelRatio(ratio);
    KeepRendered(key, pixmap);
    return pixmap;
}

QString PicturePath(const char* name)
{
    return QStringLiteral(":/pictures/%1.svg").arg(name);
}

}  // namespace

QSize FlagSize(int teamIndex)
{
    if (teamIndex < 0 || teamIndex >= kFlagPictureCount)
        return {};
    return teamIndex == kNepal ? kFlagFrame.transposed() : kFlagFrame;
}

QString FlagResourcePath(int teamIndex)
{
    if (teamIndex < 0 || teamIndex >= kFlagPictureCount)
        return {};
    return QStringLiteral(":/pictures/flags/%1.svg").arg(kFlagNames[teamIndex]);
}

QString VenueResourcePath(int venueListIndex)
{
    if (venueListIndex < 0 || venueListIndex >= kVenuePictureCount)
        return {};
    return QStringLiteral(":/pictures/venues/%1.svg").arg(kVenueNames[venueListIndex]);
}

QPixmap FlagPixmap(int teamIndex)
{
    const QString path = FlagResourcePath(teamIndex);
    if (path.isEmpty())
        return {};
    const QSize frame = FlagSize(teamIndex);
    return frame.height() > frame.width() ? RenderWithoutBackdrop(path, frame)
                                          : RenderFitted(path, frame);
}

QPixmap VenuePixmap(int venueListIndex)
{
    const QString path = VenueResourcePath(venueListIndex);
    return path.isEmpty() ? QPixmap() : RenderFitted(path, kVenueSize);
}

QPixmap SplashPixmap()
{
    return RenderFitted(PicturePath("splash"), QSize(500, 325));
}

QPixmap LogoPixmap()
{
    return RenderFitted(PicturePath("logo"), QSize(100, 120));
}

QPixmap BatAndBallPixmap()
{
    return RenderFitted(PicturePath("bat_and_ball"), QSize(113, 109));
}

QIcon AppIcon()
{
    EnsureResources();
    // Drawn at each size a desktop asks for rather than left to the SVG icon plugin, which a
    // deployment may not carry.
    QIcon icon;
    QSvgRenderer renderer(PicturePath("app_icon"));
    if (!renderer.isValid())
        return icon;
    for (int side : {16, 20, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintFitted(painter, renderer, QSizeF(side, side));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void InstallFontSubstitutions()
{
    // A substitution is tried before fontconfig is asked for a near match, which matters: left to
    // itself fontconfig files Comic Sans MS under "cursive" and, with the URW fonts installed,
    // answers with a calligraphic script.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    // URW Gothic's wide, even capitals carry the title lettering much as the engraved face did.
    QFont::insertSubstitution(QStringLiteral("Copperplate Gothic Bold"),
                              QStringLiteral("URW Gothic"));
}

}  // namespace tidewick
