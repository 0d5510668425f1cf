#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace tidewick {

// A top-level window's frame as the X server holds it at this moment: where the window manager
// has put the frame, and the margins it says it draws round the window (_NET_FRAME_EXTENTS).
// Qt's own geometry runs ahead of the server (it shows a move as soon as it is asked for) and
// behind it (the manager's reports arrive when they arrive), so only this tells a window that has
// truly been framed and placed.
struct ServerFrame {
    QRect frame;
    QMargins margins;
};

// The frame of `window` if it is mapped and its window manager has framed it; nothing before
// that, and nothing on a platform other than X.
std::optional<ServerFrame> FrameOnServer(const QWidget* window);

}  // namespace tidewick
