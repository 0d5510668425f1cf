#include <QtTest>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <vector>

#include "gui/pictures/Pictures.h"

namespace {

// The package file behind each team's flag, in team index order; empty where we draw our own.
constexpr std::array<const char*, tidewick::kFlagPictureCount> kPackageFlagFiles = {
    "au", "bd", "ca", "dk",        "",   "nl", "in", "ie", "ke", "na",
    "np", "nz", "pk", "_scotland", "za", "lk", "ae", "us", "",   "zw"};

constexpr std::array<const char*, tidewick::kVenuePictureCount> kVenueTitles = {
    "Blackpool", "Cleethorpes", "Filey",    "Great Yarmouth", "Mablethorpe", "Scarborough",
    "Skegness",  "Swanage",     "Barbados", "Majorca",        "Sydney",      "Tenerife"};

constexpr int kEngland = 4;
constexpr int kHolland = 5;
constexpr int kNepal = 10;
constexpr int kWestIndies = 18;

QImage ImageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QSize LogicalSize(const QPixmap& pixmap)
{
    return pixmap.deviceIndependentSize().toSize();
}

QRect PaintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

int DistinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

bool FullyOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
        }
    }
    return true;
}

bool Near(QRgb pixel, QColor expected, int tolerance = 40)
{
    return qAlpha(pixel) == 255 && qAbs(qRed(pixel) - expected.red()) <= tolerance &&
           qAbs(qGreen(pixel) - expected.green()) <= tolerance &&
           qAbs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// "URW Gothic [UKWN]" -> "URW Gothic": Qt names the foundry when a family comes from several.
QString FamilyOf(const QFont& font)
{
    QString family = QFontInfo(font).family();
    family.remove(QRegularExpression(QStringLiteral("\\s*\\[[^\\]]*\\]$")));
    return family;
}

// Checks that a picture is really there at its size: the right size in device-independent pixels,
// backed by enough device pixels for the screen, painted and not a single flat colour.
void CheckPicture(const QPixmap& pixmap, QSize expected)
{
    QVERIFY(!pixmap.isNull());
    QCOMPARE(LogicalSize(pixmap), expected);
    // The build rasterises every picture at 1x and 2x; a screen between the two gets the 2x
    // raster, which Qt draws down to the screen's density rather than up from 1x.
    const qreal density = qGuiApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
    QCOMPARE(pixmap.devicePixelRatio(), density);
    QCOMPARE(pixmap.size(), expected * density);
    const QImage image = ImageOf(pixmap);
    QVERIFY2(!PaintedBounds(image).isEmpty(), "nothing painted");
    QVERIFY2(DistinctColours(image) >= 3, "flat picture");
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyFlagFillsItsFrame_data();
    void everyFlagFillsItsFrame();
    void flagsComeFromThePackageUnchanged_data();
    void flagsComeFromThePackageUnchanged();
    void flagsFollowTeamOrder();
    void nepalStandsUprightWithoutItsBackdrop();
    void everyVenueIsAnOpaqueScene_data();
    void everyVenueIsAnOpaqueScene();
    void picturesAreAllDifferent();
    void otherPictures();
    void appIconOffersUsualSizes();
    void invalidIndicesGiveNothing();
    void fontsWinOverFontconfig();
    void aMissingFamilyIsAskedForByItsSubstitute_data();
    void aMissingFamilyIsAskedForByItsSubstitute();
};

void PicturesTest::everyFlagFillsItsFrame_data()
{
    QTest::addColumn<int>("team");
    for (int team = 0; team < tidewick::kFlagPictureCount; ++team) {
        QTest::addRow("%d", team) << team;
    }
}

void PicturesTest::everyFlagFillsItsFrame()
{
    QFETCH(int, team);
    const QSize frame = tidewick::FlagSize(team);
    QCOMPARE(frame, team == kNepal ? QSize(55, 80) : QSize(80, 55));
    const QPixmap pixmap = tidewick::FlagPixmap(team);
    CheckPicture(pixmap, frame);
    if (QTest::currentTestFailed())
        return;
    if (team == kNepal)
        return;  // a pennant, checked on its own below

    // Every other flag file is a 4:3 drawing: fitted, never stretched, it spans the frame's
    // height and sits in the middle with equal transparent strips either side.
    const QImage image = ImageOf(pixmap).scaled(frame);
    const QRect painted = PaintedBounds(image);
    QCOMPARE(painted.height(), frame.height());
    QVERIFY2(qAbs(painted.width() - frame.height() * 4 / 3) <= 1,
             qPrintable(QStringLiteral("painted width %1").arg(painted.width())));
    QVERIFY(qAbs(painted.left() - (frame.width() - 1 - painted.right())) <= 1);
    QCOMPARE(qAlpha(image.pixel(frame.width() / 2, frame.height() / 2)), 255);
}

void PicturesTest::flagsComeFromThePackageUnchanged_data()
{
    QTest::addColumn<int>("team");
    for (int team = 0; team < tidewick::kFlagPictureCount; ++team) {
        if (*kPackageFlagFiles[team] != '\0')
            QTest::addRow("%s", kPackageFlagFiles[team]) << team;
    }
}

void PicturesTest::flagsComeFromThePackageUnchanged()
{
    QFETCH(int, team);
    QFile packaged(QStringLiteral(TIDEWICK_FLAG_SVG_DIR "/%1.svg").arg(kPackageFlagFiles[team]));
    QFile resource(tidewick::FlagResourcePath(team));
    QVERIFY2(packaged.open(QIODevice::ReadOnly), qPrintable(packaged.fileName()));
    QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(resource.fileName()));
    QVERIFY(packaged.readAll() == resource.readAll());
}

