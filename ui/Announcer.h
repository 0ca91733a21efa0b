#pragma once

// The game's voice for screen readers: the news of each turn, and the standing that a move
// button's "where am I" reads. Free to change: how each Qt carries them to the reader.

#include <QList>
#include <QPointer>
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

    /// The last announcement told to a reader: none before the window showed.
    QString told() const { return told_; }

    /// Has whichever of `controls` has the window's keyboard read the standing as its
    /// description, now and as the keyboard comes to another of them.
    void describeWhileFocused(const QList<QWidget *> &controls);

    /// The standing those controls are read with, told without being spoken as news: the
    /// announcement that comes with it says it once.
    void setStanding(const QString &standing);

    /// The standing the last described control reads, where Qt hands it to readers
    /// through this voice rather than through the control.
    QString standing() const { return standing_; }

signals:
    /// A screen reader has been told `text`.
    void announced(const QString &text);

private:
    void describeIfWatched(QWidget *focused);
    void describe(QWidget *control, const QString &standing);

    QString text_;
    QString told_;
    QString standing_;
    QString latest_;
    QList<QPointer<QWidget>> described_;
};
