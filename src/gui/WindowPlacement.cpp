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

namespace tidewick {

namespace {

// How often the window is looked at until the window manager has framed it, and how long after a
// showing that may take on a busy machine at most; moves after that are the player's.
constexpr int kSettleCheckMs = 100;
constexpr int kSettleLimitMs = 10000;

// The frame the window manager puts round a window, as last measured on any window: the best
// guess for a window that has not been mapped yet.
QMargins& KnownFrame()
{
    static QMargins frame;
    return frame;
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
        // A window restored from the task bar, or moved by the player, stays where it is.
        if (watched == window_ && event->type() == QEvent::Move && settling_->isActive()) {
            Settle();
        }
        return false;
    }
    switch (event->type()) {
        case QEvent::Show:
            Place();
            break;
        case QEvent::Hide:
            left_ = window_->frameGeometry().topLeft();
            shownBefore_ = true;
            anchor_ = nullptr;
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
    if (anchor_ != nullptr && anchor_->isVisible()) {
        // Where the screen is wide enough for both, the anchor moves over so that neither covers
        // the other; else this window goes beside the anchor where it covers least of it.
        const QRect anchor = anchor_->frameGeometry();
        if (const std::optional<SideBySide> pair = PairSideBySide(anchor, frameSize, room)) {
            if (anchor.topLeft() != pair->anchor) {
                anchor_->move(pair->anchor);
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
// contents allow; what it holds then scrolls inside it, and its title bar and buttons stay in
// reach.
void WindowPlacement::ShrinkIntoRoom()
{
    const QSize frame = FrameSize() - window_->size();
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
    ShrinkIntoRoom();
    window_->move(Target(FrameSize()));
    shownAt_.start();
    checksInPlace_ = 0;
    settling_->start();
}

// Once the frame is on and the window has stood where it should for a few checks running,
// whatever moves it next is the player. A single check is not enough: a window manager may still
// apply a placement of its own just after the window first reports where it stands.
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
    if (Framed()) {
        ShrinkIntoRoom();
    }
    const QPoint target = Target(FrameSize());
    if (!Framed() || window_->frameGeometry().topLeft() != target) {
        checksInPlace_ = 0;
        window_->move(target);
    } else if (++checksInPlace_ >= kChecksToSettle) {
        settling_->stop();
    }
}

}  // namespace tidewick
