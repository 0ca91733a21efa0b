#include "Announcer.h"

#include "Accessible.h"

namespace {

// A screen reader speaks a notification that appears; the changed description of a
// focused button reaches it as an event that some readers cannot put into words.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

TAnnouncer::TAnnouncer(QWidget *parent)
    : QLabel(parent)
{
    installAccessible<TAnnouncer, AnnouncerAccessible>();
    // No room and no pixels: the window looks exactly as it does without it.
    setGeometry(0, 0, 0, 0);
    hide();
}

void TAnnouncer::announce(const QString &text)
{
    setText(text);
    // Appearing again is what makes a reader speak it, even when the text is unchanged.
    // While the window is still hidden there is nobody to tell.
    hide();
    if (window()->isVisible())
        show();
}