void PicturesTest::flagsFollowTeamOrder()
{
    // Our own two flags, recognised by their colours in the places the team list puts them.
    const QImage england = ImageOf(tidewick::FlagPixmap(kEngland)).scaled(80, 55);
    const QRect cross = PaintedBounds(england);
    QVERIFY(Near(england.pixel(cross.center()), QColor(0xce, 0x11, 0x24), 60));
    QVERIFY(Near(england.pixel(cross.left() + 3, cross.top() + 3), Qt::white));
    QVERIFY(Near(england.pixel(cross.right() - 3, cross.bottom() - 3), Qt::white));

    const QImage westIndies = ImageOf(tidewick::FlagPixmap(kWestIndies)).scaled(80, 55);
    const QRect field = PaintedBounds(westIndies);
    const QColor maroon(0x7b, 0x11, 0x30);
    QVERIFY(Near(westIndies.pixel(field.left() + 1, field.top() + 1), maroon, 50));
    QVERIFY(Near(westIndies.pixel(field.right() - 1, field.top() + 1), maroon, 50));

    // And one from the package, whose stripes show the mapping of team names to files.
    const QImage holland = ImageOf(tidewick::FlagPixmap(kHolland)).scaled(80, 55);
    QVERIFY(Near(holland.pixel(40, 5), QColor(0xae, 0x1c, 0x28), 60));
    QVERIFY(Near(holland.pixel(40, 49), QColor(0x21, 0x46, 0x8b), 60));
}

void PicturesTest::nepalStandsUprightWithoutItsBackdrop()
{
    const QImage image = ImageOf(tidewick::FlagPixmap(kNepal)).scaled(55, 80);
    const QRect painted = PaintedBounds(image);
    // Fitted by its width, taller than wide, and centred top to bottom.
    QVERIFY2(painted.width() >= 54, qPrintable(QString::number(painted.width())));
    QVERIFY(painted.height() > painted.width());
    QVERIFY(qAbs(painted.top() - (79 - painted.bottom())) <= 1);
    // The file's white backdrop is gone: beside the pennant's upper point there is nothing.
    QCOMPARE(qAlpha(image.pixel(painted.right() - 2, painted.top() + 2)), 0);
    // The blue border and red field are there.
    QVERIFY(Near(image.pixel(painted.left(), painted.center().y()), QColor(0x00, 0x00, 0x63), 60));
    QVERIFY(
        Near(image.pixel(painted.left() + 10, painted.bottom() - 6), QColor(0xce, 0x00, 0x00), 60));
}

