#pragma once

// What the game asks of an X11 display, beyond what Qt asks.

class QScreen;
class QWidget;
// Xlib's Display by its own name: Xlib's header, whose macros would clash with Qt's names,
// stays out of this one.
// NOLINTBEGIN(bugprone-reserved-identifier)
struct _XDisplay;

/// The X display the game is shown on; null when it is not on X11 (offscreen, Qt may answer
/// as X11 without a display of its own).
_XDisplay *x11Display();
// NOLINTEND(bugprone-reserved-identifier)

/// On X11, shows `window`, already placed at the middle of the free area of `screen`
/// (`centredPlace`), with the middle of its frame, title bar included, there instead, its
/// top-left corner kept inside the area. Where the window manager says what frame it will
/// put around the window, the window is placed within it; elsewhere the manager is asked to
/// centre the frame on the window as it maps it. False, the window not shown, when the
/// display is not X11.
bool showCentredOnX11(QWidget &window, const QScreen &screen);
