#pragma once

// The game's voice for screen readers: the news of each turn, and the standing that a move
// button's "where am I" reads. Free to change: how each Qt carries them to the reader.

#include <QWidget>

/// A voice for assistive technology alone: it shows nothing, but a screen reader speaks
/// each announcement once, at once, wherever the keyboard is.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget *parent);

    /// Has `text` spoken once.
    void announce(const QString &text);

    /// The last announcement.
    QString text() const { return text_; }

    /// Has `control`'s description read as `standing`, without its being spoken as news:
    /// the announcement that comes with it says it once.
    void describe(QWidget *control, const QString &standing);

    /// The standing the last described control reads, where Qt hands it to readers
    /// through this voice rather than through the control.
    QString standing() const { return standing_; }

signals:
    /// A screen reader has been told `text`.
    void announced(const QString &text);

private:
    QString text_;
    QString standing_;
};
