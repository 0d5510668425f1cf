// The build's rasteriser from outside, as the build runs it: small drawings whose pixels can be
// worked out by hand, and the failures that must stop a build. Then the game's raster file, which
// the rasteriser writes and the game's picture loader reads.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdint>

#include "gui/pictures/RasterFile.h"

namespace {

// 40 x 30: red left half, blue right half.
constexpr char kHalves[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">)"
    R"(<rect width="20" height="30" fill="#ff0000"/>)"
    R"(<rect x="20" width="20" height="30" fill="#0000ff"/></svg>)";

// A 10 x 20 green pennant on a white 40 x 30 page.
constexpr char kPennant[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">)"
    R"(<rect width="40" height="30" fill="#ffffff"/>)"
    R"(<rect x="15" y="5" width="10" height="20" fill="#00ff00"/></svg>)";

// Compares all four channels, so a pixel must be fully opaque to match: Qt::red becomes
// 0xFFFF0000, and a half-transparent red fails.
bool Is(QRgb pixel, QColor colour)
{
    return pixel == colour.rgba();
}

}  // namespace

class RasterizeTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, but dir_ belongs to the class, so files
    // from earlier tests are still there. Tests therefore need output names of their own.
    void init() { QVERIFY(dir_.isValid()); }

    void fitsTheDrawingCentredOnATransparentFrame();
    void anOpaquePictureFillsItsFrame();
    void cutBackdropFitsWhatIsLeft();
    void failuresStopTheBuildAndLeaveNoPng_data();
    void failuresStopTheBuildAndLeaveNoPng();
    void rasterFileHoldsWhatThePngHolds_data();
    void rasterFileHoldsWhatThePngHolds();
    void rasterFileKeepsRunsLiteralsAndTransparency();
    void damagedRasterFileGivesNoImage_data();
    void damagedRasterFileGivesNoImage();

private:
    // Gives the full path of the written file, or an empty string if it cannot be opened or
    // written. Nothing is asserted here, so a failed write surfaces later in the caller's checks.
    // The text ends at its terminating null.
    QString Write(const char* name, const char* svg)
    {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(svg) < 0)
            return {};
        return file.fileName();
    }

    // Runs the tool to its end and gives its exit code. Failing to start, running past a minute or
    // crashing all give -1, which matches none of the codes expected here (0, 1 and 2), so a crash
    // cannot pass for a reported failure.
    int Rasterize(const QStringList& arguments)
    {
        QProcess tool;
        // The tool's error messages go straight to the test's own error output, where they explain
        // a failed row.
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tool.start(QStringLiteral(TIDEWICK_RASTERIZER), arguments);
        if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
            return -1;
        return tool.exitCode();
    }

    QTemporaryDir dir_;
};

void RasterizeTest::fitsTheDrawingCentredOnATransparentFrame()
{
    // 40 x 30 fitted into 80 x 30 keeps its size and sits between two 20-pixel strips.
    const QString png = dir_.filePath(QStringLiteral("wide.png"));
    QCOMPARE(
        Rasterize({Write("halves.svg", kHalves), png, QStringLiteral("80"), QStringLiteral("30")}),
        0);
    const QImage image = QImage(png).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(80, 30));
    // The drawing covers columns 20 to 59, so 19 and 60 are the nearest columns outside it. The
    // colour samples stay a pixel or more away from the seam at column 40, where smoothing could
    // mix red and blue.
    QCOMPARE(qAlpha(image.pixel(19, 15)), 0);
    QVERIFY(Is(image.pixel(21, 15), Qt::red));
    QVERIFY(Is(image.pixel(38, 15), Qt::red));
    QVERIFY(Is(image.pixel(41, 15), Qt::blue));
    QVERIFY(Is(image.pixel(58, 15), Qt::blue));
    QCOMPARE(qAlpha(image.pixel(60, 15)), 0);
}

void RasterizeTest::anOpaquePictureFillsItsFrame()
{
    // At twice its size the drawing fills the frame; with no transparent pixel the file is RGB.
    const QString png = dir_.filePath(QStringLiteral("double.png"));
    QCOMPARE(
        Rasterize({Write("halves.svg", kHalves), png, QStringLiteral("80"), QStringLiteral("60")}),
        0);
    // Loaded without the conversion used in the other tests: after converting to ARGB32,
    // hasAlphaChannel() would be true whatever the file held.
    const QImage image(png);
    QCOMPARE(image.size(), QSize(80, 60));
    QVERIFY(!image.hasAlphaChannel());
    QVERIFY(Is(image.pixel(0, 0), Qt::red));
    QVERIFY(Is(image.pixel(38, 59), Qt::red));
    QVERIFY(Is(image.pixel(41, 0), Qt::blue));
    QVERIFY(Is(image.pixel(79, 59), Qt::blue));
}

