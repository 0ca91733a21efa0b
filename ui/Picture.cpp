// Redraws the picture when the screen's scale or the palette changes, and only then.

#include "Picture.h"

#include "Pictures.h"

TPicture::TPicture(Drawing draw, QWidget *parent)
    : QLabel(parent)
    , draw_(std::move(draw))
{
    // A drawing larger than its box shows the same part of itself whichever way the
    // window reads: its box moves under a right-to-left language, the drawing is not turned.
    setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
    redraw();
}

QColor TPicture::ink() const
{
    return inkOn(palette().color(backgroundRole()), palette().color(foregroundRole()));
}

void TPicture::redraw()
{
    drawnRatio_ = devicePixelRatioF();
    drawnInk_ = ink();
    setPixmap(draw_(drawnRatio_, drawnInk_));
}

// The ratio and colours are read where they take effect, at painting: a window that moves
// to a screen of another scale, or a desktop that changes its colours, repaints it anyway.
void TPicture::paintEvent(QPaintEvent *event)
{
    if (drawnRatio_ != devicePixelRatioF() || drawnInk_ != ink())
        redraw();
    QLabel::paintEvent(event);
}
