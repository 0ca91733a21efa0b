#include "Announcer.h"

#include "Accessible.h"

namespace {

// A reader speaks a notification that appears, and takes every announcement from one,
// however quickly they follow each other; from another control Orca drops one that comes
// within a tenth of a second of the last.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<TAnnouncer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Spoken as it is, without the word "notification" first.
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
