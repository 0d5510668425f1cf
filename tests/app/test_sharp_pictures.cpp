// On a screen of double pixel density every picture is shown with twice the pixels in each
// direction, drawn at that density: a picture enlarged from its ordinary size would look soft or
// blocky there.

#include <QtTest>

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>

#include <functional>

#include "gui/pictures/Pictures.h"

namespace {

struct Picture {
    QString name;
    std::function<QPixmap()> make;
    QSize logical;
};

std::vector<Picture> AllPictures()
{
    std::vector<Picture> all;
    for (int team = 0; team < tidewick::kFlagPictureCount; ++team) {
        all.push_back({QStringLiteral("flag %1").arg(team),
                       [team] { return tidewick::FlagPixmap(team); }, tidewick::FlagSize(team)});
    }
    for (int venue = 0; venue < tidewick::kVenuePictureCount; ++venue) {
        all.push_back({QStringLiteral("venue %1").arg(venue),
                       [venue] { return tidewick::VenuePixmap(venue); }, QSize(350, 200)});
    }
    all.push_back({QStringLiteral("splash"), [] { return tidewick::SplashPixmap(); }, {500, 325}});
    all.push_back({QStringLiteral("logo"), [] { return tidewick::LogoPixmap(); }, {100, 120}});
    all.push_back(
        {QStringLiteral("bat and ball"), [] { return tidewick::BatAndBallPixmap(); }, {113, 109}});
    // The icon as a title bar or task bar asks for it.
    for (int side : {16, 32, 48}) {
        all.push_back({QStringLiteral("icon %1").arg(side),
                       [side] { return tidewick::AppIcon().pixmap(QSize(side, side)); },
                       QSize(side, side)});
    }
    return all;
}

QImage Opaque(QImage image)
{
    // Transparent parts are seen against the window, so they are compared as the window shows
    // them.
    // Pixel for pixel, whatever density the picture is meant for.
    image.setDevicePixelRatio(1.0);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

int Difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// How much the pixels of 2 x 2 blocks differ among themselves, for blocks starting at even
// places (offset 0) or odd ones (offset 1). A picture enlarged pixel by pixel from one of half
// the size has uniform blocks at even places only.
double BlockVariation(const QImage& image, int offset)
{
    double total = 0;
    int blocks = 0;
    for (int y = offset; y + 1 < image.height(); y += 2) {
        for (int x = offset; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            total += std::max({Difference(corner, image.pixel(x + 1, y)),
                               Difference(corner, image.pixel(x, y + 1)),
                               Difference(corner, image.pixel(x + 1, y + 1))});
            ++blocks;
        }
    }
    return blocks == 0 ? 0 : total / blocks;
}

QImage HalfThenDouble(const QImage& image)
{
    return image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The detail finer than two pixels: what is lost by halving a picture and enlarging it again.
double FineDetail(const QImage& image)
{
    const QImage soft = HalfThenDouble(image);
    double total = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            total += Difference(image.pixel(x, y), soft.pixel(x, y));
        }
    }
    return total / (image.width() * image.height());
}

// Whether a picture of device pixels looks drawn at that size rather than enlarged from one of
// half the size: its blocks are as varied wherever they start, and it has more fine detail than
// the same picture would have after going through half size. Measured on the game's pictures,
// those drawn at density keep at least 1.6 times that detail, and the splash picture enlarged
// smoothly from half size about 1.2 times.
bool DrawnAtFullDensity(const QImage& image, QString* why)
{
    const double even = BlockVariation(image, 0);
    const double odd = BlockVariation(image, 1);
    const double detail = FineDetail(image);
    const double detailIfEnlarged = FineDetail(HalfThenDouble(image));
    *why = QStringLiteral("blocks %1 / %2, fine detail %3 against %4 if enlarged")
               .arg(even)
               .arg(odd)
               .arg(detail)
               .arg(detailIfEnlarged);
    return even > 0.5 * odd && detail > 1.35 * detailIfEnlarged;
}

}  // namespace

class SharpPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theCheckTellsAnEnlargedPicture();
    void everyPictureIsDrawnAtTheScreensDensity_data();
    void everyPictureIsDrawnAtTheScreensDensity();
};

void SharpPicturesTest::initTestCase()
{
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
}

// The splash picture, enlarged from half size both ways a toolkit might: the check must see it.
void SharpPicturesTest::theCheckTellsAnEnlargedPicture()
{
    const QImage sharp = Opaque(tidewick::SplashPixmap().toImage());
    const QImage half =
        sharp.scaled(sharp.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QString why;
    for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage enlarged = half.scaled(sharp.size(), Qt::IgnoreAspectRatio, mode);
        QVERIFY2(!DrawnAtFullDensity(enlarged, &why), qPrintable(why));
    }
}

void SharpPicturesTest::everyPictureIsDrawnAtTheScreensDensity_data()
{
    QTest::addColumn<int>("index");
    const std::vector<Picture> all = AllPictures();
    for (std::size_t i = 0; i < all.size(); ++i) {
        QTest::newRow(qPrintable(all[i].name)) << static_cast<int>(i);
    }
}

void SharpPicturesTest::everyPictureIsDrawnAtTheScreensDensity()
{
    QFETCH(int, index);
    const Picture picture = AllPictures()[static_cast<std::size_t>(index)];
    const QPixmap pixmap = picture.make();
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.size(), picture.logical * 2);

    // Shown in a window, it covers its place pixel for pixel.
    QLabel shown;
    shown.setStyleSheet(QStringLiteral("background: white"));
    shown.setContentsMargins(0, 0, 0, 0);
    shown.setPixmap(pixmap);
    shown.setFixedSize(picture.logical);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    const QImage onScreen = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(onScreen.size(), picture.logical * 2);
    const QImage drawn = Opaque(pixmap.toImage());

    int mismatched = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            mismatched += Difference(drawn.pixel(x, y), onScreen.pixel(x, y)) > 8 ? 1 : 0;
        }
    }
    QVERIFY2(mismatched <= drawn.width() * drawn.height() / 100,
             qPrintable(QStringLiteral("%1 pixels differ").arg(mismatched)));

    QString why;
    QVERIFY2(DrawnAtFullDensity(drawn, &why), qPrintable(why));
}

QTEST_MAIN(SharpPicturesTest)
#include "test_sharp_pictures.moc"
