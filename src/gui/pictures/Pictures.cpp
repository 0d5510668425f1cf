#include "gui/pictures/Pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QResource>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/setup/FixedLists.h"
#include "gui/pictures/RasterFile.h"

// The resource is compiled into a static library, where nothing else would pull its object file
// into the program; naming its initialiser here does. Q_INIT_RESOURCE must be used outside any
// namespace.
static void InitTidewickPictureResources()
{
    Q_INIT_RESOURCE(tidewick_pictures);
}

namespace tidewick {
namespace {

constexpr QSize kFlagFrame(80, 55);

QString PictureName(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void EnsureResources()
{
    static const bool registered = (InitTidewickPictureResources(), true);
    Q_UNUSED(registered);
}

// Every picture is rasterised when the game is built, at its size and at twice that. Screens of
// higher density than 1 get the double raster, so a picture is drawn from at least as many pixels
// as the screen shows it with; Qt scales it down where the ratio is below 2.
qreal RasterRatio()
{
    // The highest ratio of any screen, so a picture stays sharp whichever screen its window is on.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

// Decoded pictures are kept for the life of the application object rather than in QPixmapCache,
// whose limit the venue pictures at double density alone would overrun: there are few pictures,
// each decoded once. They are let go as the application object goes, while pixmaps may still be
// freed.
QHash<QString, QPixmap>& LoadedPictures()
{
    static QHash<QString, QPixmap> loaded;
    return loaded;
}

void ForgetLoadedPictures()
{
    LoadedPictures().clear();
}

// `name` is the picture's path under rasters/ without ".raster", such as "flags/nepal".
QPixmap LoadRaster(const QString& name)
{
    EnsureResources();
    const qreal ratio = RasterRatio();
    const QString path =
        QStringLiteral(":/rasters/%1%2.raster").arg(name, ratio > 1.0 ? QStringLiteral("@2x") : "");
    if (const auto found = LoadedPictures().constFind(path); found != LoadedPictures().cend())
        return *found;

    const QResource resource(path);
    QPixmap pixmap = QPixmap::fromImage(DecodeRaster(resource.uncompressedData()));
    if (pixmap.isNull()) {
        qWarning("Cannot load the picture %s", qPrintable(path));
        return {};
    }
    pixmap.setDevicePixelRatio(ratio);
    if (LoadedPictures().isEmpty())
        qAddPostRoutine(ForgetLoadedPictures);
    LoadedPictures().insert(path, pixmap);
    return pixmap;
}

}  // namespace

QSize FlagSize(int teamIndex)
{
    if (teamIndex < 0 || teamIndex >= kFlagPictureCount)
        return {};
    return SideList[static_cast<std::size_t>(teamIndex)].UprightFlag ? kFlagFrame.transposed()
                                                                     : kFlagFrame;
}

QString FlagResourcePath(int teamIndex)
{
    if (teamIndex < 0 || teamIndex >= kFlagPictureCount)
        return {};
    return QStringLiteral(":/pictures/flags/%1.svg")
        .arg(PictureName(SideList[static_cast<std::size_t>(teamIndex)].Picture));
}

QString VenueResourcePath(int venueListIndex)
{
    if (venueListIndex < 0 || venueListIndex >= kVenuePictureCount)
        return {};
    return QStringLiteral(":/pictures/venues/%1.svg")
        .arg(PictureName(VenueList[static_cast<std::size_t>(venueListIndex)].Picture));
}

QPixmap FlagPixmap(int teamIndex)
{
    if (teamIndex < 0 || teamIndex >= kFlagPictureCount)
        return {};
    return LoadRaster(QStringLiteral("flags/%1")
                          .arg(PictureName(SideList[static_cast<std::size_t>(teamIndex)].Picture)));
}

QPixmap VenuePixmap(int venueListIndex)
{
    if (venueListIndex < 0 || venueListIndex >= kVenuePictureCount)
        return {};
    return LoadRaster(
        QStringLiteral("venues/%1")
            .arg(PictureName(VenueList[static_cast<std::size_t>(venueListIndex)].Picture)));
}

QPixmap SplashPixmap()
{
    return LoadRaster(QStringLiteral("splash"));
}

QPixmap LogoPixmap()
{
    return LoadRaster(QStringLiteral("logo"));
}

QPixmap BatAndBallPixmap()
{
    return LoadRaster(QStringLiteral("bat_and_ball"));
}

QIcon AppIcon()
{
    EnsureResources();
    // Rasterised at each size a desktop asks for, rather than left to the SVG icon plugin, which a
    // deployment may not carry. A size is decoded only when asked for.
    QIcon icon;
    for (int side : {16, 20, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/rasters/app_icon/%1.png").arg(side), QSize(side, side));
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

QFont WithFamilyInstalled(QFont font)
{
    const QStringList installed = QFontDatabase::families();
    // As the font database spells it: QFont keeps substitutes in lower case.
    const auto installedAs = [&installed](const QString& family) {
        const auto found = std::find_if(
            installed.begin(), installed.end(),
            [&](const QString& name) { return name.compare(family, Qt::CaseInsensitive) == 0; });
        return found == installed.end() ? QString() : *found;
    };
    if (!installedAs(font.family()).isEmpty()) {
        return font;
    }
    for (const QString& substitute : QFont::substitutes(font.family())) {
        const QString family = installedAs(substitute);
        if (!family.isEmpty()) {
            font.setFamily(family);
            return font;
        }
    }
    return font;
}

}  // namespace tidewick
