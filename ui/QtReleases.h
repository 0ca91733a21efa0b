#pragma once

// What the Qt releases the game builds with do differently, each named for what the player
// gets. Every branch on Qt's version, in ui/ and tests/, is on one of these. The oldest Qt
// the game builds with, 6.4, is the one CMakeLists.txt asks for.

#include <QtGlobal>

// From Qt 6.8 a reader is told an announcement as such, and speaks it without more; a
// changed description reaches it with its new text, and a reader speaks the focused
// control's as news. Before, an announcement is a notification that appears, and a changed
// description reaches the reader without its text: it speaks none.
#define QUORVISH_QT_ANNOUNCES (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// From Qt 6.8 a control can name the control that describes it, and a reader reads that
// one's name as its description (QAccessible::DescriptionFor).
#define QUORVISH_QT_NAMES_DESCRIBERS (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// From Qt 6.8 Qt reaches the accessibility bus only while the desktop's switch says an
// assistive program is on, and reaches it as one comes; before, the game follows it.
#define QUORVISH_QT_FOLLOWS_THE_READER_SWITCH (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// Before Qt 6.5, Qt's Wayland client can deadlock as it disconnects from the compositor,
// and the game would stay running once its window is gone.
#define QUORVISH_QT_WAYLAND_HANGS_AT_QUIT (QT_VERSION < QT_VERSION_CHECK(6, 5, 0))

// Before Qt 6.8, Qt's style sets a push button's caption against the far border, not
// beside its icon, under a right-to-left language: it aligns the caption right, and the
// painter mirrors that to the left. (Qt 6.4 does; 6.8 and later do not; the releases
// between are untried.)
#define QUORVISH_QT_SETS_RTL_CAPTIONS_APART (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))
