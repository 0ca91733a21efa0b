#include "ScoreBox.h"

#include "Accessible.h"
#include "Controls.h"

#include <QApplication>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <optional>

namespace {

// The ground a box stands on, when it is one flat colour that the box can paint itself.
std::optional<QColor> flatGround(const QWidget *box)
{
    const QWidget *parent = box->parentWidget();
    if (!parent || !parent->autoFillBackground())
        return std::nullopt;
    const QBrush ground = parent->palette().brush(parent->backgroundRole());
    if (ground.style() != Qt::SolidPattern || !ground.isOpaque())
        return std::nullopt;
    return ground.color();
}

// Draws a score box's panel, the style's rounded and antialiased frame and fill, from a
// picture of it on the box's ground: redrawn by the style at every score, it was the costliest
// part of a turn. The picture is drawn by the same style onto the same ground, so its pixels
// are the style's own.
class PanelPictures : public QProxyStyle {
public:
    // A style of its own kind: a proxy owns its base, and the application keeps its own.
    PanelPictures()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(qApp);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        const std::optional<QColor> ground = widget ? flatGround(widget) : std::nullopt;
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        // The picture's pixels land on the target's only through a shift by whole pixels.
        if (element != PE_PanelLineEdit || !ground || !frame || option->rect.topLeft() != QPoint(0, 0)
            || !shiftsByWholePixels(painter->worldTransform())) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // What is painted on: a widget's own painter may be drawing into an image of another scale.
        const qreal ratio = painter->paintEngine()->paintDevice()->devicePixelRatioF();
        const Key key{option->rect.size(), ratio, uint(option->state), option->palette.cacheKey(),
                      option->palette.currentColorGroup(), frame->lineWidth, ground->rgba()};
        auto kept = pictures_.constFind(key);
        if (kept == pictures_.cend()) {
            QPixmap picture(option->rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(*ground);
            QPainter onPicture(&picture);
            QProxyStyle::drawPrimitive(element, option, &onPicture, widget);
            onPicture.end();
            // A palette or size left behind is not drawn again; only the last few are kept.
            if (pictures_.size() > 16)
                pictures_.clear();
            kept = pictures_.insert(key, picture);
        }
        painter->drawPixmap(QPoint(0, 0), *kept);
    }

private:
    struct Key {
        QSize size;
        qreal ratio;
        uint state;
        qint64 palette;
        QPalette::ColorGroup group;
        int lineWidth;
        QRgb ground;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.size.width(), key.size.height(), key.ratio, key.state, key.palette,
                          int(key.group), key.lineWidth, key.ground);
    }

    mutable QHash<Key, QPixmap> pictures_;
};

PanelPictures *panelPictures()
{
    static QPointer<PanelPictures> shared;
    if (!shared)
        shared = new PanelPictures;
    return shared;
}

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
    // The line edit keeps its text two pixels inside its contents, centred in height.
    constexpr int kTextMargin = 2;
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int left = contents.left() + kTextMargin + metrics.horizontalAdvance(shown.left(offset));
    const int top = contents.top() + (contents.height() - metrics.height() + 1) / 2;
    return {left, top, metrics.horizontalAdvance(shown.at(offset)), metrics.height()};
}

TScoreBox::TScoreBox(QWidget *parent)
    : QLineEdit(parent)
{
    installAccessible<TScoreBox, ScoreBoxAccessible>();
    setReadOnly(true);
    setStyle(panelPictures());
    standOnGround();
}

void TScoreBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        standOnGround();
}

// On a flat ground the box paints all of itself, ground included, and what lies under it
// is not drawn first.
void TScoreBox::standOnGround()
{
    setAttribute(Qt::WA_OpaquePaintEvent, flatGround(this).has_value());
}
