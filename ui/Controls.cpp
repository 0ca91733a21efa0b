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

// How many pixels of ink the text draws in the label's box, at the screen's scale: set
// `shift` pixels lower than `alignment` sets it, and as the label draws it, clipped to its
// box and to itself; or else whole.
int inkDrawn(const QLabel *label, const QString &text, Qt::Alignment alignment, int shift, bool whole)
{
    const qreal ratio = label->devicePixelRatioF();
    // As wide as the text, which the label grows to as it takes it.
    const QSize size(std::max(label->width(), QFontMetrics(label->font()).horizontalAdvance(text)), label->height());
    QImage drawn(QSize(size.width(), 3 * size.height()) * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setFont(label->font());
    const QRect box(QPoint(0, size.height() + shift), size);
    painter.drawText(box, int(alignment) | (whole ? Qt::TextDontClip : 0), text);
    painter.end();
    const int first = whole ? 0 : int(size.height() * ratio);
    const int last = whole ? drawn.height() : int(2 * size.height() * ratio);
    int ink = 0;
    for (int y = first; y < last; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        ink += int(std::count_if(row, row + drawn.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; }));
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
    // bottom rather than its middle, or up to four pixels higher or lower, the letters may
    // yet show whole.
    const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
    const Qt::Alignment alignment = label->alignment() & Qt::AlignVertical_Mask;
    const int whole = inkDrawn(label, text, label->alignment(), 0, true);
    for (const int shift : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
        for (const Qt::Alignment tried : {alignment, Qt::Alignment(Qt::AlignBottom), Qt::Alignment(Qt::AlignTop)}) {
            if (inkDrawn(label, text, across | tried, shift, false) == whole) {
                label->setAlignment(across | tried);
                label->setContentsMargins(0, shift, 0, -shift);
                return;
            }
        }
    }
}
