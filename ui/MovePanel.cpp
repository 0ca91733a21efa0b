// The move panel: a raised frame, a group of controls to assistive technology.

#include "MovePanel.h"

#include "Accessible.h"

TMovePanel::TMovePanel(QWidget *parent)
    : QFrame(parent)
{
    // A plain frame calls itself a window-like frame, where a reader's review of the window stops.
    installAccessible<TMovePanel, TRoleAccessible<QAccessible::Grouping>>();
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}
