#include "shell/Placement.h"

#include <algorithm>
#include <array>

namespace tidewick {

namespace {

QPoint Inside(const QPoint& spot, const QSize& size, const QRect& room)
{
    const int lastX = std::max(room.left(), room.right() + 1 - size.width());
    const int lastY = std::max(room.top(), room.bottom() + 1 - size.height());
    return {std::clamp(spot.x(), room.left(), lastX), std::clamp(spot.y(), room.top(), lastY)};
}

long long Covered(const QRect& anchor, const QRect& window)
{
    const QRect overlap = anchor.intersected(window);
    return overlap.isEmpty() ? 0 : static_cast<long long>(overlap.width()) * overlap.height();
}

}  // namespace

// Right, left, below, above: the first that covers nothing of the anchor, else the one that
// covers least of it.
QPoint PositionBeside(const QRect& anchor, const QSize& size, const QRect& room)
{
    const std::array<QPoint, 4> spots{
        QPoint(anchor.right() + 1, anchor.top()),
        QPoint(anchor.left() - size.width(), anchor.top()),
        QPoint(anchor.left(), anchor.bottom() + 1),
        QPoint(anchor.left(), anchor.top() - size.height()),
    };
    QPoint best;
    long long bestCovered = -1;
    for (const QPoint& spot : spots) {
        const QPoint placed = Inside(spot, size, room);
        const long long covered = Covered(anchor, QRect(placed, size));
        if (bestCovered < 0 || covered < bestCovered) {
            best = placed;
            bestCovered = covered;
        }
    }
    return best;
}

}  // namespace tidewick
