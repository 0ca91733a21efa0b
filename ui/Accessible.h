#pragma once

// How the window's own controls describe themselves to assistive technology.

#include "QtReleases.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

/// A control known to assistive technology by `kRole` alone, where its Qt base tells another.
template <QAccessible::Role kRole>
class TRoleAccessible : public QAccessibleWidget {
public:
    explicit TRoleAccessible(QWidget *widget)
        : QAccessibleWidget(widget, kRole)
    {
    }
};

/// A push button as Qt's own tells it to a screen reader, with the game's two differences:
/// the key it tells is its caption's letter, and none where the caption has none; and, where
/// Qt can tell it, another control's name as its description. Workaround (Orca 48): OK has
/// no key to tell, Enter pressing it as the about panel's default, and Orca 48 read Qt's
/// "Enter" as a stray letter, "r".
class TPushButtonAccessible : public QAccessibleWidget {
public:
    explicit TPushButtonAccessible(QWidget *button);

    /// Has a reader read `describer`'s name as the description of `button`, which this
    /// class tells, where Qt can tell it so.
    static void setDescribedBy(QWidget *button, QWidget *describer);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
    QStringList keyBindingsForAction(const QString &action) const override;
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override;

private:
    QPushButton *button() const;

    QPointer<QWidget> describer_;
};

/// Has assistive technology see every widget of class `Widget` through `Interface`, made
/// from the widget. The first call installs it; later ones do nothing.
template <typename Widget, typename Interface>
void installAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            const bool ours = className == QLatin1String(Widget::staticMetaObject.className()) && object->isWidgetType();
            return ours ? new Interface(static_cast<QWidget *>(object)) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

/// While it lives, the keyboard's moves are drawn but not told to screen readers; as it
/// ends, a reader is told where the keyboard is if that changed. For a flicker of the
/// keyboard that a reader would speak as two moves where the player made none.
class TUntoldFocusMoves {
public:
    TUntoldFocusMoves();
    ~TUntoldFocusMoves();
    TUntoldFocusMoves(const TUntoldFocusMoves &) = delete;
    TUntoldFocusMoves &operator=(const TUntoldFocusMoves &) = delete;

private:
    QAccessible::UpdateHandler previous_;
    QPointer<QWidget> focusBefore_;
};

/// Tells a screen reader that reaches the program after `window` has taken the keyboard
/// that it has, and which control: the bridge to the reader reports only what changes once
/// it is there, and a reader told nothing cannot say where the player is.
class TLateReaderGreeting : public QAccessible::ActivationObserver {
public:
    explicit TLateReaderGreeting(QWidget *window);
    ~TLateReaderGreeting() override;

    void accessibilityActiveChanged(bool active) override;

private:
    QPointer<QWidget> window_;
};

/// Has Qt 6.4 tell the game when the desktop's screen reader is switched on while the game
/// runs, as Qt 6.8 and later do themselves: Qt 6.4 looks only as the game starts, and a
/// reader turned on later heard nothing of it.
class TReaderSwitch : public QObject {
    Q_OBJECT

public:
    /// Before the application is made: has Qt reach the accessibility bus whether or not a
    /// reader is on, so that a reader that comes later finds the window there.
    static void prepare();

    explicit TReaderSwitch(QObject *parent = nullptr);

private slots:
    void statusChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void askStatus();

    bool readerOn_ = false;
};
