#pragma once

// What the window tests share: a fresh window per test, shown and active, and ways to
// reach its controls by their object names and to play turns as a person would.

#include "MainUnit.h"
#include "QtReleases.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

#include <memory>

// The checks that a growing caption shows whole, written once for every test that needs
// them: each says what does not fit, or nothing when all does.

/// A label's caption within its box and its ink clear of `next`, its neighbour beyond the
/// caption's end (to its right, or to its left under a right-to-left language): captions
/// that grow to fit must not run under their neighbour.
inline QString labelNotClear(const QLabel *label, const QWidget *next)
{
    const QString what = QStringLiteral("%1 '%2'").arg(label->objectName(), label->text());
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > label->width())
        return QStringLiteral("%1 needs %2 pixels of %3").arg(what).arg(needed).arg(label->width());
    QRect ink = label->fontMetrics().tightBoundingRect(label->text());
    if (label->isRightToLeft()) {
        // The caption stands at the label's right, and ends at its left.
        ink.translate(label->geometry().right() + 1 - needed, 0);
        if (ink.left() <= next->geometry().right())
            return QStringLiteral("the ink of %1 reaches %2, at or before %3")
                .arg(what)
                .arg(ink.left())
                .arg(next->geometry().right());
        return {};
    }
    ink.translate(label->x(), 0);
    if (ink.right() >= next->x())
        return QStringLiteral("the ink of %1 reaches %2, at or past %3").arg(what).arg(ink.right()).arg(next->x());
    return {};
}

/// A push button's caption shows whole beside its icon: the icon, a 4-pixel gap and the
/// caption inside the button's 1-pixel border, measured here rather than asked of the
/// style, whose room the window itself condenses captions to.
inline QString captionNotClear(const QPushButton *button)
{
    const QString shown = QString(button->text()).remove(QLatin1Char('&'));
    const int needed = button->iconSize().width() + 4 + button->fontMetrics().horizontalAdvance(shown) + 2 * 1;
    if (needed > button->width())
        return QStringLiteral("%1 '%2' needs %3 pixels with its icon, of %4")
            .arg(button->objectName(), button->text())
            .arg(needed)
            .arg(button->width());
    return {};
}

/// Where two drawings of a control differ, in the drawings' own (device) pixels.
struct Ink {
    QRect bounds;
    int pixels = 0;
};

inline Ink inkBetween(const QImage &drawn, const QImage &without)
{
    Ink ink;
    for (int y = 0; y < qMin(drawn.height(), without.height()); ++y) {
        for (int x = 0; x < qMin(drawn.width(), without.width()); ++x) {
            if (drawn.pixel(x, y) != without.pixel(x, y)) {
                ink.bounds |= QRect(x, y, 1, 1);
                ++ink.pixels;
            }
        }
    }
    return ink;
}

/// The control drawn with its text in no colour at all.
inline QImage grabWithoutText(QWidget *control, QPalette::ColorRole role)
{
    const QPalette own = control->palette();
    QPalette unseen = own;
    unseen.setColor(role, Qt::transparent);
    control->setPalette(unseen);
    const QImage blank = control->grab().toImage();
    control->setPalette(own);
    return blank;
}

/// What a control's text inks, as the player sees it: where the control differs from itself
/// with its text drawn in no colour at all.
inline Ink textInk(QWidget *control, QPalette::ColorRole role)
{
    return inkBetween(control->grab().toImage(), grabWithoutText(control, role));
}

/// A label's text drawn whole: its ink the same as in a box 20 pixels larger all round, or
/// where it is taller than the box, in every row of it. Nothing when it is.
inline QString inkCut(QLabel *label)
{
    const Ink shown = textInk(label, label->foregroundRole());
    const QRect own = label->geometry();
    label->setGeometry(own.adjusted(-20, -20, 20, 20));
    const Ink whole = textInk(label, label->foregroundRole());
    label->setGeometry(own);
    if (shown.pixels == whole.pixels && shown.bounds.size() == whole.bounds.size())
        return {};
    // Ink taller than the box cannot show whole: it is to fill the box's every row.
    const int rows = qRound(own.height() * label->devicePixelRatioF());
    if (whole.bounds.height() > rows && shown.bounds.height() == rows)
        return {};
    const auto size = [](const QRect &r) { return QStringLiteral("%1x%2").arg(r.width()).arg(r.height()); };
    return QStringLiteral("%1 '%2' is cut by its %3x%4 box: %5 pixels of ink over %6, of %7 over %8")
        .arg(label->objectName(), label->text())
        .arg(own.width())
        .arg(own.height())
        .arg(shown.pixels)
        .arg(size(shown.bounds))
        .arg(whole.pixels)
        .arg(size(whole.bounds));
}

