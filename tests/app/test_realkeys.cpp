// The game played with real keys, typed into the display server with xdotool, and seen in the
// display server's own screenshots: on X11 with openbox, and as a Wayland client of weston, where
// the compositor decides which window gets the keyboard and where every window stands. Run by
// the desktop and Wayland rounds of the test command, never on the offscreen platform.

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/display/WormWindow.h"
#include "app/match/MatchWindow.h"
#include "app/match/TickerWindow.h"
#include "app/setup/ConfigurationWindow.h"
#include "app/shell/MainMenuWindow.h"
#include "app/shell/OptionsWindow.h"
#include "app/shell/SplashWindow.h"
#include "app/shell/VenueWindow.h"
#include "core/engine/Match.h"
#include "gui/DialogSize.h"
#include "gui/WindowPlacement.h"
#include "shell_support.h"

using namespace shelltest;
using tidewick::Windows;

namespace {

// How long a busy machine may take to map a window or to hand a key on.
constexpr int kWait = 20000;

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Framed by the window manager and standing where the game put it, as the X server shows it.
bool Placed(QWidget* window)
{
    const tidewick::WindowPlacement* placement = tidewick::WindowPlacement::Of(window);
    return window->isVisible() && placement != nullptr && placement->Settled();
}

// A window's frame as its native window knows it: for a moment after it is exposed the widget can
// still give a frame of 1 x 1 pixel, which would stand clear of any other.
QRect FrameOf(QWidget* window)
{
    return window->windowHandle()->frameGeometry();
}

QString Describe(const QRect& frame)
{
    return QStringLiteral("frame %1,%2 %3x%4; ")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

// Keys as a player types them, through the X server: straight to the game's window on X11, to
// the compositor's window, and from there to the game, on Wayland.
void Type(const QStringList& keys)
{
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")};
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments + keys), 0);
}

// The whole screen as the display server shows it.
QImage Screenshot()
{
    if (!OnWayland()) {
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
    }
    // The compositor writes its screenshot into the folder the shooter runs in.
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    // The game's own loop must run while the compositor asks it for a frame.
    if (!QTest::qWaitFor([&] { return shooter.state() == QProcess::NotRunning; }, kWait)) {
        shooter.kill();
        return {};
    }
    const QFileInfoList shots = QDir(folder.path()).entryInfoList({QStringLiteral("*.png")});
    return shots.isEmpty() ? QImage()
                           : QImage(shots.first().filePath()).convertToFormat(QImage::Format_RGB32);
}

// Where `part`, as the program drew it, stands in `shot`: found by one row of 48 pixels through
// `probe`, a point of `part`, then confirmed over the whole of `check` (in `part`'s coordinates),
// of which nearly every pixel must agree.
std::optional<QPoint> FindIn(const QImage& shot, const QImage& part, QPoint probe,
                             const QRect& check)
{
    constexpr int kRun = 48;
    if (shot.isNull() || part.isNull() || probe.x() < 0 || probe.x() + kRun > part.width()) {
        return std::nullopt;
    }
    const auto* row = reinterpret_cast<const QRgb*>(part.constScanLine(probe.y())) + probe.x();
    for (int y = 0; y < shot.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x + kRun <= shot.width(); ++x) {
            if (!std::equal(row, row + kRun, line + x)) {
                continue;
            }
            const QPoint at(x - probe.x(), y - probe.y());
            if (!shot.rect().contains(check.translated(at))) {
                continue;
            }
            long long differ = 0;
            for (int cy = check.top(); cy <= check.bottom(); ++cy) {
                for (int cx = check.left(); cx <= check.right(); ++cx) {
                    differ += part.pixel(cx, cy) != shot.pixel(at.x() + cx, at.y() + cy) ? 1 : 0;
                }
            }
            if (differ * 50 <= static_cast<long long>(check.width()) * check.height()) {
                return at;
            }
        }
    }
    return std::nullopt;
}

int BallsBowled(const tidewick::Match& match)
{
    return match.Side(tidewick::kHome).Balls + match.Side(tidewick::kAway).Balls;
}

QPushButton* NextBall(Windows& w)
{
    return Find<QPushButton>(w.FriendlyWatch, "NextBall");
}

// The window has the keyboard, as the display server says: Wayland has no activation a program
// can ask for or wait on, only the keyboard's arrival.
[[nodiscard]] bool HasTheKeyboard(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, kWait);
}

