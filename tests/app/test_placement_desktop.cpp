// Window placement against a real window manager, on a private X server of its own with openbox:
// where the X server says the frame stands, and a window placed right however late the manager
// answers, as it does on a busy machine. The round holds the manager up itself (SIGSTOP) to make
// it answer late, so it never runs on another desktop.

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <sys/types.h>

#include <csignal>

#include "gui/ServerFrame.h"
#include "gui/WindowPlacement.h"
#include "support/WindowManagerSync.h"

using tidewick::FrameOnServer;
using tidewick::ServerFrame;
using tidewick::WindowPlacement;

namespace {

// How long a window manager on a busy machine may take to map, frame and place a window.
constexpr int kWait = 20000;

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool Framed(QWidget* window)
{
    return window->isVisible() && window->windowHandle() != nullptr &&
           window->windowHandle()->isExposed() && window->windowHandle()->frameMargins().top() > 0;
}

bool Placed(QWidget* window)
{
    return window->isVisible() && WindowPlacement::Of(window)->Settled();
}

bool CentredOnScreen(const QRect& frame)
{
    const QPoint off = frame.center() - Screen().center();
    return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
}

QString Describe(const QRect& frame)
{
    return QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(Screen().width())
        .arg(Screen().height());
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromLatin1(process.readAllStandardOutput());
}

// The frame of `window` as xwininfo and xprop tell it, apart from the game's own reading.
std::optional<ServerFrame> FrameByTools(QWidget* window)
{
    const QString id = QString::number(window->winId());
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const QString extents = Run(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch x =
        QRegularExpression(QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).match(info);
    const QRegularExpressionMatch y =
        QRegularExpression(QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).match(info);
    const QRegularExpressionMatch width =
        QRegularExpression(QStringLiteral("Width:\\s+(\\d+)")).match(info);
    const QRegularExpressionMatch height =
        QRegularExpression(QStringLiteral("Height:\\s+(\\d+)")).match(info);
    const QRegularExpressionMatch sides =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!x.hasMatch() || !y.hasMatch() || !width.hasMatch() || !height.hasMatch() ||
        !sides.hasMatch()) {
        return std::nullopt;
    }
    // _NET_FRAME_EXTENTS lists left, right, top, bottom.
    const QMargins margins(sides.captured(1).toInt(), sides.captured(3).toInt(),
                           sides.captured(2).toInt(), sides.captured(4).toInt());
    const QRect client(x.captured(1).toInt(), y.captured(1).toInt(), width.captured(1).toInt(),
                       height.captured(1).toInt());
    return ServerFrame{client.marginsAdded(margins), margins};
}

// The window manager of this round's private desktop, held up until the guard goes.
class HeldWindowManager {
public:
    HeldWindowManager() : pid_(qEnvironmentVariableIntValue("TIDEWICK_WM_PID"))
    {
        held_ = pid_ > 0 && ::kill(pid_, SIGSTOP) == 0;
    }
    ~HeldWindowManager() { Release(); }
    HeldWindowManager(const HeldWindowManager&) = delete;
    HeldWindowManager& operator=(const HeldWindowManager&) = delete;

    bool Held() const { return held_; }
    void Release()
    {
        if (held_) {
            ::kill(pid_, SIGCONT);
            held_ = false;
        }
    }

private:
    pid_t pid_;
    bool held_ = false;
};

class PlacedWindow {
public:
    explicit PlacedWindow(const QSize& size)
    {
        window_.setObjectName(QStringLiteral("PlacedWindow"));
        window_.setWindowTitle(QStringLiteral("Placed"));
        window_.resize(size);
        WindowPlacement::Install(&window_);
    }
    QWidget* operator->() { return &window_; }
    QWidget* get() { return &window_; }

private:
    QWidget window_;
};

}  // namespace

class PlacementDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void TheServersFrameIsTheOneTheWindowManagerDrew();
    void AWindowShownWhileTheManagerIsHeldUpOpensCentredOnceItAnswers();
    void AWindowBackWhileTheManagerIsHeldUpStandsWhereItWasLeft();
    void NothingIsPlacedBeforeTheManagerHasFramedIt();
};

void PlacementDesktopTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "these tests need an X server with a window manager");
    QVERIFY2(qEnvironmentVariableIntValue("TIDEWICK_WM_PID") > 0,
             "these tests hold up the window manager of their own desktop (with-desktop.sh)");
}

void PlacementDesktopTest::TheServersFrameIsTheOneTheWindowManagerDrew()
{
    PlacedWindow window(QSize(420, 260));
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(Framed(window.get()), kWait);
    QVERIFY(tidewick::testing::WindowManagerCaughtUp(window.get(), kWait));
    const std::optional<ServerFrame> ours = FrameOnServer(window.get());
    const std::optional<ServerFrame> tools = FrameByTools(window.get());
    QVERIFY(ours.has_value());
    QVERIFY(tools.has_value());
    QCOMPARE(ours->margins, tools->margins);
    QCOMPARE(ours->frame, tools->frame);
    QCOMPARE(ours->frame.size(), QSize(420, 260).grownBy(ours->margins));
    // Openbox draws a title bar: the top margin is the largest.
    QVERIFY(ours->margins.top() > ours->margins.left());
    QVERIFY(ours->margins.top() > ours->margins.bottom());
    window->hide();
    QGuiApplication::sync();
    QVERIFY(!FrameOnServer(window.get()).has_value());
}

// On a busy machine the manager frames a window and reports where it put it long after the
// window has asked; the window still ends centred, as the manager itself reports it.
void PlacementDesktopTest::AWindowShownWhileTheManagerIsHeldUpOpensCentredOnceItAnswers()
{
    PlacedWindow window(QSize(500, 300));
    HeldWindowManager manager;
    QVERIFY(manager.Held());
    window->show();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QVERIFY(!Placed(window.get()));
    manager.Release();
    QVERIFY2(QTest::qWaitFor([&] { return Placed(window.get()); }, kWait),
             qPrintable(Describe(window->frameGeometry())));
    QVERIFY(tidewick::testing::WindowManagerCaughtUp(window.get(), kWait));
    const std::optional<ServerFrame> frame = FrameByTools(window.get());
    QVERIFY(frame.has_value());
    QVERIFY2(CentredOnScreen(frame->frame), qPrintable(Describe(frame->frame)));
    QCOMPARE(window->windowHandle()->frameGeometry(), frame->frame);
    QCOMPARE(window->frameGeometry(), frame->frame);
}

// The player moved the window and closed it; shown again while the manager is slow, it comes
// back to the very place, frame and all.
void PlacementDesktopTest::AWindowBackWhileTheManagerIsHeldUpStandsWhereItWasLeft()
{
    PlacedWindow window(QSize(360, 240));
    window->show();
    QVERIFY(QTest::qWaitFor([&] { return Placed(window.get()); }, kWait));
    const QPoint left = Screen().topLeft() + QPoint(71, 43);
    window->move(left);
    QVERIFY(tidewick::testing::WindowManagerCaughtUp(window.get(), kWait));
    QCOMPARE(window->windowHandle()->frameGeometry().topLeft(), left);
    window->hide();
    QGuiApplication::sync();

    HeldWindowManager manager;
    QVERIFY(manager.Held());
    window->show();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    manager.Release();
    QVERIFY(QTest::qWaitFor([&] { return Placed(window.get()); }, kWait));
    QVERIFY(tidewick::testing::WindowManagerCaughtUp(window.get(), kWait));
    const std::optional<ServerFrame> frame = FrameByTools(window.get());
    QVERIFY(frame.has_value());
    QCOMPARE(frame->frame.topLeft(), left);
}

// Qt shows a window where it was asked to go before the manager has done anything with it; the
// placement does not take that for the manager's word.
void PlacementDesktopTest::NothingIsPlacedBeforeTheManagerHasFramedIt()
{
    PlacedWindow window(QSize(300, 200));
    HeldWindowManager manager;
    QVERIFY(manager.Held());
    window->show();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
    QVERIFY(!FrameOnServer(window.get()).has_value());
    QVERIFY(!Placed(window.get()));
    manager.Release();
    QVERIFY(QTest::qWaitFor([&] { return Placed(window.get()); }, kWait));
    QVERIFY(FrameOnServer(window.get()).has_value());
}

QTEST_MAIN(PlacementDesktopTest)
#include "test_placement_desktop.moc"
