// What the window tells assistive technology beyond Qt: its push buttons' keys and
// describers, a greeting for a screen reader that comes late, and the desktop's
// accessibility switch followed where Qt does not follow it.
// Free to change with the Qt versions the game supports.

#include "Accessible.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <utility>

TUntoldFocusMoves::TUntoldFocusMoves()
    : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent *) {}))
    , focusBefore_(QApplication::focusWidget())
{
}

TUntoldFocusMoves::~TUntoldFocusMoves()
{
    QAccessible::installUpdateHandler(previous_);
    QWidget *focused = QApplication::focusWidget();
    // Qt tells a move of the keyboard only in the active window.
    if (focused && focused != focusBefore_ && focused->isActiveWindow()) {
        QAccessibleEvent moved(focused, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    }
}

TPushButtonAccessible::TPushButtonAccessible(QWidget *button)
    : QAccessibleWidget(button, QAccessible::Button)
{
    addControllingSignal(QStringLiteral("clicked()"));
}

void TPushButtonAccessible::setDescribedBy([[maybe_unused]] QWidget *button, [[maybe_unused]] QWidget *describer)
{
#if QUORVISH_QT_NAMES_DESCRIBERS
    if (auto *told = dynamic_cast<TPushButtonAccessible *>(QAccessible::queryAccessibleInterface(button)))
        told->describer_ = describer;
#endif
}

QPushButton *TPushButtonAccessible::button() const
{
    return static_cast<QPushButton *>(widget());
}

QAccessible::State TPushButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    state.defaultButton = button()->isDefault();
    return state;
}

QString TPushButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Accelerator)
        return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(t);
}

QStringList TPushButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (button()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void TPushButtonAccessible::doAction(const QString &action)
{
    if (action == pressAction() && button()->isEnabled())
        button()->click();
    else
        QAccessibleWidget::doAction(action);
}

QStringList TPushButtonAccessible::keyBindingsForAction(const QString &action) const
{
    if (action != pressAction())
        return QAccessibleWidget::keyBindingsForAction(action);
    const QString key = text(QAccessible::Accelerator);
    return key.isEmpty() ? QStringList() : QStringList{key};
}

QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> TPushButtonAccessible::relations(QAccessible::Relation match) const
{
    auto relations = QAccessibleWidget::relations(match);
#if QUORVISH_QT_NAMES_DESCRIBERS
    if (describer_ && (match & QAccessible::DescriptionFor))
        relations.emplace_back(QAccessible::queryAccessibleInterface(describer_), QAccessible::DescriptionFor);
#endif
    return relations;
}

TLateReaderGreeting::TLateReaderGreeting(QWidget *window)
    : window_(window)
{
    QAccessible::installActivationObserver(this);
}

TLateReaderGreeting::~TLateReaderGreeting()
{
    QAccessible::removeActivationObserver(this);
}

void TLateReaderGreeting::accessibilityActiveChanged(bool active)
{
    if (!active || window_.isNull())
        return;
    // Accessibility is switched on before the bridge is ready to speak for it.
    QTimer::singleShot(0, window_, [window = window_] {
        if (!window->isActiveWindow())
            return; // the window's activation is still to come, and will be told
        QAccessible::State activated;
        activated.active = true;
        QAccessibleStateChangeEvent activation(window, activated);
        QAccessible::updateAccessibility(&activation);
        if (QWidget *focused = QApplication::focusWidget()) {
            QAccessibleEvent focus(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
}

// The desktop's switch is the accessibility bus's status, on the session bus: on while a
// screen reader or another assistive program runs.
namespace {

const QString kBusService = QStringLiteral("org.a11y.Bus");
const QString kBusPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Qt's own switch: it keeps to the bus from the start, on or off.
constexpr char kAlwaysOn[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// Qt 6.4 reaches a screen reader from a window on X11 or Wayland only: drawn offscreen or
// to a frame buffer, the window has no reader to follow.
bool qtReachesReadersHere()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

bool playerAskedAlwaysOn = false;
bool prepared = false;

bool readerOn(const QVariantMap &status)
{
    return status.value(QStringLiteral("IsEnabled")).toBool()
        || status.value(QStringLiteral("ScreenReaderEnabled")).toBool();
}

} // namespace

void TReaderSwitch::prepare()
{
    if (QUORVISH_QT_FOLLOWS_THE_READER_SWITCH)
        return;
    prepared = true;
    playerAskedAlwaysOn = qEnvironmentVariableIsSet(kAlwaysOn);
    if (!playerAskedAlwaysOn)
        qputenv(kAlwaysOn, "1");
}

TReaderSwitch::TReaderSwitch(QObject *parent)
    : QObject(parent)
{
    // Where Qt follows the switch itself, the player keeps Qt on, or no reader can reach
    // the window, there is nothing to follow, and the session bus is left alone.
    if (!prepared || playerAskedAlwaysOn || !qtReachesReadersHere())
        return;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    session.connect(kBusService, kBusPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                    SLOT(statusChanged(QString, QVariantMap, QStringList)));
    askStatus();
}

void TReaderSwitch::askStatus()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(kBusService, kBusPath, kProperties, QStringLiteral("GetAll"));
    ask << kStatus;
    // Never starts the bus: with no bus there is no reader.
    ask.setAutoStartService(false);
    auto *answer = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QVariantMap> reply = *call;
        if (reply.isError())
            return;
        const bool wasOn = std::exchange(readerOn_, readerOn(reply.value()));
        // Qt 6.4 keeps to the accessibility bus once it has reached it, reader or not: it
        // cannot be switched off, and its setActive() only tells the game's observers, the
        // late reader's greeting. With no reader listening, its bridge sends nothing. A
        // reader that comes after Qt reached the bus is greeted from here; one that comes
        // first is greeted by Qt itself as it gets there.
        if (readerOn_ && !wasOn && QAccessible::isActive())
            QAccessible::setActive(true);
    });
}

void TReaderSwitch::statusChanged(const QString &interface, const QVariantMap &, const QStringList &)
{
    // The signal carries what changed, not both switches: both are read afresh.
    if (interface == kStatus)
        askStatus();
}
