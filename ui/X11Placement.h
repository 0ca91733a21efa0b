#pragma once

class QScreen;
class QWidget;

/// On X11, shows `window` with the middle of its frame, title bar included, at the middle of
/// the free area of `screen`, its top-left corner kept inside it. Where the window manager says what frame it
/// will put around the window, the window is placed within it; elsewhere the manager is asked
/// to centre the frame on the window as it maps it. False, the window not shown, when the
/// display is not X11.
bool showCentredOnX11(QWidget &window, const QScreen &screen);
