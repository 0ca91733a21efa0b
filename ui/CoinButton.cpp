#include "CoinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

TCoinButton::TCoinButton(const QIcon &coin, const QString &caption, QWidget *parent)
    : QPushButton(coin, caption, parent)
{
    // The caption's letter plays on its own too. Matched as a shortcut, like the Alt form,
    // it keeps working under a second, non-Latin keyboard layout, whose keys Qt also
    // matches by their Latin letters, and whichever control has the keyboard.
    if (const QKeySequence mnemonic = QKeySequence::mnemonic(caption); !mnemonic.isEmpty())
        bareLetter_ = grabShortcut(QKeySequence(mnemonic[0].key()));
}

bool TCoinButton::event(QEvent *event)
{
    // QPushButton's own mnemonic animates a 100 ms click and folds faster presses into
    // one; clicking at once plays a move for every press. A button hidden under the
    // about panel is out of the player's sight and does not answer.
    if (event->type() == QEvent::Shortcut) {
        if (isEnabled() && !coveredByAnotherControl())
            click();
        return true;
    }
    return QPushButton::event(event);
}

// The keyboard can reach a button under the about panel after a quick run of chords; there,
// where the player cannot see it, Space plays nothing, as its letters already do.
void TCoinButton::keyPressEvent(QKeyEvent *event)
{
    if (coveredByAnotherControl()) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TCoinButton::keyReleaseEvent(QKeyEvent *event)
{
    if (coveredByAnotherControl()) {
        event->ignore();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

// A real X server delivers a quick second press as a double click, which QWidget passes
// on here as a press, so a fast second right click is a move too.
void TCoinButton::mousePressEvent(QMouseEvent *event)
{
    if (coveredByAnotherControl())
        return;
    if (event->button() == Qt::RightButton) {
        if (isEnabled())
            emit rightPressed();
        return;
    }
    QPushButton::mousePressEvent(event);
}

bool TCoinButton::coveredByAnotherControl() const
{
    const QWidget *top = window();
    return top->childAt(mapTo(top, rect().center())) != this;
}
