// Draws a bevel in the style's own shading, at the window's scale, in any colour scheme.

#include "Bevel.h"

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
    if (shape_ == Shape::TopLine)
        qDrawShadeLine(&painter, 0, 1, width(), 1, palette(), true, 1, 0);
    else
        qDrawShadeRect(&painter, rect(), palette(), false, 1, 0);
}
