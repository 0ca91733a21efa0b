// What makes a move button more than a push button: its letter alone plays, a held key plays
// once, the right button plays the other side, and nothing plays while the about panel
// covers it. Free to change: how the keys are read under each platform.

#include "CoinButton.h"

#include "Accessible.h"
#include "CaptionStyle.h"
#include "HeldKeys.h"
#include "QtReleases.h"

#include <QKeyEvent>
#include <QMouseEvent>

TCoinButton::TCoinButton(const QIcon &coin, const QString &caption, const THeldKeys &heldKeys, QWidget *parent)
    : QPushButton(coin, caption, parent)
    , heldKeys_(heldKeys)
{
    setStyle(TCaptionStyle::instance());
    // A click plays without taking the keyboard, as a tool button's does: a screen reader
    // then tells the turn alone, not the button and its standing first. Tab still comes here.
    setFocusPolicy(Qt::TabFocus);
#if QUORVISH_QT_NAMES_DESCRIBERS
    // The standing is read from the announcer that describes the button, where it changes
    // without being spoken as the focused button's news; before Qt could name a describer,
    // Qt's own push button tells the button, its own description the standing.
    installAccessible<TCoinButton, TPushButtonAccessible>();
#endif
    // The caption's letter plays on its own too. Matched as a shortcut, like the Alt form,
    // it keeps working under a second, non-Latin keyboard layout, whose keys Qt also
    // matches by their Latin letters, and whichever control has the keyboard.
    if (const QKeySequence mnemonic = QKeySequence::mnemonic(caption); !mnemonic.isEmpty())
        grabShortcut(QKeySequence(mnemonic[0].key()));
}

bool TCoinButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        // QPushButton's own mnemonic animates a 100 ms click and folds faster presses into
        // one; clicking at once plays a move for every press, and only for a press.
        if (isEnabled() && !coveredByAnotherControl() && heldKeys_.shortcutKeyBegan()) {
            // A click lets the button up; held down by Space or the mouse meanwhile, it
            // stays down, and letting go is a move of its own.
            const bool held = isDown();
            click();
            if (held && isEnabled())
                setDown(true);
        }
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A button hidden under the about panel is out of the player's sight and does not
        // answer, not even to Space when a quick run of chords has left the keyboard on it.
        if (coveredByAnotherControl()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

// A real X server delivers a quick second press as a double click, which QWidget passes
// on here as a press, so a fast second right click is a move too.
void TCoinButton::mousePressEvent(QMouseEvent *event)
{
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