void PicturesTest::everyVenueIsAnOpaqueScene_data()
{
    QTest::addColumn<int>("venue");
    for (int venue = 0; venue < tidewick::kVenuePictureCount; ++venue) {
        QTest::addRow("%s", kVenueTitles[venue]) << venue;
    }
}

void PicturesTest::everyVenueIsAnOpaqueScene()
{
    QFETCH(int, venue);
    const QPixmap pixmap = tidewick::VenuePixmap(venue);
    CheckPicture(pixmap, QSize(350, 200));
    if (QTest::currentTestFailed())
        return;
    const QImage image = ImageOf(pixmap);
    QVERIFY(FullyOpaque(image));
    QVERIFY2(DistinctColours(image) >= 40, "too plain for a scene");

    // The drawing at this place in the venue list names the resort it shows.
    QFile file(tidewick::VenueResourcePath(venue));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(svg);
    QVERIFY(title.hasMatch());
    QVERIFY2(title.captured(1).contains(QLatin1String(kVenueTitles[venue])),
             qPrintable(title.captured(1)));
}

void PicturesTest::picturesAreAllDifferent()
{
    std::vector<QImage> flags;
    for (int team = 0; team < tidewick::kFlagPictureCount; ++team) {
        flags.push_back(ImageOf(tidewick::FlagPixmap(team)));
    }
    for (size_t a = 0; a < flags.size(); ++a) {
        for (size_t b = a + 1; b < flags.size(); ++b) {
            QVERIFY2(flags[a] != flags[b],
                     qPrintable(QStringLiteral("flags %1, %2").arg(a).arg(b)));
        }
    }
    std::vector<QImage> venues;
    for (int venue = 0; venue < tidewick::kVenuePictureCount; ++venue) {
        venues.push_back(ImageOf(tidewick::VenuePixmap(venue)));
    }
    for (size_t a = 0; a < venues.size(); ++a) {
        for (size_t b = a + 1; b < venues.size(); ++b) {
            QVERIFY2(
                venues[a] != venues[b],
                qPrintable(QStringLiteral("%1 and %2").arg(kVenueTitles[a]).arg(kVenueTitles[b])));
        }
    }
}

void PicturesTest::otherPictures()
{
    CheckPicture(tidewick::SplashPixmap(), QSize(500, 325));
    QVERIFY(FullyOpaque(ImageOf(tidewick::SplashPixmap())));
    CheckPicture(tidewick::LogoPixmap(), QSize(100, 120));
    CheckPicture(tidewick::BatAndBallPixmap(), QSize(113, 109));
    // Asking again gives the cached pixmap rather than drawing it anew.
    QCOMPARE(tidewick::SplashPixmap().cacheKey(), tidewick::SplashPixmap().cacheKey());
}

void PicturesTest::appIconOffersUsualSizes()
{
    const QIcon icon = tidewick::AppIcon();
    QVERIFY(!icon.isNull());
    for (int side : {16, 32, 48, 256}) {
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
        const QImage image =
            icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(side, side));
        QVERIFY(!PaintedBounds(image).isEmpty());
        QVERIFY(DistinctColours(image) >= 3);
    }
}

void PicturesTest::invalidIndicesGiveNothing()
{
    for (int index : {-1, tidewick::kFlagPictureCount}) {
        QVERIFY(tidewick::FlagPixmap(index).isNull());
        QVERIFY(!tidewick::FlagSize(index).isValid());
        QVERIFY(tidewick::FlagResourcePath(index).isEmpty());
    }
    for (int index : {-1, tidewick::kVenuePictureCount}) {
        QVERIFY(tidewick::VenuePixmap(index).isNull());
        QVERIFY(tidewick::VenueResourcePath(index).isEmpty());
    }
}