// From the splash screen to the first ball of a watched match, by keys alone: any key, the
// friendly, the players' group at its selected choice and up to "None (Watch)", Enter, any key.
void KeysToAWatchedMatch(Game& game)
{
    Windows& w = game.W();
    QVERIFY2(HasTheKeyboard(w.SplashScreen), "the splash screen");
    Type({QStringLiteral("space")});
    QVERIFY2(HasTheKeyboard(w.WelcomeMenu), "the main menu");
    Type({QStringLiteral("alt+f")});
    QVERIFY2(HasTheKeyboard(w.ConFriendly), "the configuration");
    QStringList tabs;
    for (int tab = 0; tab < 11; ++tab) {
        tabs << QStringLiteral("Tab");
    }
    Type(tabs + QStringList{QStringLiteral("Up"), QStringLiteral("Return")});
    QVERIFY2(HasTheKeyboard(w.Venues[0]), "the venue");
    Type({QStringLiteral("space")});
    QVERIFY2(HasTheKeyboard(w.FriendlyWatch), "the match");
    QVERIFY2(QTest::qWaitFor([&] { return NextBall(w)->hasFocus(); }, kWait), "Next Ball");
}

// Presses Alt+N the moment "&Next Ball" can be pressed again; true once the ball is bowled.
[[nodiscard]] bool BowlTheMomentItIsBack(Game& game)
{
    Windows& w = game.W();
    if (!QTest::qWaitFor([&] { return NextBall(w)->isEnabled() && !w.FriendlyWatch->Locked(); },
                         kWait)) {
        return false;
    }
    const int before = BallsBowled(game.state.CurrentMatch);
    Type({QStringLiteral("alt+n")});
    return QTest::qWaitFor([&] { return BallsBowled(game.state.CurrentMatch) > before; }, 3000);
}

}  // namespace

class RealKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nextBallBowlsTheMomentItIsBack();
    void theStripStandsOverTheMatchWindow();
    void theWormWindowStandsWithTheMatchWindow();
    void aWholeMatchByKeys();
    void theMenuKeepsItsSizeAndCutsItsCaptionWithAnEllipsis();
};

void RealKeysTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb") || OnWayland(),
             "these tests need a display server: X11 with a window manager, or a compositor");
}

void RealKeysTest::nextBallBowlsTheMomentItIsBack()
{
    Game game;
    game.state.GameOptions.CommentarySpeed = 5;
    KeysToAWatchedMatch(game);
    if (QTest::currentTestFailed()) {
        return;
    }
    for (int ball = 1; ball <= 12; ++ball) {
        QVERIFY2(BowlTheMomentItIsBack(game), qPrintable(QStringLiteral("ball %1").arg(ball)));
    }
}

// The strip is seen on the screen exactly where it stands in the match window, centred over it,
// at every ball.
void RealKeysTest::theStripStandsOverTheMatchWindow()
{
    Game game;
    game.state.GameOptions.CommentarySpeed = 18;
    KeysToAWatchedMatch(game);
    if (QTest::currentTestFailed()) {
        return;
    }
    Windows& w = game.W();
    tidewick::TickerWindow* strip = w.CommDispForm;
    for (int ball = 1; ball <= 3; ++ball) {
        QVERIFY(BowlTheMomentItIsBack(game));
        QTRY_VERIFY_WITH_TIMEOUT(strip->isVisible(), kWait);
        const QRect place(strip->mapTo(w.FriendlyWatch, QPoint(0, 0)), strip->size());
        const QPoint off = place.center() - w.FriendlyWatch->rect().center();
        QVERIFY2(std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1,
                 qPrintable(QStringLiteral("off centre by %1, %2").arg(off.x()).arg(off.y())));
        // The window as drawn now against the screen now, until the display server has shown
        // what the window drew: each look takes both afresh, so a phase that moves on between
        // looks is compared with itself.
        std::optional<QPoint> at;
        const bool shown = QTest::qWaitFor(
            [&] {
                const QImage drawn =
                    w.FriendlyWatch->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QImage shot = Screenshot();
                const QRect around = place.adjusted(-16, -16, 16, 16).intersected(drawn.rect());
                at = shot.isNull() || !strip->isVisible()
                         ? std::nullopt
                         : FindIn(shot, drawn, QPoint(place.left() - 24, place.center().y()),
                                  around);
                return at.has_value();
            },
            kWait);
        QVERIFY2(shown && at.has_value(),
                 qPrintable(QStringLiteral("ball %1 not on the screen").arg(ball)));
    }
}

