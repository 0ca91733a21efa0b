#pragma once

// Keeps the window of one size out of the maximised state, whoever asks for it.

#include <QObject>

class QWidget;

/// Undoes every maximise of `window` at once, before the desktop has moved it. The window
/// has no maximise box, yet a desktop may offer to maximise it all the same: Qt's own title
/// bar on Wayland draws the box, a key or a tool asks for it.
class TMaximiseRefusal : public QObject {
public:
    explicit TMaximiseRefusal(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    bool againAfterFrame_ = false;
};
