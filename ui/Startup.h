#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

/// Names the program for the desktop, gives its windows the coin as their icon and the
/// window's font as everyone's.
void prepareApplication();

/// Where a window of `size` stands centred in `area`, its top-left corner kept inside the
/// area so that its title and menus are on screen; nothing when the area is empty.
std::optional<QPoint> centredPlace(const QRect &area, const QSize &size);

/// Shows the window in the middle of the free area of the screen under the pointer.
void showCentred(QWidget &window);