void PicturesTest::fontsWinOverFontconfig()
{
    // main() gave fontconfig rules of its own that send both names to a decoy face, standing in
    // for a system where fontconfig picks something unsuitable. First make sure they took hold,
    // or this test would prove nothing.
    const QString comic = QStringLiteral("Comic Sans MS");
    const QString copperplate = QStringLiteral("Copperplate Gothic Bold");
    QVERIFY2(FamilyOf(QFont(comic)) != QLatin1String("Comic Neue"),
             "the decoy fontconfig rules were not used");
    QVERIFY(FamilyOf(QFont(copperplate)) != QLatin1String("URW Gothic"));

    tidewick::InstallFontSubstitutions();
    for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
        QCOMPARE(FamilyOf(QFont(comic, 12, weight)), QStringLiteral("Comic Neue"));
        QCOMPARE(FamilyOf(QFont(copperplate, 12, weight)), QStringLiteral("URW Gothic"));
    }
    const QStringList installed = QFontDatabase::families();
    QVERIFY(std::any_of(installed.begin(), installed.end(), [](const QString& family) {
        return family.startsWith(QLatin1String("Comic Neue"));
    }));
    QVERIFY(std::any_of(installed.begin(), installed.end(), [](const QString& family) {
        return family.startsWith(QLatin1String("URW Gothic"));
    }));
}

void PicturesTest::aMissingFamilyIsAskedForByItsSubstitute_data()
{
    tidewick::InstallFontSubstitutions();
    // Faces of the test's own: one missing with an installed second substitute, and an installed
    // one that has a substitute all the same.
    QFont::insertSubstitutions(
        QStringLiteral("Tidewick Missing Face"),
        {QStringLiteral("Tidewick Missing Too"), QStringLiteral("Comic Neue")});
    QFont::insertSubstitution(QStringLiteral("DejaVu Serif"), QStringLiteral("Comic Neue"));

    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("family");
    QTest::newRow("missing, with its substitute installed")
        << QStringLiteral("Comic Sans MS") << QStringLiteral("Comic Neue");
    QTest::newRow("missing, its first substitute missing too")
        << QStringLiteral("Tidewick Missing Face") << QStringLiteral("Comic Neue");
    QTest::newRow("installed") << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Sans");
    QTest::newRow("installed, with a substitute")
        << QStringLiteral("DejaVu Serif") << QStringLiteral("DejaVu Serif");
    QTest::newRow("missing, without a substitute")
        << QStringLiteral("Tidewick Face Of Nowhere") << QStringLiteral("Tidewick Face Of Nowhere");
}

void PicturesTest::aMissingFamilyIsAskedForByItsSubstitute()
{
    QFETCH(QString, asked);
    QFETCH(QString, family);
    QFont font(asked);
    font.setPixelSize(21);
    font.setBold(true);
    const QFont face = tidewick::WithFamilyInstalled(font);
    QCOMPARE(face.family(), family);
    QCOMPARE(face.pixelSize(), 21);
    QVERIFY(face.bold());
    // Whichever family it names, Qt draws it in the face it would have drawn the asked-for one.
    QCOMPARE(FamilyOf(face), FamilyOf(font));
}

// Fontconfig rules loaded after the system's own, sending the two names the windows ask for to
// DejaVu Serif, so the test sees whether our substitutions really decide.
static QByteArray DecoyFontconfig()
{
    const QByteArray system = qEnvironmentVariableIsSet("FONTCONFIG_FILE")
                                  ? qgetenv("FONTCONFIG_FILE")
                                  : QByteArray("/etc/fonts/fonts.conf");
    QByteArray rules =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n<include>" +
        system + "</include>\n";
    for (const char* family : {"Comic Sans MS", "Copperplate Gothic Bold"}) {
        rules += QByteArray("<match target=\"pattern\"><test name=\"family\"><string>") + family +
                 "</string></test><edit name=\"family\" mode=\"prepend_first\" "
                 "binding=\"strong\"><string>DejaVu Serif</string></edit></match>\n";
    }
    return rules + "</fontconfig>\n";
}

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("fonts.conf"));
    QFile file(config);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(DecoyFontconfig()) < 0) {
        return 1;
    }
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));

    QGuiApplication app(argc, argv);
    PicturesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
