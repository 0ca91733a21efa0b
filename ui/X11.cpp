// The X11 side of placing the window: the frame the window manager says it will draw, read
// as the answer arrives in the event loop, and the centre gravity asked of a manager that
// says nothing.

#include "X11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
// Last of the includes: Xlib's macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A window's property of 32-bit values (which Xlib hands over as longs); none if it has not
// got it, or the window is gone.
QList<long> windowProperty(Display *display, Window window, Atom name, Atom type)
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

// Whether a running window manager says it tells a window's frame before mapping it (the
// desktops' _NET_REQUEST_FRAME_EXTENTS). A manager that has gone leaves its list on the
// root window, but not the window it checks in with.
bool answersFrameRequests(Display *display)
{
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const QList<long> manager = windowProperty(display, root, check, XA_WINDOW);
    if (manager.size() != 1 || windowProperty(display, Window(manager[0]), check, XA_WINDOW) != manager)
        return false;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    return windowProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM).contains(long(request));
}

// Waits in the event loop for the manager to set the window's _NET_FRAME_EXTENTS, which Qt
// hears of as it listens to every property of its windows, and gives up after a fifth of a
// second.
class FrameAnswer : public QObject, public QAbstractNativeEventFilter {
public:
    FrameAnswer(QWidget &window, Display *display, std::function<void(std::optional<QMargins>)> answered)
        : QObject(&window)
        , display_(display)
        , window_(static_cast<Window>(window.winId()))
        , extents_(XInternAtom(display, "_NET_FRAME_EXTENTS", False))
        , answered_(std::move(answered))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(200, this, [this] { finish(std::nullopt); });
        XEvent message = {};
        message.xclient.type = ClientMessage;
        message.xclient.format = 32;
        message.xclient.window = window_;
        message.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
                   &message);
        XFlush(display);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->window != window_ || change->atom != extents_)
            return false;
        // Left, right, top, bottom. Mutter 48 answers with no frame at all, then frames the
        // window as it maps it: that answer says nothing.
        const QList<long> frame = windowProperty(display_, window_, extents_, XA_CARDINAL);
        if (frame.size() == 4 && frame != QList<long>(4, 0))
            finish(QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])));
        else
            finish(std::nullopt);
        return false;
    }

private:
    void finish(std::optional<QMargins> frame)
    {
        if (!answered_)
            return;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        // Called from the event loop rather than from within Qt's reading of the event.
        QTimer::singleShot(0, this, [this, frame, answered = std::move(answered_)] {
            answered(frame);
            deleteLater();
        });
        answered_ = nullptr;
    }

    Display *display_;
    Window window_;
    Atom extents_;
    std::function<void(std::optional<QMargins>)> answered_;
};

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

bool askFrameOnX11(QWidget &window, std::function<void(std::optional<QMargins>)> answered)
{
#if QT_CONFIG(xcb)
    Display *display = x11Display();
    if (!display)
        return false;
    // The native window, with the title and the fixed size that the frame is made for.
    window.winId();
    if (answersFrameRequests(display))
        new FrameAnswer(window, display, std::move(answered));
    else
        QTimer::singleShot(0, &window, [answered = std::move(answered)] { answered(std::nullopt); });
    return true;
#else
    Q_UNUSED(window);
    Q_UNUSED(answered);
    return false;
#endif
}

void showWithCentreGravityOnX11(QWidget &window)
{
#if QT_CONFIG(xcb)
    Display *display = x11Display();
    if (!display) {
        window.show();
        return;
    }
    const auto id = static_cast<Window>(window.winId());
    // Qt writes its size hints again as it shows the window, with a gravity of its own: the
    // same hints follow, with the centre's. The server holds every other client's requests
    // until those hints are written: the manager reads the hints as the window maps, and on
    // a busy machine it came to them before the centre's, and left the frame off the middle.
    QList<long> hints = windowProperty(display, id, XA_WM_NORMAL_HINTS, XA_WM_SIZE_HINTS);
    XGrabServer(display);
    window.show();
    // XSizeHints as it is kept on the window: flags, four unused fields, the sizes, the
    // aspects, the base size and, last, the gravity.
    constexpr int kGravity = 17;
    if (hints.size() > kGravity) {
        hints[0] |= PWinGravity;
        hints[kGravity] = CenterGravity;
        XChangeProperty(display, id, XA_WM_NORMAL_HINTS, XA_WM_SIZE_HINTS, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(hints.constData()), int(hints.size()));
    }
    XUngrabServer(display);
    XFlush(display);
#else
    window.show();
#endif
}
