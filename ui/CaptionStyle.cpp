// How the menu bar and the push buttons draw their captions, where the application's style
// alone would cut, split or misplace them.

#include "CaptionStyle.h"

#include "QtReleases.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Whether the caption is written in a script whose letters join, as Arabic's: only there
// does laying out the key letter apart change the word's shapes.
bool joinsLetters(const QString &caption)
{
    return std::any_of(caption.cbegin(), caption.cend(), [](QChar c) {
        const QChar::JoiningType joining = c.joiningType();
        return joining == QChar::Joining_Dual || joining == QChar::Joining_Right || joining == QChar::Joining_Left
            || joining == QChar::Joining_Causing;
    });
}

// The caption as shown, without its marks ("&&" shows one &), and where in it the letter
// marked by a caption's & stands; -1 when none is.
std::pair<QString, qsizetype> shownCaption(const QString &caption)
{
    QString shown;
    qsizetype key = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (++i == caption.size())
                break;
            if (caption.at(i) != QLatin1Char('&') && key < 0)
                key = shown.size();
        }
        shown += caption.at(i);
    }
    return {shown, key};
}

} // namespace

TCaptionStyle *TCaptionStyle::instance()
{
    static TCaptionStyle *const style = new TCaptionStyle;
    return style;
}

TCaptionStyle::TCaptionStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(qApp);
}

// A menu bar's titles no taller than the bar holds: QMenuBar moves a title taller than the
// bar into its "»" menu. The text is centred in the title, so the letters stay whole: only
// the padding is given up.
QSize TCaptionStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                      const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (type == CT_MenuBarItem && widget != nullptr) {
        const int margins = 2 * (pixelMetric(PM_MenuBarPanelWidth, option, widget) + pixelMetric(PM_MenuBarVMargin, option, widget));
        size.setHeight(std::min(size.height(), widget->height() - margins));
    }
    return size;
}

// Workaround (Qt 6.4): the caption is aligned right in the room beside the icon, and a
// painter in the button's right-to-left direction mirrors that alignment to the left, the
// caption against the far border. Painted left to right, the right alignment stands. A
// caption of one right-to-left word reads the same in either direction.
void TCaptionStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (!QUORVISH_QT_SETS_RTL_CAPTIONS_APART || element != CE_PushButtonLabel || option->direction != Qt::RightToLeft) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setLayoutDirection(Qt::LeftToRight);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
}

// The painter underlines a key letter by laying it out apart from its neighbours, which
// breaks a joined script's word: Arabic "لعبة" showed as "ل عبة". Such a caption is drawn
// whole here, and the line drawn under its key letter's place in it; any other is the
// painter's.
void TCaptionStyle::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                 bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    const bool keyShown = (flags & Qt::TextShowMnemonic) && !(flags & Qt::TextHideMnemonic);
    const auto [plain, key] = keyShown && joinsLetters(text) ? shownCaption(text) : std::pair<QString, qsizetype>{{}, -1};
    if (key < 0) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const int whole = flags | Qt::TextHideMnemonic;
    QProxyStyle::drawItemText(painter, rect, whole, palette, enabled, text, textRole);

    // The caption as the painter laid it out: where it stands, and its direction.
    const QRectF box = painter->boundingRect(QRectF(rect), whole, text);
    Qt::LayoutDirection direction = painter->layoutDirection();
    if (flags & Qt::TextForceLeftToRight)
        direction = Qt::LeftToRight;
    else if (flags & Qt::TextForceRightToLeft)
        direction = Qt::RightToLeft;
    if (direction == Qt::LayoutDirectionAuto)
        direction = plain.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    QTextLayout layout(plain, painter->font(), painter->device());
    QTextOption textOption;
    textOption.setTextDirection(direction);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(box.width());
    layout.endLayout();

    const qreal from = line.cursorToX(int(key)), to = line.cursorToX(int(key + 1));
    const QFontMetricsF metrics(painter->font(), painter->device());
    // As the painter places an underline: its offset rounded down, away from the letters.
    const qreal y = box.top() + line.ascent() + std::ceil(metrics.underlinePos()) + 0.5;
    painter->save();
    QPen pen = textRole == QPalette::NoRole ? painter->pen() : QPen(palette.brush(textRole), 1);
    pen.setWidthF(metrics.lineWidth());
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->drawLine(QLineF(box.left() + std::min(from, to), y, box.left() + std::max(from, to), y));
    painter->restore();
}
