#include "X11Placement.h"

#include "Startup.h"

#include <QGuiApplication>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window's property of 32-bit values; none if it has not got it.
QList<quint32> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, false, window, name, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    return QList<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The frame the window manager will put around the window, asked of it before the window
// is mapped (the desktops' _NET_REQUEST_FRAME_EXTENTS), in the screen's pixels; nothing from
// a manager that does not say it answers.
std::optional<QMargins> askFrame(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window)
{
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(request))
        return std::nullopt;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // The answer is a property the manager sets, at once; one that never comes costs the
    // player a fifth of a second.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        const QList<quint32> frame = property(connection, window, extents, XCB_ATOM_CARDINAL);
        if (frame.size() == 4) // left, right, top, bottom
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace
#endif

bool showCentredOnX11(QWidget &window, const QRect &area)
{
#if QT_CONFIG(xcb)
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The native window, with the title and the fixed size that the frame is made for.
    const auto id = static_cast<xcb_window_t>(window.winId());

    if (const std::optional<QMargins> frame = askFrame(connection, root, id)) {
        // In Qt's pixels, rounded up, so that the frame of a window as large as its screen
        // keeps its title bar on it.
        const qreal ratio = window.devicePixelRatio();
        const auto scaled = [ratio](int native) { return int(std::ceil(native / ratio)); };
        const QMargins margins(scaled(frame->left()), scaled(frame->top()), scaled(frame->right()),
                               scaled(frame->bottom()));
        if (const std::optional<QPoint> place = centredPlace(area, window.size().grownBy(margins)))
            window.windowHandle()->setPosition(*place + QPoint(margins.left(), margins.top()));
        window.show();
        return true;
    }

    // The manager centres the frame on the window's middle as it maps it when the window
    // asks so (ICCCM's centre gravity). Qt writes its size hints again as it shows the
    // window, with a gravity of its own: the same hints follow, with the centre's.
    if (const std::optional<QPoint> place = centredPlace(area, window.size()))
        window.windowHandle()->setPosition(*place);
    QList<quint32> hints = property(connection, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    window.show();
    constexpr int kGravityField = 17;
    constexpr quint32 kGravityGiven = 1U << 9;
    constexpr quint32 kCentreGravity = 5;
    if (hints.size() > kGravityField) {
        hints[0] |= kGravityGiven;
        hints[kGravityField] = kCentreGravity;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                            32, hints.size(), hints.constData());
        xcb_flush(connection);
    }
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(area);
    return false;
#endif
}
