#include "gui/Placement.h"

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

// Right, left, below, above: the first that covers nothing of the anchor. With no such room, to
// the right or the left, whichever covers less: a window pushed up or down over the anchor would
// hide the buttons along its bottom or the title along its top.
QPoint PositionBeside(const QRect& anchor, const QSize& size, const QRect& room)
{
    const std::array<QPoint, 4> spots{
        Inside(QPoint(anchor.right() + 1, anchor.top()), size, room),
        Inside(QPoint(anchor.left() - size.width(), anchor.top()), size, room),
        Inside(QPoint(anchor.left(), anchor.bottom() + 1), size, room),
        Inside(QPoint(anchor.left(), anchor.top() - size.height()), size, room),
    };
    for (const QPoint& spot : spots) {
        if (Covered(anchor, QRect(spot, size)) == 0) {
            return spot;
        }
    }
    return Covered(anchor, QRect(spots[0], size)) <= Covered(anchor, QRect(spots[1], size))
               ? spots[0]
               : spots[1];
}

std::optional<SideBySide> PairSideBySide(const QRect& anchor, const QSize& size, const QRect& room)
{
    const int width = anchor.width() + size.width();
    if (width > room.width()) {
        return std::nullopt;
    }
    const int left = room.left() + (room.width() - width) / 2;
    const QPoint anchorSpot = Inside(QPoint(left, anchor.top()), anchor.size(), room);
    const QPoint windowSpot = Inside(QPoint(left + anchor.width(), anchorSpot.y()), size, room);
    return SideBySide{anchorSpot, windowSpot};
}

}  // namespace tidewick
