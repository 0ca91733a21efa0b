#pragma once

// What the program does before and as its window first shows: the application's name,
// icon, font and language, and where the window stands on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>

class QWidget;

/// Names the program for the desktop, gives its windows the coin as their icon and the
/// window's font as everyone's, and speaks the desktop's language.
void prepareApplication();

/// Installs the game's translation, and Qt's own, for the first of `languages` (best first,
/// as the desktop lists them) that the game speaks. English or the C locale listed before
/// any the game speaks keeps the window's own texts.
void installTranslations(const QStringList &languages);

/// Where a window of `size` stands centred in `area`, its top-left corner kept inside the
/// area so that its title and menus are on screen; nothing when the area is empty.
std::optional<QPoint> centredPlace(const QRect &area, const QSize &size);

/// Shows the window in the middle of the free area of the screen under the pointer, its
/// frame included; on X11 from the event loop, once the window manager has told the frame.
void showCentred(QWidget &window);
