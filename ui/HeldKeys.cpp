// Held keys told from new presses: the X server's key events, read as they arrive, and the
// shortcut override each key press reaches the shortcuts with.

#include "HeldKeys.h"

#include "X11.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

namespace {
bool askForDetectableAutoRepeat();
} // namespace

THeldKeys::THeldKeys(QObject *owner)
    : QObject(owner)
    , detectableRepeat_(askForDetectableAutoRepeat())
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
}

// A key reaches the shortcuts as a shortcut override first, wherever the keyboard is.
bool THeldKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->nativeScanCode() != 0 && detectableRepeat_)
            shortcutKeyBegan_ = began_.value(key->nativeScanCode()).contains(key->timestamp());
        else
            shortcutKeyBegan_ = !key->isAutoRepeat();
    }
    return false;
}

bool THeldKeys::nativeEventFilter(const QByteArray &type, void *message, qintptr *)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS: {
        const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
        if (!down_.contains(key->detail)) {
            down_.insert(key->detail);
            // Qt hands a press on within moments, unless the game is stalled: then every
            // press made meanwhile waits, and each must still be told as one. A game's
            // hundred turns and more are kept.
            QList<quint64> &moments = began_[key->detail];
            if (moments.size() >= 256)
                moments.removeFirst();
            moments.append(key->time);
        }
        break;
    }
    case XCB_KEY_RELEASE:
        down_.remove(reinterpret_cast<const xcb_key_release_event_t *>(event)->detail);
        break;
    case XCB_FOCUS_OUT:
        // Keys let go while another window has the keyboard are never told of.
        down_.clear();
        break;
    default:
        break;
    }
    return false;
}

// Last in the file: Xlib's macros (KeyPress, None, Bool) would clash with Qt's names above.
#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace {

// On X11, has a held key repeat as presses alone; whether the server now does. Otherwise the
// X server sends a release before each repeated press, and on a busy machine Qt takes some of
// them for the player letting go: held Space would play a turn at each.
bool askForDetectableAutoRepeat()
{
#if QT_CONFIG(xcb)
    if (Display *display = x11Display())
        return XkbSetDetectableAutoRepeat(display, True, nullptr);
#endif
    return false;
}

} // namespace
