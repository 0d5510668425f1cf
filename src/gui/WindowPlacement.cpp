#include "gui/WindowPlacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "gui/Placement.h"
#include "gui/ServerFrame.h"

namespace tidewick {

namespace {

// Between the window manager's reports the window is looked at this often, for a change the
// manager made without a report Qt passes on (the frame's extents); and how long after a showing
// the manager may take on a busy machine at most, after which moves are the player's.
constexpr int kSettleCheckMs = 100;
constexpr int kSettleLimitMs = 30000;

// The frame the window manager puts round a window, as last measured on any window: the best
// guess for a window that has not been mapped yet.
QMargins& KnownFrame()
{
    static QMargins frame;
    return frame;
}

// A window's frame as its native window knows it. The widget keeps its own copy of the frame's
// margins, taken at a move or resize, and Qt may not take them again once the window manager has
// framed the window in place: it then gives the window without its frame.
QRect FrameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle != nullptr ? handle->frameGeometry() : window->frameGeometry();
}

bool OnX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

QPoint CentredIn(const QRect& room, const QSize& size)
{
    const QPoint centred(room.left() + (room.width() - size.width()) / 2,
                         room.top() + (room.height() - size.height()) / 2);
    return KeptInside(centred, size, room);
}

QPoint KeptInside(const QPoint& topLeft, const QSize& size, const QRect& room)
{
    // A window larger than the screen keeps its top-left corner, with the title bar, in view.
    const int lastX = std::max(room.left(), room.right() + 1 - size.width());
    const int lastY = std::max(room.top(), room.bottom() + 1 - size.height());
    return {std::clamp(topLeft.x(), room.left(), lastX),
            std::clamp(topLeft.y(), room.top(), lastY)};
}

WindowPlacement::WindowPlacement(QWidget* window)
    : QObject(window), window_(window), settling_(new QTimer(this))
{
    setObjectName(QStringLiteral("WindowPlacement"));
    settling_->setInterval(kSettleCheckMs);
    connect(settling_, &QTimer::timeout, this, [this] { Settle(); });
    window->installEventFilter(this);
}

WindowPlacement* WindowPlacement::Install(QWidget* window)
{
    if (WindowPlacement* existing = Of(window)) {
        return existing;
    }
    return new WindowPlacement(window);
}

WindowPlacement* WindowPlacement::Of(const QWidget* window)
{
    return window->findChild<WindowPlacement*>(QStringLiteral("WindowPlacement"),
                                               Qt::FindDirectChildrenOnly);
}

void WindowPlacement::BesideOnNextShow(QWidget* anchor)
{
    anchor_ = anchor;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_ || event->spontaneous()) {
        // A window restored from the task bar, or moved by the player, stays where it is; until it
        // has been placed, what moves it is the window manager's report of where it put it.
        if (watched == window_ && settling_->isActive() &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            Settle();
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            Place();
            break;
        case QEvent::Hide:
            left_ = FrameOf(window_).topLeft();
            shownBefore_ = true;
            anchor_ = nullptr;
            movedTo_.reset();
            settling_->stop();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (settling_->isActive()) {
                Settle();
            }
            break;
        default:
            break;
    }
    return false;
}

QRect WindowPlacement::Room() const
{
    const QScreen* screen = window_->screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The frame's margins once the window is mapped and the window manager has reported them.
std::optional<QMargins> WindowPlacement::ReportedFrame() const
{
    const QWindow* handle = window_->windowHandle();
    if (handle == nullptr || !handle->isExposed() || handle->frameMargins().isNull()) {
        return std::nullopt;
    }
    return handle->frameMargins();
}

// Mapped and framed, with the widget's frame agreeing with the margins the window manager reports:
// for a moment after mapping the widget can still give a frame of 1 x 1 pixel.
bool WindowPlacement::Framed() const
{
    const std::optional<QMargins> frame = ReportedFrame();
    return frame && window_->frameGeometry().size() == window_->size().grownBy(*frame);
}

// The frame as the window manager drew it, or as it is likely to draw it before it has.
QSize WindowPlacement::FrameSize() const
{
    if (const std::optional<QMargins> frame = ReportedFrame()) {
        KnownFrame() = *frame;
    }
    if (window_->windowFlags() & Qt::FramelessWindowHint) {
        return window_->size();
    }
    return window_->size().grownBy(KnownFrame());
}

QPoint WindowPlacement::Target(const QSize& frameSize)
{
    const QRect room = Room();
    if (movedTo_) {
        return KeptInside(*movedTo_, frameSize, room);
    }
    if (anchor_ != nullptr && anchor_->isVisible()) {
        // Where the screen is wide enough for both, the anchor moves over so that neither covers
        // the other; else this window goes beside the anchor where it covers least of it.
        const QRect anchor = FrameOf(anchor_);
        if (const std::optional<SideBySide> pair = PairSideBySide(anchor, frameSize, room)) {
            if (anchor.topLeft() != pair->anchor) {
                if (WindowPlacement* other = Of(anchor_)) {
                    other->MoveTo(pair->anchor);
                } else {
                    anchor_->move(pair->anchor);
                }
            }
            return pair->window;
        }
        return PositionBeside(anchor, frameSize, room);
    }
    if (shownBefore_) {
        return KeptInside(left_, frameSize, room);
    }
    return CentredIn(room, frameSize);
}

// A window larger than its screen (a laptop's is 720 pixels high) shrinks into it as far as its
// contents allow, `frame` being what the frame adds to its size; what it holds then scrolls inside
// it, and its title bar and buttons stay in reach.
void WindowPlacement::ShrinkIntoRoom(const QSize& frame)
{
    const QSize most = (Room().size() - frame).expandedTo(window_->minimumSize());
    if (window_->width() > most.width() || window_->height() > most.height()) {
        window_->resize(window_->size().boundedTo(most));
    }
}

void WindowPlacement::Place()
{
    if (Room().isEmpty()) {
        return;
    }
    ShrinkIntoRoom(FrameSize() - window_->size());
    window_->move(Target(FrameSize()));
    shownAt_.start();
    checksInPlace_ = 0;
    settling_->start();
}

bool WindowPlacement::Settled() const
{
    return !settling_->isActive();
}

void WindowPlacement::MoveTo(const QPoint& topLeft)
{
    movedTo_ = topLeft;
    if (!window_->isVisible()) {
        window_->move(topLeft);
        return;
    }
    if (!settling_->isActive()) {
        shownAt_.start();
        checksInPlace_ = 0;
        settling_->start();
    }
    Settle();
}

// Where the X server can say where the window manager has put the frame, that decides: the window
// is placed once its frame stands at its place there, however long the manager took to get there.
// Elsewhere, the frame Qt reports must stand in place for a few checks running: a window manager
// may still apply a placement of its own just after the window first reports where it stands.
void WindowPlacement::Settle()
{
    constexpr int kChecksToSettle = 3;
    if (!window_->isVisible() || Room().isEmpty()) {
        return;
    }
    if (shownAt_.hasExpired(kSettleLimitMs)) {
        settling_->stop();
        return;
    }
    if (const std::optional<ServerFrame> server = FrameOnServer(window_)) {
        SettleByServer(*server);
        return;
    }
    if (Framed()) {
        ShrinkIntoRoom(FrameSize() - window_->size());
    }
    const QPoint target = Target(FrameSize());
    if (!Framed() || window_->frameGeometry().topLeft() != target) {
        checksInPlace_ = 0;
        window_->move(target);
    } else if (++checksInPlace_ >= kChecksToSettle && !OnX()) {
        // On X only the server's word settles it: Qt shows a move as made the moment it is asked.
        settling_->stop();
    }
}

// Placed once the server shows the frame where it belongs and Qt has heard as much, so that what
// the window says of its frame from then on is so. Qt can take in a stale position (one read
// while the manager was still reparenting the window) after which no report comes, since nothing
// changes on the server; asking for the place again has the manager answer with where it is.
void WindowPlacement::SettleByServer(const ServerFrame& server)
{
    const QMargins& frame = server.margins;
    KnownFrame() = frame;
    ShrinkIntoRoom(QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    const QRect wanted(Target(window_->size().grownBy(frame)), window_->size().grownBy(frame));
    if (server.frame == wanted && FrameOf(window_) == wanted) {
        settling_->stop();
        return;
    }
    MoveFrameTo(wanted.topLeft(), frame);
}

// Qt turns a move of the frame into a move of the window by the frame it last heard of, which
// before the manager's report is none; so the window itself goes where the frame the server
// holds puts the frame at `topLeft`.
void WindowPlacement::MoveFrameTo(const QPoint& topLeft, const QMargins& frame)
{
    window_->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window_->size()));
}

}  // namespace tidewick
