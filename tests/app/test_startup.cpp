// The splash screen is painted before the other windows are made: the wait for its first paint.
#include <QtTest>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

#include "app/Application.h"
#include "app/base/FontListAhead.h"

namespace {

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void returnsOnceTheWindowIsPainted();
    void refusesToCloseWhileTheOthersAreMissing();
    void theFontsListedOnTheirThreadServeTheWindows();
};

void StartupTest::returnsOnceTheWindowIsPainted()
{
    CountingWindow window;
    window.resize(120, 80);
    tidewick::PaintBeforeTheRest(&window);
    QVERIFY(window.isVisible());
    QVERIFY(window.paints >= 1);
}

void StartupTest::refusesToCloseWhileTheOthersAreMissing()
{
    CountingWindow window;
    window.resize(120, 80);
    // Fires inside the wait, as a click on the close box would arrive.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    tidewick::PaintBeforeTheRest(&window);
    QVERIFY(window.isVisible());
    QVERIFY(window.paints >= 1);

    // Afterwards the window closes as any other.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void StartupTest::theFontsListedOnTheirThreadServeTheWindows()
{
    {
        // Gone before the first font is asked for: its thread has been joined, not left running.
        const tidewick::FontListAhead fonts;
    }
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Comic Neue")));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Comic Neue"), 12)).family(),
             QStringLiteral("Comic Neue"));
}

QTEST_MAIN(StartupTest)

#include "test_startup.moc"