// On X11 the worm window stands clear of the match window where the screen is wide enough for
// both; on Wayland, where no client places its
// windows, it hangs off the match window, and the compositor shows both.
void RealKeysTest::theWormWindowStandsWithTheMatchWindow()
{
    Game game;
    KeysToAWatchedMatch(game);
    if (QTest::currentTestFailed()) {
        return;
    }
    Windows& w = game.W();
    Type({QStringLiteral("alt+w")});
    QTRY_VERIFY_WITH_TIMEOUT(w.WormForm->isVisible() && w.WormForm->windowHandle() != nullptr &&
                                 w.WormForm->windowHandle()->isExposed(),
                             kWait);
    if (OnWayland()) {
        QCOMPARE(w.WormForm->windowHandle()->transientParent(), w.FriendlyWatch->windowHandle());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(Placed(w.WormForm) && Placed(w.FriendlyWatch), kWait);
        const QRect worms = FrameOf(w.WormForm);
        const QRect match = FrameOf(w.FriendlyWatch);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(worms), qPrintable(Describe(worms)));
        if (worms.width() + match.width() <= screen.width()) {
            QVERIFY2(!worms.intersects(match), qPrintable(Describe(worms) + Describe(match)));
        } else {
            // No room side by side: clear of it above or below, else beside it, level with its
            // top and pushed against the screen's edge, where it covers the least of it.
            const bool againstAnEdge =
                worms.left() == screen.left() || worms.right() == screen.right();
            QVERIFY2(!worms.intersects(match) || (worms.top() == match.top() && againstAnEdge),
                     qPrintable(Describe(worms) + Describe(match)));
        }
    }
    // Weston puts a new window where it likes, over its parent too: there only the worm window
    // is sure to be in sight. On X11 both are, side by side.
    std::vector<QWidget*> shown{w.WormForm};
    if (!OnWayland()) {
        shown.push_back(w.FriendlyWatch);
    }
    for (QWidget* window : shown) {
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A band along the left of the window's top, under its frame, where nothing changes
        // meanwhile. The compositor may take a moment to show it on a busy machine.
        const QRect band(0, 0, drawn.width() / 3, 24);
        QTRY_VERIFY2_WITH_TIMEOUT(FindIn(Screenshot(), drawn, QPoint(8, 12), band).has_value(),
                                  qPrintable(window->objectName()), kWait);
    }
}

// A watched match from the splash screen to its result, every ball bowled by Alt+N the moment it
// can be.
void RealKeysTest::aWholeMatchByKeys()
{
    if (!OnWayland()) {
        QSKIP("the X11 round plays a whole match by keys in its screen reader test");
    }
    Game game;
    game.state.GameOptions.CommentarySpeed = 5;
    KeysToAWatchedMatch(game);
    if (QTest::currentTestFailed()) {
        return;
    }
    Windows& w = game.W();
    const tidewick::Match& match = game.state.CurrentMatch;
    int presses = 0;
    while (match.NextBallEnabled && presses < 200) {
        QVERIFY2(BowlTheMomentItIsBack(game), qPrintable(QStringLiteral("press %1").arg(presses)));
        ++presses;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!w.FriendlyWatch->Locked(), kWait);
    QVERIFY(!match.NextBallEnabled);
    QVERIFY(match.Side(tidewick::kHome).Balls > 0 && match.Side(tidewick::kAway).Balls > 0);
    const QString result = Find<QLineEdit>(w.FriendlyWatch, "CommentaryB")->text();
    QVERIFY2(result.contains(QLatin1String(" win by ")) || result == QLatin1String("Match Tied"),
             qPrintable(result));
}

// Nine points are twelve pixels on both platforms, so each window has the same size on both; on
// Wayland, where the program draws its own title bars, the menu's long caption ends with an
// ellipsis, and a short one shows whole.
void RealKeysTest::theMenuKeepsItsSizeAndCutsItsCaptionWithAnEllipsis()
{
    QFont nine = QApplication::font();
    nine.setPointSize(9);
    QCOMPARE(QFontInfo(nine).pixelSize(), 12);
    Game game;
    Windows& w = game.W();
    QVERIFY(HasTheKeyboard(w.SplashScreen));
    Type({QStringLiteral("space")});
    QVERIFY(HasTheKeyboard(w.WelcomeMenu));
    const QString caption = QStringLiteral("Welcome to Tidewick 2002 Version 1.04.4");
    QCOMPARE(w.WelcomeMenu->windowTitle(), caption);
    if (OnWayland()) {
        const QString shown = w.WelcomeMenu->windowHandle()->title();
        QVERIFY2(shown.endsWith(QChar(0x2026)) && caption.startsWith(shown.chopped(1)),
                 qPrintable(shown));
        Type({QStringLiteral("alt+o")});
        QVERIFY(HasTheKeyboard(w.OptionsForm));
        QCOMPARE(w.OptionsForm->windowHandle()->title(), w.OptionsForm->windowTitle());
    }
}

int main(int argc, char* argv[])
{
    // As the game itself starts.
    tidewick::SameFontSizesOnEveryPlatform();
    QApplication app(argc, argv);
    RealKeysTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_realkeys.moc"
