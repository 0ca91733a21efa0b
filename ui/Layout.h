#pragma once

// Where everything stands: the window's size and each control's place, in pixels at 1x. This
// is the game's fixed design, read by the window, its tests, the benchmarks' bare windows and
// (through CTest's environment) the display tests. Moving a control changes its line here
// and its row in the tests' own list of places, which fails until the two agree.

#include "QuorvishConfig.h"

#include <QRect>
#include <QSize>

namespace layout {

// The client area, inside the desktop's frame and title bar (an outer 280 x 210 under the
// desktops the game was laid out for): the menu bar, the game area and the hint line, one
// above the other.
inline constexpr QSize kWindow(QUORVISH_WINDOW_WIDTH, QUORVISH_WINDOW_HEIGHT);
inline constexpr int kMenuBarHeight = 19;
inline constexpr int kHintLineHeight = 19;
inline constexpr QSize kGameArea(kWindow.width(), kWindow.height() - kMenuBarHeight - kHintLineHeight);
inline constexpr int kHintPanelWidth = 150;

// In the game area.
inline constexpr QRect kBevel1(0, 4, 274, 5);
inline constexpr QRect kBevel3(6, 17, 179, 39);
inline constexpr QRect kBevel4(6, 60, 179, 39);
inline constexpr QRect kLabel1(11, 24, 72, 24);
inline constexpr QRect kLabel2(11, 67, 74, 24);
inline constexpr QRect kScore1(102, 20, 77, 32);
inline constexpr QRect kScore2(101, 63, 77, 32);
inline constexpr QRect kLabel4(106, 109, 46, 20);
inline constexpr QRect kImage3(-3, 92, 41, 41);
inline constexpr QRect kPanelChoixHumain(194, 14, 73, 124);
inline constexpr QRect kPanelAPropos(0, 6, 272, 135);

// In the move buttons' panel.
inline constexpr QRect kPile(6, 6, 61, 55);
inline constexpr QRect kFace(6, 64, 61, 55);

// In the about panel.
inline constexpr QRect kLabel22(54, 8, 192, 13);
inline constexpr QRect kLabel24(54, 30, 105, 16);
inline constexpr QRect kLabel25(54, 56, 109, 13);
inline constexpr QRect kLabel3(54, 72, 115, 13);
// The figure's two frames, one over the other.
inline constexpr QRect kImage1(9, 23, 35, 66);
inline constexpr QRect kImage2 = kImage1;
inline constexpr QRect kBitBtn1(202, 100, 55, 25);

/// Where a control of the move buttons' panel stands in the game area.
constexpr QRect inGameArea(const QRect &inMovePanel)
{
    return inMovePanel.translated(kPanelChoixHumain.topLeft());
}

/// Where a control of the game area stands in the window, under the menu bar.
constexpr QRect inWindow(const QRect &inArea)
{
    return inArea.translated(0, kMenuBarHeight);
}

} // namespace layout
