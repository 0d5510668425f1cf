#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tidewick {

// Where a window of `size` goes to stand beside `anchor` (both frame geometries): to its right
// where `room` allows, else to its left, and always inside `room`, top edges level.
QPoint PositionBeside(const QRect& anchor, const QSize& size, const QRect& room);

}  // namespace tidewick
