#include "ScoreBox.h"

#include <QAccessibleWidget>

namespace {

// The score as a screen reader sees it: a read-only text, its name the box's hint.
class ScoreBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ScoreBoxAccessible(QWidget *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? score() : QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text interface of a short text that cannot be selected or edited.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return score().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(score().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString score() const { return static_cast<QLineEdit *>(widget())->text(); }
};

QAccessibleInterface *scoreBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TScoreBox") && object->isWidgetType())
        return new ScoreBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

TScoreBox::TScoreBox(QWidget *parent)
    : QLineEdit(parent)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(scoreBoxAccessible), true);
    Q_UNUSED(accessibleInstalled);
    setReadOnly(true);
}
