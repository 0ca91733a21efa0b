// A score box: read only, and told to assistive technology as a text it reads but cannot edit.

#include "ScoreBox.h"

#include "Accessible.h"

#include <QStyleOptionFrame>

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
    // A reader's review of the window finds the score by where its characters are drawn.
    QRect characterRect(int offset) const override
    {
        const QRect local = box()->characterRect(offset);
        return local.isEmpty() ? QRect() : QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (box()->characterRect(offset).contains(local))
                return offset;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    TScoreBox *box() const { return static_cast<TScoreBox *>(widget()); }
    QString score() const { return box()->text(); }
};

} // namespace

QRect TScoreBox::characterRect(int offset) const
{
    const QString shown = text();
    if (offset < 0 || offset >= shown.size())
        return {};
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The line edit keeps its text two pixels inside its contents, centred in height, and
    // sets it along the line as its alignment says: at the right under a right-to-left
    // language, the score standing at the box's start.
    constexpr int kTextMargin = 2;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const QRect line = contents.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const QFontMetrics metrics = fontMetrics();
    const int used = metrics.horizontalAdvance(shown) + 1;
    int scrolled = 0;
    switch (QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) {
    case Qt::AlignRight:
        scrolled = used - line.width() + 1;
        break;
    case Qt::AlignHCenter:
        scrolled = (used - line.width()) / 2;
        break;
    default:
        break;
    }
    const int left = line.left() - scrolled + metrics.horizontalAdvance(shown.left(offset));
    const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
    return {left, top, metrics.horizontalAdvance(shown.at(offset)), metrics.height()};
}

TScoreBox::TScoreBox(QWidget *parent)
    : QLineEdit(parent)
{
    installAccessible<TScoreBox, ScoreBoxAccessible>();
    setReadOnly(true);
}
