#include "MovePanel.h"

#include <QAccessibleWidget>

namespace {

// A plain frame calls itself a window-like frame, where a reader's review of the window stops.
QAccessibleInterface *movePanelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TMovePanel") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

} // namespace

TMovePanel::TMovePanel(QWidget *parent)
    : QFrame(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(movePanelAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}
