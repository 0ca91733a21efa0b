#pragma once

#include <QWidget>

/// A voice for assistive technology alone: it shows nothing, but a screen reader speaks
/// each announcement at once, as a notification, wherever the keyboard is.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent);

    /// Has `text` spoken once.
    void announce(const QString &text);

    /// The last announcement.
    QString text() const { return text_; }

signals:
    /// A screen reader has been told `text`.
    void announced(const QString &text);

private:
    QString text_;
};
