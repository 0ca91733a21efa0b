#include "Accessible.h"

#include <QApplication>
#include <QTimer>

TLateReaderGreeting::TLateReaderGreeting(QWidget *window)
    : window_(window)
{
    QAccessible::installActivationObserver(this);
}

TLateReaderGreeting::~TLateReaderGreeting()
{
    QAccessible::removeActivationObserver(this);
}

void TLateReaderGreeting::accessibilityActiveChanged(bool active)
{
    if (!active || window_.isNull())
        return;
    // Accessibility is switched on before the bridge is ready to speak for it.
    QTimer::singleShot(0, window_, [window = window_] {
        if (!window->isActiveWindow())
            return; // the window's activation is still to come, and will be told
        QAccessible::State activated;
        activated.active = true;
        QAccessibleStateChangeEvent activation(window, activated);
        QAccessible::updateAccessibility(&activation);
        if (QWidget *focused = QApplication::focusWidget()) {
            QAccessibleEvent focus(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
}
