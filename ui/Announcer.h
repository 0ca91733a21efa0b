#pragma once

// The game's voice for screen readers: the news of each turn, and the standing that a move
// button's "where am I" reads. Free to change: how each Qt carries them to the reader.

#include <QWidget>

/// A voice for assistive technology alone: it shows nothing, but a screen reader speaks
/// each announcement once, at once, wherever the keyboard is.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    /// Whether a screen reader speaks the focused control's new description itself, so
    /// that an announcement leaves the standing to it. From Qt 6.8 the text goes with the
    /// change and Orca speaks it; before, only that it changed, and Orca speaks nothing.
    static constexpr bool kReadersSpeakNewDescriptions = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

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
