// The window's font, chosen once for every control: the face the window was laid out in, its
// metric twin, or a stand-in, whichever is installed; and a button's caption narrowed where a
// language's word runs over.

#include "Controls.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

QFont windowFont()
{
    // The window was laid out in MS Sans Serif; Liberation Sans has its metrics, and DejaVu
    // Sans stands in for both. A family that is not installed is not named: fontconfig would
    // search for a stand-in before Qt tried the next. Where one family covers the window's
    // letters it is named alone: with more, Qt has fontconfig sort every installed font as a
    // fallback before the first caption is drawn, where for one family it asks only when a
    // character is missing from it. The installed families are read anyway to draw the first
    // caption; asking whether one family is there would have fontconfig resolve it as an
    // alias first.
    static const QStringList families = [] {
        const QStringList installed = QFontDatabase::families();
        const auto isInstalled = [&installed](const QString &family) {
            // A family that more than one foundry makes is listed once for each, as "Family [Foundry]".
            return std::any_of(installed.cbegin(), installed.cend(), [&family](const QString &name) {
                return name.compare(family, Qt::CaseInsensitive) == 0
                    || name.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive);
            });
        };
        const QString metricTwin = QStringLiteral("Liberation Sans");
        const QString standIn = QStringLiteral("DejaVu Sans");
        // MS Sans Serif has Western European letters only: the others come from the families after it.
        if (isInstalled(QStringLiteral("MS Sans Serif")))
            return QStringList{QStringLiteral("MS Sans Serif"), metricTwin, standIn};
        for (const QString &family : {metricTwin, standIn}) {
            if (isInstalled(family))
                return QStringList{family};
        }
        return QStringList{metricTwin, standIn};
    }();
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void condenseCaptionToFit(QPushButton *button)
{
    // The style centres the icon, 4 pixels and the caption in the button, rounding down, and
    // mirrors them under a right-to-left language; they are to stand 2 pixels clear of its
    // 1-pixel border on either side.
    const int room = button->width() - 2 * (1 + 2) - 1 - button->iconSize().width() - 4;
    QFont font = button->font();
    const auto width = [&button](const QFont &face) {
        // As the style measures it.
        return QFontMetrics(face).boundingRect(button->rect(), Qt::TextShowMnemonic, button->text()).width();
    };
    for (int stretch = 99; width(font) > room && stretch >= 80; --stretch)
        font.setStretch(stretch);
    // A face set on the button, even its own, would no longer follow the window's.
    if (font != button->font())
        button->setFont(font);
}

namespace {

// How many pixels of ink the text draws in the label's box, at the screen's scale, as the
// label draws it: set by `alignment` within the label's box less `margins`, which may be
// negative, and clipped to that box and to the label; or else whole.
int inkDrawn(const QLabel *label, const QString &text, Qt::Alignment alignment, const QMargins &margins, bool whole)
{
    const qreal ratio = label->devicePixelRatioF();
    // As wide as the text, which the label grows to as it takes it.
    const QSize size(std::max(label->width(), QFontMetrics(label->font()).horizontalAdvance(text)), label->height());
    QImage drawn(QSize(3 * size.width(), 3 * size.height()) * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setFont(label->font());
    // A plain label sets its text in the text's own direction.
    const bool rightToLeft = text.isRightToLeft();
    const int flags = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment))
        | (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight) | (whole ? Qt::TextDontClip : 0);
    painter.drawText(QRect(QPoint(size.width(), size.height()), size).marginsRemoved(margins), flags, text);
    painter.end();
    const QRect counted = whole ? drawn.rect() : QRect(QPoint(size.width(), size.height()) * ratio, size * ratio);
    int ink = 0;
    for (int y = counted.top(); y <= counted.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        ink += int(std::count_if(row + counted.left(), row + counted.right() + 1, [](QRgb pixel) { return qAlpha(pixel) != 0; }));
    }
    return ink;
}

} // namespace

void keepInkInBox(QLabel *label, const QString &text)
{
    // Letters that stay within a line no taller than the box are whole wherever it sets them.
    QTextLayout layout(text, label->font(), label);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRectF ink = QFontMetricsF(label->font(), label).tightBoundingRect(text);
    if (line.height() <= label->height() && -ink.top() < line.ascent() && ink.bottom() < line.descent())
        return;
    // Qt clips a line taller than the label to the label's box: set at the box's top or
    // bottom rather than its middle, in a box grown to the line's height, up to four pixels
    // higher or lower, or a pixel further in from its side, the letters may yet show whole.
    const Qt::Alignment sideways = label->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute);
    const Qt::Alignment alignment = label->alignment() & Qt::AlignVertical_Mask;
    const int whole = inkDrawn(label, text, label->alignment(), {}, true);
    // Grown above and below beyond the label to hold the whole line, the box no longer clips
    // it: only the label's own edges do.
    const int grown = std::max(0, int(std::ceil((line.height() - label->height()) / 2)));
    const QList<int> grows = grown > 0 ? QList<int>{0, grown} : QList<int>{0};
    for (const int across : {0, -1, 1}) {
        for (const int down : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
            for (const int grow : grows) {
                const QMargins margins(across, down - grow, -across, -down - grow);
                for (const Qt::Alignment tried : {alignment, Qt::Alignment(Qt::AlignBottom), Qt::Alignment(Qt::AlignTop)}) {
                    if (inkDrawn(label, text, sideways | tried, margins, false) == whole) {
                        label->setAlignment(sideways | tried);
                        // A margin may be negative, the box beyond the label; Qt reads it
                        // as none where the margins respect a screen's safe area.
                        label->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
                        label->setContentsMargins(margins);
                        return;
                    }
                }
            }
        }
    }
}
