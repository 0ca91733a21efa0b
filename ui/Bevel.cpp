// Draws a bevel in the style's own shading, at the window's scale, in any colour scheme.

#include "Bevel.h"

#include "Controls.h"

#include <QPainter>
#include <qdrawutil.h>

TBevel::TBevel(Shape shape, QWidget *parent)
    : QWidget(parent)
    , shape_(shape)
{
}

void TBevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Qt strokes its shaded lines, slowly for lines a pixel wide. Pixel for pixel the same
    // rows and columns are filled instead; at other scales, which the device transform
    // holds too, Qt's lines are kept, as filled ones would round differently.
    if (!shiftsByWholePixels(painter.deviceTransform())) {
        if (shape_ == Shape::TopLine)
            qDrawShadeLine(&painter, 0, 1, width(), 1, palette(), true, 1, 0);
        else
            qDrawShadeRect(&painter, rect(), palette(), false, 1, 0);
        return;
    }
    // Qt shades with the colours alone, whatever brush a scheme sets for them.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const int w = width();
    const int h = height();
    if (shape_ == Shape::TopLine) {
        // A sunken line two pixels thick: the dark row on top, the light one below it.
        painter.fillRect(0, 0, w, 1, dark);
        painter.fillRect(0, 1, w - 1, 1, light);
        return;
    }
    // A raised box: a light outline one pixel in from the bottom and right, a dark one just
    // inside it at the top and left, and dark along the outer bottom and right.
    painter.fillRect(0, 0, w - 1, 1, light);
    painter.fillRect(0, 1, 1, h - 2, light);
    painter.fillRect(w - 2, 1, 1, h - 2, light);
    painter.fillRect(0, h - 2, w - 1, 1, light);
    painter.fillRect(1, 1, w - 3, 1, dark);
    painter.fillRect(1, 2, 1, h - 4, dark);
    painter.fillRect(0, h - 1, w, 1, dark);
    painter.fillRect(w - 1, 0, 1, h - 1, dark);
}
