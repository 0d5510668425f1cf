#include "shell/WindowPlacement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "shell/Placement.h"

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

bool WindowPlacement::Framed() const
{
    const QWindow* handle = window_->windowHandle();
    return handle != nullptr && handle->isExposed() && !handle->frameMargins().isNull();
}

// The frame as the window manager drew it, or as it is likely to draw it before it has.
QSize WindowPlacement::FrameSize() const
{
    if (Framed()) {
        KnownFrame() = window_->windowHandle()->frameMargins();
        return window_->frameGeometry().size();
    }
    if (window_->windowFlags() & Qt::FramelessWindowHint) {
        return window_->size();
    }
    return window_->size().grownBy(KnownFrame());
}

QPoint WindowPlacement::Target(const QSize& frameSize) const
{
    const QRect room = Room();
    if (anchor_ != nullptr && anchor_->isVisible()) {
        return PositionBeside(anchor_->frameGeometry(), frameSize, room);
    }
    if (shownBefore_) {
        return KeptInside(left_, frameSize, room);
    }
    return CentredIn(room, frameSize);
}

void WindowPlacement::Place()
{
    if (Room().isEmpty()) {
        return;
    }
    window_->move(Target(FrameSize()));
    shownAt_.start();
    settling_->start();
}

// Once the frame is on and the window stands where it should, whatever moves it next is the
// player.
void WindowPlacement::Settle()
{
    if (!window_->isVisible() || Room().isEmpty()) {
        return;
    }
    if (shownAt_.hasExpired(kSettleLimitMs)) {
        settling_->stop();
        return;
    }
    const QPoint target = Target(FrameSize());
    if (window_->frameGeometry().topLeft() != target) {
        window_->move(target);
    } else if (Framed()) {
        settling_->stop();
    }
}

}  // namespace tidewick
