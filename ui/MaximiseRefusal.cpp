// Refuses the maximised state as it arrives, and once more after the next frame for a
// compositor that only takes the undoing then.

#include "MaximiseRefusal.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

TMaximiseRefusal::TMaximiseRefusal(QWidget *window)
    : QObject(window)
    , window_(window)
{
    window->installEventFilter(this);
}

bool TMaximiseRefusal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_)
        return false;
    if (event->type() == QEvent::WindowStateChange && (window_->windowState() & Qt::WindowMaximized)) {
        window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
        // A compositor that has already sent the maximised state (weston, with Qt 6.8)
        // takes no undoing until the window has drawn itself in that state: it is told
        // again once that frame is out.
        againAfterFrame_ = true;
        return true;
    }
    if (event->type() == QEvent::UpdateRequest && againAfterFrame_) {
        againAfterFrame_ = false;
        // The frame first, as the window draws it.
        watched->event(event);
        if (QWindow *handle = window_->windowHandle())
            handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
        return true;
    }
    return false;
}