void RasterizeTest::cutBackdropFitsWhatIsLeft()
{
    const QString svg = Write("pennant.svg", kPennant);
    const QString whole = dir_.filePath(QStringLiteral("whole.png"));
    const QString cut = dir_.filePath(QStringLiteral("cut.png"));
    QCOMPARE(Rasterize({svg, whole, QStringLiteral("20"), QStringLiteral("40")}), 0);
    QCOMPARE(Rasterize({QStringLiteral("--cut-backdrop"), svg, cut, QStringLiteral("20"),
                        QStringLiteral("40")}),
             0);

    // Uncut, the 4:3 page is 20 x 15 in the middle of the upright frame, white around a sliver
    // of green.
    const QImage page = QImage(whole).convertToFormat(QImage::Format_ARGB32);
    // At half size the page is 15 rows high, leaving 12.5 rows free above and below, so row 5 is
    // outside it and row 20 inside. The pennant shrinks to columns 7.5 to 12.5, which puts column
    // 10 in green and column 1 in white.
    QCOMPARE(qAlpha(page.pixel(10, 5)), 0);
    QVERIFY(Is(page.pixel(1, 20), Qt::white));
    QVERIFY(Is(page.pixel(10, 20), Qt::green));

    // Cut, the white is gone and the 1:2 pennant alone fills the 1:2 frame.
    const QImage pennant = QImage(cut).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(pennant.size(), QSize(20, 40));
    // Cut to 10 x 20 and doubled, the pennant reaches every edge, so points one pixel in from
    // three corners must be green. A failure prints the pixel found, in hexadecimal.
    for (const QPoint p : {QPoint(1, 1), QPoint(18, 1), QPoint(10, 20), QPoint(1, 38)})
        QVERIFY2(Is(pennant.pixel(p), Qt::green),
                 qPrintable(QString::number(pennant.pixel(p), 16)));
}

// Status 1 stands for a drawing that cannot be read or an output that cannot be written, 2 for
// arguments that are wrong in themselves. File names are relative here; the test puts them into
// its folder.
void RasterizeTest::failuresStopTheBuildAndLeaveNoPng_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    const QString png = QStringLiteral("out.png");
    QTest::newRow("missing svg") << QStringList{QStringLiteral("missing.svg"), png,
                                                QStringLiteral("8"), QStringLiteral("8")}
                                 << 1;
    QTest::newRow("not an svg") << QStringList{QStringLiteral("junk.svg"), png, QStringLiteral("8"),
                                               QStringLiteral("8")}
                                << 1;
    // The folder "none" is never created, so the drawing is good and only the writing can fail.
    QTest::newRow("no such folder")
        << QStringList{QStringLiteral("halves.svg"), QStringLiteral("none/out.png"),
                       QStringLiteral("8"), QStringLiteral("8")}
        << 1;
    QTest::newRow("zero width") << QStringList{QStringLiteral("halves.svg"), png,
                                               QStringLiteral("0"), QStringLiteral("8")}
                                << 2;
    QTest::newRow("size not a number") << QStringList{QStringLiteral("halves.svg"), png,
                                                      QStringLiteral("8px"), QStringLiteral("8")}
                                       << 2;
    QTest::newRow("missing height")
        << QStringList{QStringLiteral("halves.svg"), png, QStringLiteral("8")} << 2;
}

void RasterizeTest::failuresStopTheBuildAndLeaveNoPng()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    Write("halves.svg", kHalves);
    Write("junk.svg", "not a drawing");
    // Anything with a dot is taken for a file name and moved into the temporary folder. Sizes must
    // therefore be written without one: "8px" stays as it is, while "8.5" would turn into a path.
    for (QString& argument : arguments) {
        if (argument.contains(QLatin1Char('.')))
            argument = dir_.filePath(argument);
    }
    QCOMPARE(Rasterize(arguments), status);
    // Both possible outputs are looked for on each row. Since the folder is shared, a file left
    // behind by one row would also fail the rows after it.
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("out.png"))));
    QVERIFY(!QFile::exists(dir_.filePath(QStringLiteral("none/out.png"))));
}

// The 4:3 drawing at 80 x 30 keeps its size and leaves transparent strips at the sides; at 80 x 60
// it doubles and covers the whole frame.
void RasterizeTest::rasterFileHoldsWhatThePngHolds_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("opaque");
    QTest::newRow("transparent frame") << 30 << false;
    QTest::newRow("opaque") << 60 << true;
}

