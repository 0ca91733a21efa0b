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
    // A shaded line is two pixels thick around its y: the dark one above, the light one below.
    if (shape_ == Shape::TopLine)
        qDrawShadeLine(&painter, 0, 1, width(), 1, palette(), true, 1, 0);
    else
        qDrawShadeRect(&painter, rect(), palette(), false, 1, 0);
}
