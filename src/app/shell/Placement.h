#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tidewick {

// Where a window of `size` goes to stand beside `anchor` (both frame geometries), always inside
// `room`: to its right where there is space, else to its left, below or above; on a screen with
// space on no side, at its right or left, whichever covers less of it.
QPoint PositionBeside(const QRect& anchor, const QSize& size, const QRect& room);

}  // namespace tidewick
