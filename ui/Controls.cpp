// The window's font, chosen once for every control: the face the window was laid out in, its
// metric twin, or a stand-in, whichever is installed; and a button's caption narrowed where a
// language's word runs over.

#include "Controls.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QStyleOptionButton>

#include <algorithm>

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
    QStyleOptionButton option;
    option.initFrom(button);
    // The style sets the caption 4 pixels after the icon.
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width()
        - button->iconSize().width() - 4;
    const QString shown = QString(button->text()).remove(QLatin1Char('&'));
    QFont font = button->font();
    for (int stretch = 99; QFontMetrics(font).horizontalAdvance(shown) > room && stretch > 85; --stretch)
        font.setStretch(stretch);
    // A face set on the button, even its own, would no longer follow the window's.
    if (font != button->font())
        button->setFont(font);
}
