// The X11 side of placing the window: the frame the window manager says it will draw, and
// the centre gravity asked of a manager that says nothing.

#include "X11.h"

#include "Startup.h"

#include <QGuiApplication>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#if QT_CONFIG(xcb)
// Last of the includes: Xlib's macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A window's property of 32-bit values (which Xlib hands over as longs); none if it has not got it.
QList<long> property(Display *display, Window window, Atom name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, type, &actualType, &format, &count, &after, &data) != Success)
        return {};
    QList<long> values;
    if (format == 32 && data)
        values = QList<long>(reinterpret_cast<long *>(data), reinterpret_cast<long *>(data) + count);
    XFree(data);
    return values;
}

// The frame the window manager will put around the window, asked of it before the window
// is mapped (the desktops' _NET_REQUEST_FRAME_EXTENTS), in the screen's pixels; nothing from
// a manager that does not say it answers.
std::optional<QMargins> askFrame(Display *display, Window window)
{
    const Window root = DefaultRootWindow(display);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!property(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM).contains(long(request)))
        return std::nullopt;
    XEvent message = {};
    message.xclient.type = ClientMessage;
    message.xclient.format = 32;
    message.xclient.window = window;
    message.xclient.message_type = request;
    XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &message);
    XFlush(display);
    // The answer is a property the manager sets, at once; one that never comes costs the
    // player a fifth of a second.
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    do {
        const QList<long> frame = property(display, window, extents, XA_CARDINAL);
        // Left, right, top, bottom. Mutter 48 answers with no frame at all, then frames the
        // window as it maps it: that answer says nothing.
        if (frame.size() == 4) {
            if (frame == QList<long>(4, 0))
                return std::nullopt;
            return QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

} // namespace
#endif

_XDisplay *x11Display() // NOLINT(bugprone-reserved-identifier): Xlib's name
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
#else
    return nullptr;
#endif
}

bool showCentredOnX11(QWidget &window, const QScreen &screen)
{
    const QRect area = screen.availableGeometry();
#if QT_CONFIG(xcb)
    Display *display = x11Display();
    if (!display)
        return false;
    // The native window, with the title and the fixed size that the frame is made for.
    const auto id = static_cast<Window>(window.winId());

    if (const std::optional<QMargins> frame = askFrame(display, id)) {
        // In Qt's pixels of the screen the window opens on (the window itself takes that
        // screen and its scale only as it is placed), rounded up, so that the frame of a
        // window as large as its screen keeps its title bar on it.
        const qreal ratio = screen.devicePixelRatio();
        const auto scaled = [ratio](int native) { return int(std::ceil(native / ratio)); };
        const QMargins margins(scaled(frame->left()), scaled(frame->top()), scaled(frame->right()),
                               scaled(frame->bottom()));
        if (const std::optional<QPoint> place = centredPlace(area, window.size().grownBy(margins)))
            window.setGeometry(QRect(*place + QPoint(margins.left(), margins.top()), window.size()));
        window.show();
        return true;
    }

    // The manager centres the frame on the window's middle as it maps it when the window
    // asks so (ICCCM's centre gravity), placed as it is. Qt writes its size hints again as
    // it shows the window, with a gravity of its own: the same hints follow, with the centre's.
    // The server holds every other client's requests until those hints are written: the
    // manager reads the hints as the window maps, and on a busy machine it came to them
    // before the centre's, and left the frame off the middle.
    QList<long> hints = property(display, id, XA_WM_NORMAL_HINTS, XA_WM_SIZE_HINTS);
    XGrabServer(display);
    window.show();
    constexpr int kGravityField = 17;
    if (hints.size() > kGravityField) {
        hints[0] |= PWinGravity;
        hints[kGravityField] = CenterGravity;
        XChangeProperty(display, id, XA_WM_NORMAL_HINTS, XA_WM_SIZE_HINTS, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(hints.constData()), int(hints.size()));
    }
    XUngrabServer(display);
    XFlush(display);
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(screen);
    return false;
#endif
}
