#pragma once

#include <QLabel>

/// A voice for assistive technology alone: it shows nothing, but a screen reader speaks
/// each announcement at once, as a notification, wherever the keyboard is.
class TAnnouncer : public QLabel {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent);

    /// Has `text` spoken once.
    void announce(const QString &text);
};
