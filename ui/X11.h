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

/// Asks the window manager what frame it will put around `window`, not yet shown, and calls
/// `answered` from the event loop with it, in the screen's pixels: nothing when the manager
/// does not answer such a question, or has not answered within a fifth of a second. The
/// event loop goes on meanwhile. False, and `answered` never called, off X11.
bool askFrameOnX11(QWidget &window, std::function<void(std::optional<QMargins>)> answered);

/// Shows `window` asking the window manager to centre its frame on the window's middle as it
/// maps it (ICCCM's centre gravity), for a manager that told no frame beforehand; off X11
/// it shows the window alone.
void showWithCentreGravityOnX11(QWidget &window);
