// A menu bar whose titles all stay on it at its fixed height, in any face.

#include "MenuBar.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>

namespace {

// The application's style, with a menu bar's titles no taller than the bar holds. The text
// is centred in the title, so the letters stay whole: only the padding is given up.
class TitlesFitStyle : public QProxyStyle {
public:
    TitlesFitStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(qApp); // the bar does not own its style, and may be deleted first
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_MenuBarItem && widget != nullptr) {
            const int margins = 2 * (pixelMetric(PM_MenuBarPanelWidth, option, widget) + pixelMetric(PM_MenuBarVMargin, option, widget));
            size.setHeight(std::min(size.height(), widget->height() - margins));
        }
        return size;
    }
};

} // namespace

TMenuBar::TMenuBar(int height, QWidget *parent)
    : QMenuBar(parent)
{
    setFixedHeight(height);
    static TitlesFitStyle *const titlesFit = new TitlesFitStyle;
    setStyle(titlesFit);
}
