#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QtGlobal>

#include <algorithm>
#include <array>

#include "ui/PicturePainting.h"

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

QSize DevicePixels(QSize size, qreal ratio)
{
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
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

    const QImage image = PaintSvgFitted(path, DevicePixels(size, ratio));
    if (image.isNull()) {
        qWarning("Cannot draw the picture %s", qPrintable(path));
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    KeepRendered(key, pixmap);
    return pixmap;
}

// The flag files are all 4:3. One whose flag is not (Nepal's pennant) is drawn on a plain
// backdrop to fill the 4:3 box; shown upright, that box would leave the pennant tiny. So the
// backdrop is cleared, the pennant cut out, and it alone is fitted into the frame.
QPixmap RenderWithoutBackdrop(const QString& path, QSize size)
{
    EnsureResources();
    const qreal ratio = DeviceRatio();
    const QString key = CacheKey(path + QStringLiteral("#cut"), size, ratio);
    if (QPixmap cached = Cached(key); !cached.isNull())
        return cached;

    const QImage image = PaintSvgWithoutBackdrop(path, DevicePixels(size, ratio));
    if (image.isNull()) {
        qWarning("Cannot draw the picture %s", qPrintable(path));
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(image);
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
    for (int side : {16, 20, 24, 32, 48, 64, 128, 256}) {
        const QImage image = PaintSvgFitted(PicturePath("app_icon"), QSize(side, side));
        if (image.isNull())
            return icon;
        icon.addPixmap(QPixmap::fromImage(image));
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
