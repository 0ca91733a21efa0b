// Where the hint line's text comes from: the hints Qt sends the window as the pointer
// moves, the menu bar's titles, and the control under the pointer as the window opens.

#include "HintLine.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>

THintLine::THintLine(QMainWindow *window, QMenuBar *menus, QWidget *parent)
    : QLabel(parent)
    , window_(window)
{
    window->installEventFilter(this);
    // Items in a drop-down send their hints themselves; those on the bar itself do not.
    connect(menus, &QMenuBar::hovered, this, [this](QAction *item) { showHint(item->statusTip()); });
}

bool THintLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::StatusTip:
        showHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    case QEvent::Show:
        showHintUnderPointer();
        break;
    default:
        break;
    }
    return false;
}

void THintLine::showHint(const QString &hint)
{
    // While a menu is open its highlighted item has the hint line, even when the control
    // the pointer leaves as the menu opens clears it afterwards.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()); menu && menu->activeAction()) {
        setText(menu->activeAction()->statusTip());
        return;
    }
    setText(hint);
}

// The window opens under the pointer: the hint of the control there is in its first frame,
// rather than in a second one as Qt tells the control that the pointer came in.
void THintLine::showHintUnderPointer()
{
    for (QWidget *under = window_->childAt(QCursor::pos() - window_->geometry().topLeft()); under && under != window_;
         under = under->parentWidget()) {
        if (!under->statusTip().isEmpty()) {
            showHint(under->statusTip());
            return;
        }
    }
}
