/*
 * Asks the X server where a window's frame stands. FrameOnServer checks that the window exists and
 * is viewable, then joins the margins the manager reports to the client area's place on the root
 * window; an answer missing on the way gives nothing. The requests wait for their replies, but the
 * atom is kept for its connection.
 */
#include "gui/ServerFrame.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace tidewick {

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb hands over replies allocated with malloc, for the caller to free; a null reply becomes an
// empty pointer, which the callers test.
template <typename Reply>
ReplyPtr<Reply> Owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    static const char kName[] = "_NET_FRAME_EXTENTS";
    static xcb_connection_t* askedOf = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    // Atom numbers hold for one server, so another connection asks again. The 0 in the request has
    // the server create the name if it is not there yet.
    if (askedOf != connection) {
        const auto reply = Owned(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(kName), kName), nullptr));
        atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        askedOf = connection;
    }
    return atom;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window)
{
    const auto attributes = Owned(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // An absent property fails here by its type; the length check makes sure that all four 32-bit
    // values are there to read.
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4 * 4) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    const auto* value = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the values 1, 2, 30, 4 are passed on as 1, 30,
    // 2, 4.
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                    static_cast<int>(value[1]), static_cast<int>(value[3]));
}

std::optional<QRect> OnRoot(xcb_connection_t* connection, xcb_window_t window)
{
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    // Under a manager that reparents windows, the geometry's own x and y are relative to the
    // manager's frame, so the window's corner (0, 0) is translated to the root instead.
    const auto place = Owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr));
    if (!place) {
        return std::nullopt;
    }
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

}  // namespace

std::optional<ServerFrame> FrameOnServer(const QWidget* window)
{
    xcb_connection_t* connection = Connection();
    if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    // internalWinId only reads the id, where winId could create a native window as a side effect.
    const auto id = static_cast<xcb_window_t>(window->internalWinId());
    if (id == 0 || !Viewable(connection, id)) {
        return std::nullopt;
    }
    std::optional<QMargins> margins = FrameExtents(connection, id);
    // Missing extents count as zero margins only for a window that asked for no frame; any other
    // window is taken as not framed yet.
    if (!margins && (window->windowFlags() & Qt::FramelessWindowHint)) {
        margins = QMargins();
    }
    const std::optional<QRect> client = OnRoot(connection, id);
    if (!margins || !client) {
        return std::nullopt;
    }
    return ServerFrame{client->marginsAdded(*margins), *margins};
}

}  // namespace tidewick
