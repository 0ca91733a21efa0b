#pragma once

// The move buttons (`pile`, `face`): a push button that plays once per press of its key,
// its letter or either mouse button, never from a held key's repeats.

#include <QPushButton>

class THeldKeys;

/// A move button: every press of its accelerator, of its bare letter or of the right mouse
/// button is one move.
class TCoinButton : public QPushButton {
    Q_OBJECT

public:
    /// `heldKeys` tells its letter's presses from a held key's repeats.
    TCoinButton(const QIcon &coin, const QString &caption, const THeldKeys &heldKeys, QWidget *parent);

signals:
    /// The right mouse button went down on the enabled button, singly or as a double press.
    void rightPressed();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool coveredByAnotherControl() const;

    const THeldKeys &heldKeys_;
};
