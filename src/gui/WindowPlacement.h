#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>

class QTimer;
class QWidget;

namespace tidewick {

struct ServerFrame;

// Where a window of frame size `size` stands centred in `room`, kept inside it.
QPoint CentredIn(const QRect& room, const QSize& size);

// `topLeft` moved as little as needed for a window of frame size `size` to lie wholly in `room`.
QPoint KeptInside(const QPoint& topLeft, const QSize& size, const QRect& room);

// Keeps a top-level window where a player expects it: centred on its screen the first time it is
// shown, back where it was left (or where the player moved it) every later time, and wholly on
// the screen always. A window manager frames a window only once it is mapped, and on a busy
// machine reports where it put it a good while later; so the window is set right on every report
// until the X server shows its frame, with the manager's own extents, where it belongs.
class WindowPlacement : public QObject {
public:
    // Places `window` from now on; the placement lives as long as the window.
    static WindowPlacement* Install(QWidget* window);

    // The placement of `window`, if it has one.
    static WindowPlacement* Of(const QWidget* window);

    // Until it is next hidden, the window stands beside `anchor` instead of where it was left:
    // the two side by side and centred together where the screen is wide enough, else to the
    // anchor's right or left, wherever it covers least of it.
    void BesideOnNextShow(QWidget* anchor);

    // Whether the window, since it was last shown, has stood framed where it belongs as the
    // window manager itself reports it (or the wait for a manager that never framed it is over);
    // until then the placement sets right whatever moves it.
    bool Settled() const;

    // Moves the window's frame to `topLeft`, to stay there even while it is still being placed.
    void MoveTo(const QPoint& topLeft);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowPlacement(QWidget* window);

    QRect Room() const;
    std::optional<QMargins> ReportedFrame() const;
    bool Framed() const;
    QSize FrameSize() const;
    QPoint Target(const QSize& frameSize);
    void Place();
    void Settle();
    void SettleByServer(const ServerFrame& server);
    void MoveFrameTo(const QPoint& topLeft, const QMargins& frame);
    void ShrinkIntoRoom(const QSize& frame);

    QWidget* window_;
    QPointer<QWidget> anchor_;
    std::optional<QPoint> movedTo_;  // where MoveTo asked for until the next hiding
    QPoint left_;                    // the frame's top-left when the window was last hidden
    bool shownBefore_ = false;
    QTimer* settling_;  // runs from a showing until the window stands framed in place
    QElapsedTimer shownAt_;
    int checksInPlace_ = 0;  // how many checks running have found it framed in place
};

}  // namespace tidewick
