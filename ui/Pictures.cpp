#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Pictures are painted in logical pixels onto a pixmap of the device's resolution,
// so they stay sharp at any scale instead of being stretched from 1x.
QPixmap paintPixmap(QSize size, qreal devicePixelRatio, const QColor &ground,
                    const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(ground);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return pixmap;
}

void paintCoin(QPainter &p)
{
    p.setPen(QPen(QColor(0x80, 0x60, 0x00), 1.0));
    p.setBrush(QColor(0xF0, 0xC8, 0x10));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(QColor(0xFF, 0xF0, 0x90), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4, 4, 8, 8));
    p.setPen(QPen(QColor(0xB0, 0x88, 0x00), 1.2));
    p.drawArc(QRectF(4, 4, 8, 8), 200 * 16, 140 * 16);
}

// A coin tossed from a hand: the coin at the top of its arc, the path it follows, and
// the thumb that flicked it. The drawing is 60 x 60 and only its top-left part shows.
void paintToss(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(17, 4, 14, 9));
    p.drawLine(QPointF(19, 11), QPointF(29, 6));

    QPainterPath arc;
    arc.moveTo(10, 34);
    arc.cubicTo(10, 18, 14, 12, 18, 12);
    p.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
    p.drawPath(arc);

    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath hand;
    hand.moveTo(4, 52);
    hand.lineTo(6, 40);
    hand.cubicTo(7, 36, 11, 35, 13, 37);
    hand.lineTo(17, 35);
    hand.cubicTo(20, 34, 21, 38, 18, 39);
    hand.lineTo(15, 40);
    hand.lineTo(22, 41);
    hand.cubicTo(25, 42, 24, 45, 21, 45);
    hand.lineTo(20, 52);
    p.drawPath(hand);

    for (const QLineF &ray : {QLineF(34, 5, 38, 3), QLineF(34, 9, 39, 10), QLineF(30, 14, 33, 18)})
        p.drawLine(ray);
}

// A small standing figure; pose 1 raises the right arm and shifts the weight.
void paintFigure(QPainter &p, int pose)
{
    const QColor skin(0xF2, 0xC9, 0xA0);
    const QColor shirt(0x20, 0x50, 0xA0);
    const QColor trousers(0x30, 0x30, 0x30);
    p.setPen(QPen(Qt::black, 1.0));

    p.setBrush(skin);
    p.drawEllipse(QRectF(11, 2, 11, 12));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(14, 7, 1.5, 1.5));
    p.drawEllipse(QRectF(18, 7, 1.5, 1.5));

    p.setBrush(shirt);
    p.drawRoundedRect(QRectF(10, 15, 13, 20), 3, 3);

    QPen arm(shirt, 3.5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(arm);
    p.drawLine(QPointF(11, 17), QPointF(6, 33));
    if (pose == 0)
        p.drawLine(QPointF(22, 17), QPointF(27, 33));
    else
        p.drawLine(QPointF(22, 17), QPointF(29, 5));

    QPen leg(trousers, 4.0, Qt::SolidLine, Qt::FlatCap);
    p.setPen(leg);
    const qreal shift = pose == 0 ? 0.0 : 1.0;
    p.drawLine(QPointF(13.5, 35), QPointF(12.5 - shift, 58));
    p.drawLine(QPointF(19.5, 35), QPointF(20.5 + shift, 58));

    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(8 - shift, 58, 7, 4), 1.5, 1.5);
    p.drawRoundedRect(QRectF(18 + shift, 58, 7, 4), 1.5, 1.5);
}

} // namespace

QColor aboutPanelGray()
{
    return QColor(0xA0, 0xA0, 0xA4);
}

QIcon drawCoinGlyph()
{
    QIcon icon;
    for (qreal ratio : {1.0, 2.0, 3.0})
        icon.addPixmap(paintPixmap(QSize(16, 16), ratio, Qt::transparent, paintCoin));
    return icon;
}

QPixmap drawLineDrawing(qreal devicePixelRatio)
{
    return paintPixmap(QSize(60, 60), devicePixelRatio, Qt::transparent, paintToss);
}

QPixmap drawFigure(int pose, qreal devicePixelRatio)
{
    return paintPixmap(QSize(33, 64), devicePixelRatio, aboutPanelGray(),
                       [pose](QPainter &p) { paintFigure(p, pose); });
}