/// A push button's icon and caption drawn side by side, as the player sees them: the caption
/// beside the icon, at most `gap` pixels from it, and both 2 pixels clear of the button's
/// 1-pixel border. Drawn rather than measured, so that a caption the style sets in the wrong
/// place is caught as well as one too long. Nothing when they are.
inline QString captionNotBesideIcon(QPushButton *button, int gap = 8)
{
    const Ink caption = textInk(button, QPalette::ButtonText);
    // The icon's ink: the button, caption unseen, against the same with an icon of no colour.
    const QImage withIcon = grabWithoutText(button, QPalette::ButtonText);
    const QIcon icon = button->icon();
    QPixmap clear(button->iconSize() * button->devicePixelRatioF());
    clear.fill(Qt::transparent);
    clear.setDevicePixelRatio(button->devicePixelRatioF());
    button->setIcon(QIcon(clear));
    const Ink coin = inkBetween(withIcon, grabWithoutText(button, QPalette::ButtonText));
    button->setIcon(icon);

    const qreal ratio = button->devicePixelRatioF();
    const auto logical = [ratio](const QRect &r) {
        return QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio);
    };
    const QRectF text = logical(caption.bounds), glyph = logical(coin.bounds);
    const QString what = QStringLiteral("%1 '%2'").arg(button->objectName(), button->text());
    if (caption.pixels == 0 || coin.pixels == 0)
        return QStringLiteral("%1 shows no caption or no icon").arg(what);
    const QRectF clearOfBorder = QRectF(button->rect()).adjusted(3, 3, -3, -3);
    if (!clearOfBorder.contains(text) || !clearOfBorder.contains(glyph))
        return QStringLiteral("%1 is drawn within 2 pixels of its border: caption %2 to %3, icon %4 to %5, of %6 pixels")
            .arg(what)
            .arg(text.left())
            .arg(text.right())
            .arg(glyph.left())
            .arg(glyph.right())
            .arg(button->width());
    const qreal apart = button->isRightToLeft() ? glyph.left() - text.right() : text.left() - glyph.right();
    if (apart < 0 || apart > gap)
        return QStringLiteral("%1 draws its caption %2 pixels from its icon, not beside it").arg(what).arg(apart);
    return {};
}

/// Where a control stands, `shown`, against its table row's `place`; nothing when they are
/// the same. The rows repeat ui/Layout.h on purpose, so that a control moved there alone is
/// caught: the message names the row to change with it.
inline QString notInItsRow(const char *table, const QString &row, const QRect &shown, const QRect &place)
{
    if (shown == place)
        return {};
    const auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return QStringLiteral("%1 stands at %2, not at %3 as row \"%1\" of %4 has it: a control moved in "
                          "ui/Layout.h moves in that row too")
        .arg(row, rect(shown), rect(place), QLatin1String(table));
}

class WindowFixture {
public:
    void openWindow()
    {
        window = std::make_unique<TMainForm>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The pointer starts over the hint line, where no hint is, whatever the last test left.
        QTest::mouseMove(window->windowHandle(), QPoint(2, window->height() - 2));
    }

    void closeWindow() { window.reset(); }

    template <typename T = QWidget>
    T *get(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return found;
    }

    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    QAction *action(const char *name) const { return get<QAction>(name); }
    QString text(const char *name) const
    {
        if (auto *edit = window->findChild<QLineEdit *>(QLatin1String(name)))
            return edit->text();
        return get<QLabel>(name)->text();
    }
    QString hintLine() const { return get<QStatusBar>("StatusBar1")->findChild<QLabel *>()->text(); }

    const quorvish::GameState &state() const { return window->state(); }

    /// A control's description as a screen reader reads it: its own, or else the names of
    /// the controls that describe it.
    static QString description(QWidget *control)
    {
        QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(control);
        if (QString own = reading->text(QAccessible::Description); !own.isEmpty())
            return own;
        QStringList describers;
#if QUORVISH_QT_NAMES_DESCRIBERS
        for (const auto &[describer, relation] : reading->relations(QAccessible::DescriptionFor))
            describers << describer->text(QAccessible::Name);
#endif
        return describers.join(QLatin1Char(' '));
    }

    /// The shown menu titles that have no place wholly on the menu bar: a title that does
    /// not fit goes into the bar's "»" menu.
    QStringList titlesOffTheBar() const
    {
        auto *bar = get<QMenuBar>("MainMenu1");
        QStringList off;
        for (QAction *title : bar->actions()) {
            const QRect place = bar->actionGeometry(title);
            if (title->isVisible() && (place.isEmpty() || !bar->rect().contains(place)))
                off << title->text();
        }
        return off;
    }

    /// The human's sides so far, one capital letter a turn.
    QString humanSides() const
    {
        return QString::fromStdString(state().History[1]).remove(QRegularExpression(QStringLiteral("[pf]")));
    }

    // Moves the pointer through the widget's window, as a real pointer would, so that the
    // widgets under it see it enter and move. The default spot is the widget's centre.
    static void hover(QWidget *widget, QPoint spot = {-1, -1})
    {
        if (spot == QPoint(-1, -1))
            spot = widget->rect().center();
        QWidget *top = widget->window();
        QTest::mouseMove(top->windowHandle(), widget->mapTo(top, spot));
    }

    // A key pressed as a person presses it: it goes to whatever has the keyboard focus.
    void pressKey(QKeyCombination key, int delay = -1) const
    {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, key.key(), key.keyboardModifiers(), delay);
    }

    /// The same, with the key written as in a menu: "Alt+T", "F2".
    void pressKey(const QString &key) const { pressKey(QKeySequence(key)[0]); }

    /// With the about panel showing, presses each key as `press` does and checks after each
    /// that it played no move: the panel hides the buttons, and whatever reaches them, or
    /// the window behind, must wait until the player sees them again.
    template <typename Key, typename Press>
    void expectNothingPlaysBehindThePanel(const QList<Key> &keys, Press press)
    {
        QVERIFY(get<QWidget>("panel_a_propos")->isVisible());
        const int moves = state().MoveCount;
        for (const Key &key : keys) {
            press(key);
            QCOMPARE(state().MoveCount, moves);
        }
    }

    void clickTails(int turns)
    {
        for (int i = 0; i < turns; ++i)
            QTest::mouseClick(button("pile"), Qt::LeftButton);
    }

    std::unique_ptr<TMainForm> window;
};
