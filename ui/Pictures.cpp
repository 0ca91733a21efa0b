// Paints the coin, the line drawing and the figure with QPainter at any pixel ratio.

#include "Pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QStyle>
#include <QStyleOption>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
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

// A coin tossed from a hand: the coin at the top of its flight, the path it took, and
// the hand that flicked it. Only the top-left 41 x 41 of the drawing shows, from x = 3,
// and its top rows lie under the frame above it, so the lines keep below y = 9; the table the hand rests on lies below that and is cut off with the rest.
void paintToss(QPainter &p, const QColor &ink)
{
    const QPen line(ink, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(22, 10, 13, 8));
    p.drawLine(QPointF(24, 16.5), QPointF(33, 11.5));
    for (const QLineF &ray : {QLineF(37, 10, 41, 8), QLineF(38, 14, 42, 15), QLineF(34, 19, 36, 22)})
        p.drawLine(ray);

    QPainterPath flight;
    flight.moveTo(13, 27);
    flight.cubicTo(13, 21, 17, 16, 22, 15);
    p.setPen(QPen(ink, 1.0, Qt::DashLine));
    p.drawPath(flight);

    p.setPen(line);
    QPainterPath hand;
    hand.moveTo(6, 40);
    hand.lineTo(8, 31);
    hand.cubicTo(9, 28, 12, 27, 14, 29);
    hand.lineTo(19, 28);
    hand.cubicTo(22, 28, 22, 31, 19, 32);
    hand.lineTo(16, 32.5);
    hand.lineTo(24, 33);
    hand.cubicTo(27, 33.5, 27, 36.5, 24, 37);
    hand.lineTo(22, 40);
    p.drawPath(hand);

    p.drawLine(QPointF(0, 48), QPointF(60, 48));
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

// The coin drawn to fill `rect`, from its 16 x 16 grid.
void paintCoinIn(QPainter &painter, const QRect &rect)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 16.0, rect.height() / 16.0);
    paintCoin(painter);
    painter.restore();
}

QPixmap paintCoinPixmap(const QSize &size)
{
    return paintPixmap(size, 1, Qt::transparent, [&size](QPainter &p) { paintCoinIn(p, QRect(QPoint(0, 0), size)); });
}

// The coin at any size, painted when a size is asked for: a desktop may want it from 16 to
// 256 pixels, and drawing every one of them up front would slow the start.
class CoinIconEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        paintCoinIn(*painter, rect);
    }

    // A button repaints its coin at every press, so each size is drawn once and kept.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        // Only a disabled coin looks different: the focused button's active coin and its
        // neighbour's normal one are one picture.
        if (mode != QIcon::Disabled)
            mode = QIcon::Normal;
        const quint64 key = quint64(mode) << 32 | quint64(size.width()) << 16 | quint64(size.height());
        if (const auto kept = drawn_.constFind(key); kept != drawn_.cend())
            return *kept;
        QPixmap pixmap = paintCoinPixmap(size);
        // A disabled button shows its coin greyed, as the style greys any icon.
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        drawn_.insert(key, pixmap);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

    QIconEngine *clone() const override { return new CoinIconEngine; }

private:
    QHash<quint64, QPixmap> drawn_;
};

} // namespace

QColor aboutPanelGray()
{
    return QColor(0xA0, 0xA0, 0xA4);
}

QColor aboutPanelText()
{
    return QColor(Qt::black);
}

QIcon drawCoinGlyph()
{
    return QIcon(new CoinIconEngine);
}

QPainterPath coinSilhouette()
{
    // The disc inside the coin's outline, with a hole where its ring shows light: all of
    // the ring but the shaded arc at its foot, from 340 degrees round to 200.
    QPainterPath coin;
    coin.setFillRule(Qt::OddEvenFill);
    coin.addEllipse(QRectF(1, 1, 14, 14));
    const QRectF outer(3.5, 3.5, 9, 9);
    const QRectF inner(4.5, 4.5, 7, 7);
    coin.arcMoveTo(outer, -20);
    coin.arcTo(outer, -20, 220);
    coin.arcTo(inner, 200, -220);
    coin.closeSubpath();
    return coin;
}

QPixmap drawLineDrawing(qreal devicePixelRatio, const QColor &ink)
{
    return paintPixmap(QSize(60, 60), devicePixelRatio, Qt::transparent,
                       [&ink](QPainter &p) { paintToss(p, ink); });
}

double contrastRatio(const QColor &a, const QColor &b)
{
    // Relative luminance as the web's accessibility guidelines define it.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const auto luminance = [&linear](const QColor &c) {
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor inkOn(const QColor &ground, const QColor &text)
{
    constexpr double kReadable = 4.5;
    for (const QColor &ink : {QColor(Qt::black), text}) {
        if (contrastRatio(ink, ground) >= kReadable)
            return ink;
    }
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(white, ground) >= contrastRatio(black, ground) ? white : black;
}

QPixmap drawFigure(int pose, qreal devicePixelRatio)
{
    return paintPixmap(QSize(33, 64), devicePixelRatio, aboutPanelGray(),
                       [pose](QPainter &p) { paintFigure(p, pose); });
}
