// The X11 side of placing the window: the centre gravity asked of the window manager as the
// window maps, and the frame the manager says it drew, read as it arrives in the event loop.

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

// Waits in the event loop for the manager to set the window's _NET_FRAME_EXTENTS, which Qt
// hears of as it listens to every property of its windows, and gives up after ten seconds.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
public:
    FrameWatch(QWidget &window, Display *display, std::function<void(QMargins)> framed)
        : QObject(&window)
        , display_(display)
        , window_(static_cast<Window>(window.winId()))
        , extents_(XInternAtom(display, "_NET_FRAME_EXTENTS", False))
        , framed_(std::move(framed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(10000, this, [this] { finish(); });
    }

    ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" || !framed_)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (change->window != window_ || change->atom != extents_)
            return false;
        // Left, right, top, bottom. Mutter 48 says first that there is no frame at all,
        // then frames the window as it maps it: only a frame counts.
        const QList<long> frame = windowProperty(display_, window_, extents_, XA_CARDINAL);
        if (frame.size() != 4 || frame == QList<long>(4, 0))
            return false;
        const QMargins margins{int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])};
        // Called from the event loop rather than from within Qt's reading of the event.
        QTimer::singleShot(0, this, [this, margins, framed = std::move(framed_)] {
            framed(margins);
            finish();
        });
        framed_ = nullptr;
        return false;
    }

private:
    void finish()
    {
        framed_ = nullptr;
        deleteLater();
    }

    Display *display_;
    Window window_;
    Atom extents_;
    std::function<void(QMargins)> framed_;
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

void watchFrameOnX11(QWidget &window, std::function<void(QMargins)> framed)
{
#if QT_CONFIG(xcb)
    if (Display *display = x11Display())
        new FrameWatch(window, display, std::move(framed));
#else
    Q_UNUSED(window);
    Q_UNUSED(framed);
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
