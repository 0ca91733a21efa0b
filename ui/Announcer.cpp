// How each Qt carries the announcer's news and the move buttons' standing to a screen
// reader; the texts themselves are the window's.

#include "Announcer.h"

#include "Accessible.h"
#include "QtReleases.h"

#include <QApplication>

namespace {

// Where Qt tells announcements, the announcer's name is the standing, as the description
// that the move buttons are read with: a reader takes every announcement from a
// notification, however quickly they follow each other, and from another control it drops
// one that comes within a tenth of a second of the last. Before, its name is the
// announcement itself, spoken as the notification appears.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto *announcer = static_cast<TAnnouncer *>(widget());
        // Before any news is told, the notification that appears with the window has none:
        // the focused button tells the new game as it is read.
        return QUORVISH_QT_ANNOUNCES ? announcer->standing() : announcer->told();
    }

#if QUORVISH_QT_ANNOUNCES
    // Read as a description and through announcements alone, never as a line of the window:
    // it shows nothing.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
#endif
};

} // namespace

TAnnouncer::TAnnouncer(QWidget *parent)
    : QWidget(parent)
{
    installAccessible<TAnnouncer, AnnouncerAccessible>();
    // No room and no pixels: the window looks exactly as it does without it.
    setGeometry(0, 0, 0, 0);
}

void TAnnouncer::announce(const QString &text)
{
    text_ = text;
    // While the window is still hidden there is nobody to tell.
    if (!isVisible())
        return;
    told_ = text_;
#if QUORVISH_QT_ANNOUNCES
    QAccessibleAnnouncementEvent announcement(this, text_);
    QAccessible::updateAccessibility(&announcement);
#else
    // Appearing is what makes a reader speak a notification, even with the text unchanged;
    // telling it so is enough, without the cost of hiding and showing a widget. Its new
    // name is told first: a reader that keeps the name it read before speaks it afresh.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
#endif
    emit announced(text_);
}

// Each change of a description reaches every listening reader, so only the control with
// the keyboard is kept up to date, and another as it takes the keyboard.
void TAnnouncer::describeWhileFocused(const QList<QWidget *> &controls)
{
    described_.clear();
    for (QWidget *control : controls)
        described_.append(control);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { describeIfWatched(now); });
}

void TAnnouncer::setStanding(const QString &standing)
{
    latest_ = standing;
    // Asked of the window: a window not yet shown, or not active, keeps a focus widget
    // without the application telling anyone it changed.
    describeIfWatched(window()->focusWidget());
}

void TAnnouncer::describeIfWatched(QWidget *focused)
{
    if (focused && described_.contains(focused))
        describe(focused, latest_);
}

void TAnnouncer::describe(QWidget *control, const QString &standing)
{
#if QUORVISH_QT_ANNOUNCES
    // The control is described by this voice, whose new name a reader takes in silently.
    Q_UNUSED(control);
    if (standing_ == standing)
        return;
    standing_ = standing;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
#else
    standing_ = standing;
    if (control->accessibleDescription() != standing)
        control->setAccessibleDescription(standing);
#endif
}
