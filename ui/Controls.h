#pragma once

// Small helpers that place and caption the window's controls the same way everywhere.

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>

/// The window's font: the small sans serif its captions were laid out in.
QFont windowFont();

/// The font `base` at a character height of `pixelHeight` pixels.
inline QFont sizedFont(const QFont &base, int pixelHeight, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

/// Names the control and gives it its place in its parent (ui/Layout.h).
template <typename Widget>
Widget *place(Widget *widget, const char *name, const QRect &where)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(where);
    return widget;
}

/// Sets a label's caption; the label grows to the right when its text needs more room
/// than it was laid out with, as labels that size themselves to their caption do.
inline void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    const int needed = label->fontMetrics().horizontalAdvance(text);
    if (needed > label->width())
        label->resize(needed, label->height());
}

/// Narrows the label's face, keeping its height, just enough that `widest` fits in
/// `room` pixels; a face that fits already is left as it is.
inline void condenseToFit(QLabel *label, const QString &widest, int room)
{
    QFont font = label->font();
    for (int stretch = 99; QFontMetrics(font).tightBoundingRect(widest).right() >= room && stretch >= 80; --stretch)
        font.setStretch(stretch);
    label->setFont(font);
}

/// A control's hint shows in the hint line only, and a screen reader announces it.
inline void setHint(QWidget *widget, const QString &hint)
{
    widget->setStatusTip(hint);
    widget->setAccessibleName(hint);
}