void RasterizeTest::rasterFileHoldsWhatThePngHolds()
{
    QFETCH(int, height);
    QFETCH(bool, opaque);
    const QString svg = Write("halves.svg", kHalves);
    const QString png = dir_.filePath(QStringLiteral("halves.png"));
    const QString raster = dir_.filePath(QStringLiteral("halves.raster"));
    // The two calls differ only in the output name, so its ending is what selects PNG or the
    // game's raster format.
    for (const QString& out : {png, raster}) {
        QCOMPARE(Rasterize({svg, out, QStringLiteral("80"), QString::number(height)}), 0);
    }
    QFile file(raster);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QImage decoded = tidewick::DecodeRaster(file.readAll());
    QCOMPARE(decoded.size(), QSize(80, height));
    QCOMPARE(decoded.format(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // QImage's comparison fails on differing formats even when the pixels agree, so both sides are
    // brought to ARGB32 first.
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
             QImage(png).convertToFormat(QImage::Format_ARGB32));
}

void RasterizeTest::rasterFileKeepsRunsLiteralsAndTransparency()
{
    // Every kind of stretch the packing tells apart: runs of one, two and three, a long run
    // across the end of a row, literal pixels between runs, and half-transparent pixels.
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    const QRgb varied[] = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 0),
                           qRgba(1, 2, 3, 255)};
    // Row 0 takes the four colours in turn, so no two neighbours are equal. After the pair at the
    // start of row 1, the fill colour runs for 25 pixels, from (2, 1) to (5, 4), and one
    // half-transparent pixel ends the image.
    for (int x = 0; x < 7; ++x) {
        image.setPixel(x, 0, varied[x % 4]);
    }
    image.setPixel(0, 1, varied[0]);
    image.setPixel(1, 1, varied[0]);
    image.setPixel(6, 4, varied[1]);
    const QImage decoded = tidewick::DecodeRaster(tidewick::EncodeRaster(image));
    QCOMPARE(decoded.format(), QImage::Format_ARGB32_Premultiplied);
    // The expected image is converted too, because premultiplying loses data: the fully
    // transparent blue pixel becomes plain zero.
    QCOMPARE(decoded, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));

    // 600 equal pixels over two rows. The result is compared unconverted, so the RGB32 format has
    // to survive as well.
    QImage plain(300, 2, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    QCOMPARE(tidewick::DecodeRaster(tidewick::EncodeRaster(plain)), plain);
}

void RasterizeTest::damagedRasterFileGivesNoImage_data()
{
    // A whole file for a 4 x 1 RGB32 image: one run of four pixels.
    const auto word = [](std::int64_t value) {
        char bytes[4];
        qToLittleEndian(static_cast<std::uint32_t>(value), bytes);
        return QByteArray(bytes, 4);
    };
    const auto header = [&](std::int64_t width, std::int64_t height, std::int64_t format) {
        return QByteArray("TWR1") + word(width) + word(height) + word(format);
    };
    const QByteArray rgb32Header = header(4, 1, QImage::Format_RGB32);
    // A negative count means a run, with one pixel word to repeat; a positive count means that
    // many literal pixel words follow.
    const QByteArray whole = rgb32Header + word(-4) + word(0xFF112233);
    // Proves the undamaged bytes decode. Otherwise the rows below could all give a null image for
    // a reason unrelated to their damage.
    QVERIFY(!tidewick::DecodeRaster(whole).isNull());

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another magic") << QByteArray("PNG1") + whole.mid(4);
    QTest::newRow("header alone") << rgb32Header;
    QTest::newRow("cut short") << whole.left(whole.size() - 2);
    QTest::newRow("bytes left over") << whole + word(1);
    QTest::newRow("too few pixels") << rgb32Header + word(-3) + word(0xFF112233);
    QTest::newRow("run past the end") << rgb32Header + word(-5) + word(0xFF112233);
    // The count promises four pixels, but only two words follow.
    QTest::newRow("literals past the data") << rgb32Header + word(4) + word(1) + word(2);
    QTest::newRow("empty packet") << rgb32Header + word(0) + word(-4) + word(0xFF112233);
    // The negation of this count does not fit in 32 bits, so a reader that simply flips the sign
    // would overflow.
    QTest::newRow("most negative count") << rgb32Header + word(INT32_MIN) + word(1);
    QTest::newRow("no width") << header(0, 1, QImage::Format_RGB32) + word(-4) + word(1);
    // 4 x 2147483647 pixels of four bytes come to about 32 GiB, claimed by a file that holds a
    // single run.
    QTest::newRow("absurd height")
        << header(4, 0x7FFFFFFF, QImage::Format_RGB32) + word(-4) + word(1);
    // A real QImage format, but with one byte to a pixel instead of a four-byte word.
    QTest::newRow("unknown format") << header(4, 1, QImage::Format_Indexed8) + word(-4) + word(1);
}

void RasterizeTest::damagedRasterFileGivesNoImage()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(tidewick::DecodeRaster(bytes).isNull());
}

// Images and processes need no window system here, so the test runs on a core application without
// a display.
QTEST_GUILESS_MAIN(RasterizeTest)

#include "test_rasterize.moc"
