// What makes a move button more than a push button: its letter alone plays, a held key plays
// once, the right button plays the other side, and nothing plays while the about panel
// covers it. Free to change: how the keys are read under each platform.

#include "CoinButton.h"

#include "Accessible.h"
#include "X11.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QMouseEvent>
#include <QSet>

#include <xcb/xcb.h>

namespace {

bool askForDetectableAutoRepeat();

// Which key presses began a press, on X11, as the X server reports them, and elsewhere as
// Qt flags them. Qt's shortcuts repeat with a held key; on X11 its own guess at auto-repeat
// takes two quick taps in one millisecond for one, so the server's events, which this sees
// in order and before Qt hands them on, tell instead.
class HeldKeys : public QObject, public QAbstractNativeEventFilter {
public:
    static HeldKeys &watching()
    {
        static HeldKeys *keys = [] {
            auto *created = new HeldKeys;
            created->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installNativeEventFilter(created);
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return *keys;
    }

    HeldKeys()
        : detectableRepeat_(askForDetectableAutoRepeat())
    {
    }

    /// Whether the key that a shortcut is now matched for began a press, rather than
    /// repeating one.
    bool shortcutKeyBegan() const { return shortcutKeyBegan_; }

    // A key reaches the shortcuts as a shortcut override first, wherever the keyboard is.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<const QKeyEvent *>(event);
            if (key->nativeScanCode() != 0 && detectableRepeat_)
                shortcutKeyBegan_ = began_.value(key->nativeScanCode()).contains(key->timestamp());
            else
                shortcutKeyBegan_ = !key->isAutoRepeat();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS: {
            const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
            if (!down_.contains(key->detail)) {
                down_.insert(key->detail);
                // A few of the latest are enough: Qt hands a press on within moments.
                QList<quint64> &moments = began_[key->detail];
                if (moments.size() >= 8)
                    moments.removeFirst();
                moments.append(key->time);
            }
            break;
        }
        case XCB_KEY_RELEASE:
            down_.remove(reinterpret_cast<const xcb_key_release_event_t *>(event)->detail);
            break;
        case XCB_FOCUS_OUT:
            // Keys let go while another window has the keyboard are never told of.
            down_.clear();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QSet<quint32> down_;
    QHash<quint32, QList<quint64>> began_;
    const bool detectableRepeat_;
    bool shortcutKeyBegan_ = true;
};

#if QUORVISH_ANNOUNCEMENTS
// A push button as Qt's own tells it to a screen reader, its description read from the
// control that describes it: the standing changes there without being spoken as the
// focused button's news.
class CoinButtonAccessible : public QAccessibleWidget {
public:
    explicit CoinButtonAccessible(QWidget *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (button()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == pressAction())
            return {text(QAccessible::Accelerator)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto relations = QAccessibleWidget::relations(match);
        if (QWidget *describer = button()->describedBy(); describer && (match & QAccessible::DescriptionFor))
            relations.emplace_back(QAccessible::queryAccessibleInterface(describer), QAccessible::DescriptionFor);
        return relations;
    }

private:
    TCoinButton *button() const { return static_cast<TCoinButton *>(widget()); }
};
#endif

} // namespace

TCoinButton::TCoinButton(const QIcon &coin, const QString &caption, QWidget *parent)
    : QPushButton(coin, caption, parent)
{
#if QUORVISH_ANNOUNCEMENTS
    installAccessible<TCoinButton, CoinButtonAccessible>();
#endif
    HeldKeys::watching();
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
        if (isEnabled() && !coveredByAnotherControl() && HeldKeys::watching().shortcutKeyBegan())
            click();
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

// Last in the file: Xlib's macros (KeyPress, None, Bool) would clash with Qt's names above.
#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace {

// On X11, has a held key repeat as presses alone; whether the server now does. Otherwise the
// X server sends a release before each repeated press, and on a busy machine Qt takes some of
// them for the player letting go: held Space would play a turn at each.
bool askForDetectableAutoRepeat()
{
#if QT_CONFIG(xcb)
    if (Display *display = x11Display())
        return XkbSetDetectableAutoRepeat(display, True, nullptr);
#endif
    return false;
}

} // namespace
