#pragma once

// Which key presses begin a press and which repeat a held key, for the move buttons' letters.
// Free to change: how each platform tells them.

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

/// Tells whether the key a shortcut is being matched for began a press, rather than
/// repeating a held one: on X11 from the X server's own key events, which it sees in order
/// and before Qt hands them on, and elsewhere as Qt flags them. Qt's shortcuts repeat with
/// a held key, and on X11 Qt's own guess at auto-repeat takes two quick taps within a
/// millisecond for one. The window owns one; it listens to the whole application.
class THeldKeys : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit THeldKeys(QObject *owner);

    /// Whether the key that a shortcut is now matched for began a press.
    bool shortcutKeyBegan() const { return shortcutKeyBegan_; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *result) override;

private:
    QSet<quint32> down_;
    QHash<quint32, QList<quint64>> began_;
    const bool detectableRepeat_;
    bool shortcutKeyBegan_ = true;
};
