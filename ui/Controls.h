#pragma once

// Small helpers that place and caption the window's controls the same way everywhere.

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStyle>

class QPushButton;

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

/// A place in `parent` (ui/Layout.h), measured from the parent's leading edge: mirrored under
/// a right-to-left language, as Qt's own layouts mirror every other window. The parent has
/// its size already.
inline QRect inParent(const QWidget *parent, const QRect &where)
{
    return QStyle::visualRect(parent->layoutDirection(), parent->rect(), where);
}

/// Names the control and gives it its place in its parent.
template <typename Widget>
Widget *place(Widget *widget, const char *name, const QRect &where)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(inParent(widget->parentWidget(), where));
    return widget;
}

/// Sets a label's caption; the label grows towards the end of its text when the text needs
/// more room than it was laid out with, as labels that size themselves to their caption
/// do: to the right, or to the left under a right-to-left language.
inline void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    const int needed = label->fontMetrics().horizontalAdvance(text);
    if (needed <= label->width())
        return;
    QRect grown = label->geometry();
    if (label->isRightToLeft())
        grown.setLeft(grown.right() + 1 - needed);
    else
        grown.setWidth(needed);
    label->setGeometry(grown);
}

/// Moves a label's line up or down just enough that the ink of `text` stays inside its box.
/// A face that a language's letters fall back on can make the line taller than the box; Qt
/// centres the line, and the letters that reach deepest below it were cut off.
void keepInkInBox(QLabel *label, const QString &text);

/// Narrows the label's face, keeping its height, just enough that `widest` fits in
/// `room` pixels; a face that fits already is left as it is.
inline void condenseToFit(QLabel *label, const QString &widest, int room)
{
    QFont font = label->font();
    for (int stretch = 99; QFontMetrics(font).tightBoundingRect(widest).right() >= room && stretch >= 80; --stretch)
        font.setStretch(stretch);
    label->setFont(font);
}

/// Narrows a push button's face, keeping its height, just enough that its caption fits beside
/// its icon: a language's word longer than the button was laid out for is drawn a little
/// condensed, down to 80 %. A caption that fits keeps the button's own face.
void condenseCaptionToFit(QPushButton *button);

/// A control's hint shows in the hint line only, and a screen reader announces it.
inline void setHint(QWidget *widget, const QString &hint)
{
    widget->setStatusTip(hint);
    widget->setAccessibleName(hint);
}
