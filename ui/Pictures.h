#pragma once

// Every picture the game shows, drawn in code: the coin, the line drawing, the about
// panel's figure, and the colours they are drawn in. Their shapes and sizes are the
// game's design; how they are painted is free to change.

#include <QIcon>
#include <QPainterPath>
#include <QPixmap>

/// The coin of the move buttons and of the program's icon: a yellow coin on a transparent
/// ground, drawn at 16 x 16 or at whatever size is asked for.
QIcon drawCoinGlyph();

/// The same coin in one colour, as desktops show symbolic icons: its disc, with the light
/// part of its inner ring cut out, on the coin's 16 x 16 grid.
QPainterPath coinSilhouette();

/// The 60 x 60 line drawing beside the counter: lines in `ink`, transparent where it is white.
QPixmap drawLineDrawing(qreal devicePixelRatio, const QColor &ink = Qt::black);

/// The ink of a line drawing on `ground`: black wherever black reads, otherwise the
/// scheme's `text` or white, whichever keeps a contrast of at least 4.5 to 1.
QColor inkOn(const QColor &ground, const QColor &text);

/// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

/// One frame of the about panel's figure, 33 x 64 on the panel's gray; pose 0 or 1.
QPixmap drawFigure(int pose, qreal devicePixelRatio);

/// The gray of the about panel and of the figure's ground.
QColor aboutPanelGray();

/// The colour of the about panel's texts, dark enough to read on its gray.
QColor aboutPanelText();
