// The about panel: laid out on first show, where every place, text and font height is the
// game's design; the keyboard kept on OK while it shows, and how a screen reader meets it.

#include "AboutPanel.h"

#include "Accessible.h"
#include "CaptionStyle.h"
#include "Controls.h"
#include "Layout.h"
#include "Picture.h"
#include "Pictures.h"
#include "QuorvishConfig.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace {

// A screen reader reads the panel as the dialog it looks like, not as a frame of the
// window, its credits as the dialog's description, once, as the keyboard comes to OK. The
// credits' labels are not read a second time on their own: to a reader the dialog holds OK
// alone.
class AboutPanelAccessible : public QAccessibleWidget {
public:
    explicit AboutPanelAccessible(QWidget *panel)
        : QAccessibleWidget(panel, QAccessible::Dialog)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return panel()->credits();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(panel()->okButton()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == panel()->okButton() ? 0 : -1;
    }

private:
    TAboutPanel *panel() const { return static_cast<TAboutPanel *>(widget()); }
};

void installOkButtonAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            // The panel's one plain push button, known from its making on.
            const bool ok = object->metaObject() == &QPushButton::staticMetaObject
                && qobject_cast<TAboutPanel *>(object->parent());
            return ok ? new TPushButtonAccessible(static_cast<QWidget *>(object)) : nullptr;
        });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

TAboutPanel::TAboutPanel(QWidget *parent)
    : QFrame(parent)
{
    installAccessible<TAboutPanel, AboutPanelAccessible>();
    installOkButtonAccessible();
    setObjectName(QStringLiteral("panel_a_propos"));
    //: The about panel's name for screen readers, as the About menu title without its letter
    setAccessibleName(tr("About"));
    resize(layout::kPanelAPropos.size());
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel's gray is fixed, so its texts take a colour chosen for that gray rather
    // than the desktop's, which under a dark scheme is a light gray that can barely be read.
    QPalette gray = palette();
    gray.setColor(QPalette::Window, aboutPanelGray());
    gray.setColor(QPalette::WindowText, aboutPanelText());
    setPalette(gray);
    setAutoFillBackground(true);

    //: The about panel's button, 55 pixels wide with its icon, 11-pixel font
    BitBtn1 = place(new QPushButton(tr("OK"), this), "BitBtn1", layout::kBitBtn1);
    BitBtn1->setDefault(true);
    BitBtn1->setStyle(TCaptionStyle::instance());
    //: Hint line (150 pixels, 11-pixel font) and screen-reader name of the about panel's button
    setHint(BitBtn1, tr("return to game"));

    hide();
}

// The credits' fonts, the figure and the style's OK icon (a read of the icon theme) cost
// time at start, and most games never open the panel: they are made when it first shows.
void TAboutPanel::ensureContents()
{
    if (Label22)
        return;
    Label22 = place(new QLabel(QStringLiteral(QUORVISH_TITLE), this), "Label22", layout::kLabel22);
    Label22->setFont(sizedFont(font(), 11, true));

    Label24 = place(new QLabel(this), "Label24", layout::kLabel24);
    Label24->setFont(sizedFont(font(), 13));
    Label24->setAutoFillBackground(true);
    // The author's credit is a name, the same in every language, as the title is; the
    // translators are told so beside the contact line.
    setLabelText(Label24, QStringLiteral("Quorvish team"));

    Label25 = place(new QLabel(this), "Label25", layout::kLabel25);
    setLabelText(Label25, QStringLiteral(QUORVISH_HOMEPAGE));

    Label3 = place(new QLabel(this), "Label3", layout::kLabel3);
    //: The about panel's contact line, 11-pixel font, 115 pixels that may grow to 216;
    //: %1 is the e-mail address. The space before the colon as in the window's "Human :".
    //: The lines above it, the game's title and the author's credit "Quorvish team", are
    //: names, and stay in every language as they are.
    setLabelText(Label3, tr("Email : %1").arg(QStringLiteral(QUORVISH_CONTACT)));

    // Each line starts at the panel's leading edge, beside the figure under a right-to-left
    // language, whatever the direction of its own letters.
    for (QLabel *line : {Label22, Label24, Label25, Label3}) {
        line->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
        keepInkInBox(line, line->text());
    }

    // The figure stands on the panel's fixed gray, so it keeps its own colours under any scheme.
    Image1 = place(new TPicture([](qreal ratio, const QColor &) { return drawFigure(0, ratio); }, this),
                   "Image1", layout::kImage1);
    Image2 = place(new TPicture([](qreal ratio, const QColor &) { return drawFigure(1, ratio); }, this),
                   "Image2", layout::kImage2);

    // Made while the panel may already be showing, the contents are shown one by one.
    for (QLabel *content : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        content->setVisible(content != Image2);
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    condenseCaptionToFit(BitBtn1);
}

QString TAboutPanel::credits()
{
    ensureContents();
    QStringList lines;
    for (const QLabel *line : {Label22, Label24, Label25, Label3})
        lines << line->text();
    return lines.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void TAboutPanel::showNextFrame()
{
    ensureContents();
    const bool firstShown = !Image1->isHidden();
    Image1->setVisible(!firstShown);
    Image2->setVisible(firstShown);
}

void TAboutPanel::showEvent(QShowEvent *event)
{
    ensureContents();
    QFrame::showEvent(event);
    QWidget *focus = QApplication::focusWidget();
    if (!isAncestorOf(focus))
        focusBefore_ = focus;
    BitBtn1->setFocus();
    // Workaround (Orca 48): opened from the menu bar, the panel follows Qt telling a screen
    // reader that the About title has the keyboard, an instant before OK takes it, and Orca
    // 48 drops the second of two such news from one program that come within a tenth of a
    // second: a blind player then heard "About" and never the credits. Once the title's
    // highlight has gone, 100 ms on, OK's news is told again; a reader already on OK says
    // nothing of it.
    QTimer::singleShot(150, BitBtn1, [button = BitBtn1] {
        if (button->hasFocus() && QAccessible::isActive()) {
            QAccessibleEvent focus(button, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    });
}

void TAboutPanel::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    // Only the panel's own hiding gives the keyboard back, not the window's minimising or closing.
    if (!isHidden())
        return;
    if (focusBefore_ && focusBefore_->isEnabled() && focusBefore_->isVisible())
        focusBefore_->setFocus();
    focusBefore_ = nullptr;
    emit closed();
}

void TAboutPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BitBtn1->click();
        break;
    default:
        break;
    }
    // Workaround (Orca 48): the panel keeps its keys: passed on to the window, they left
    // Orca 48 now and then on the menu bar's About rather than on OK. That nothing plays
    // behind the panel is the move buttons' own rule (TCoinButton refuses every key and
    // click while covered).
    event->accept();
}

bool TAboutPanel::focusNextPrevChild(bool)
{
    BitBtn1->setFocus(Qt::TabFocusReason);
    return true;
}
