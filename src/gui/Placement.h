#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace tidewick {

// Where a window of `size` goes to stand beside `anchor` (both frame geometries), always inside
// `room`: to its right where there is space, else to its left, below or above; on a screen with
// space on no side, at its right or left, whichever covers less of it.
QPoint PositionBeside(const QRect& anchor, const QSize& size, const QRect& room);

// Two windows side by side, the anchor on the left, the pair centred across `room` at the
// anchor's height: their top-left corners. Nothing where the room is narrower than the pair.
struct SideBySide {
    QPoint anchor;
    QPoint window;
};
std::optional<SideBySide> PairSideBySide(const QRect& anchor, const QSize& size, const QRect& room);

}  // namespace tidewick
