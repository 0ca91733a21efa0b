#pragma once

// What the game asks of an X11 display beyond what Qt asks: the keyboard's display, and
// what the window manager says of the frame it puts around the window. Where the window
// stands is decided in Startup.cpp.

#include <QMargins>

#include <functional>
#include <optional>

class QWidget;
// Xlib's Display by its own name: Xlib's header, whose macros would clash with Qt's names,
// stays out of this one.
// NOLINTBEGIN(bugprone-reserved-identifier)
struct _XDisplay;

/// The X display the game is shown on; null when it is not on X11 (offscreen, Qt may answer
/// as X11 without a display of its own).
_XDisplay *x11Display();
// NOLINTEND(bugprone-reserved-identifier)

/// Calls `framed` from the event loop with the frame the window manager puts around
/// `window`, in the screen's pixels, once it says so on the window (as it frames the window
/// it maps, or sooner); never if it does not within ten seconds, nor off X11.
void watchFrameOnX11(QWidget &window, std::function<void(QMargins)> framed);

/// Shows `window` asking the window manager to centre its frame on the window's middle as it
/// maps it (ICCCM's centre gravity), for a manager that told no frame beforehand; off X11
/// it shows the window alone.
void showWithCentreGravityOnX11(QWidget &window);
