#include "app/base/Placement.h"

#include <algorithm>

namespace tidewick {

QPoint PositionBeside(const QRect& anchor, const QSize& size, const QRect& room)
{
    int x = anchor.right() + 1;
    if (x + size.width() > room.right() + 1) {
        x = anchor.left() - size.width();
    }
    const int lastX = std::max(room.left(), room.right() + 1 - size.width());
    const int lastY = std::max(room.top(), room.bottom() + 1 - size.height());
    return {std::clamp(x, room.left(), lastX), std::clamp(anchor.top(), room.top(), lastY)};
}

}  // namespace tidewick
