// The about panel in the real window, offscreen: how it opens and closes, its figure's
// frames, its keyboard, and what a screen reader is told of it.

#include "Pictures.h"
#include "QuorvishConfig.h"
#include "WindowFixture.h"

#include <QTimer>

#include <algorithm>

// Opens the about panel over a running game, closes it by its menu action, its keys or its OK
// button, and checks what that does to the figure, the keyboard focus and the game itself. Qt Test
// runs init and cleanup around each test function and each table row, so a row starts with its own
// window and no turns carried over. A slot ending in _data fills the table that the slot of the
// same name reads with QFETCH, by column name. Controls are looked up by object name at each use,
// so a test may close the window and open another.
class AboutPanelTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    QWidget *panel() const { return get<QWidget>("panel_a_propos"); }
    QTimer *timer() const { return get<QTimer>("Timer1"); }
    // isVisible also depends on the parents, so this is false whenever the panel is closed,
    // whichever frame is current. It tells the frames apart only while the panel shows.
    bool firstFrameShown() const { return get<QLabel>("Image1")->isVisible(); }
    // The action is a toggle: it opens a closed panel and closes an open one.
    void about() { action("Apropos1")->trigger(); }

    // The timer must run exactly while the panel shows, so both are held to the same flag. By
    // default a failed QCOMPARE returns from this helper alone: the test is marked as failed but
    // its next lines still run.
    void expectPanel(bool shown)
    {
        QCOMPARE(panel()->isVisible(), shown);
        QCOMPARE(timer()->isActive(), shown);
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void aboutShowsThePanelOverTheGame()
    {
        about();
        expectPanel(true);
        QVERIFY(firstFrameShown());
        QVERIFY(!get<QLabel>("Image2")->isVisible());
        // The panel covers the move buttons.
        QWidget *area = window->centralWidget();
        // The points are in the game area's coordinates and lie on Tails, Heads and the human's
        // score box. childAt gives the topmost child, which may be something on the panel: with
        // the panel at (0, 6), the point (230, 110) is (230, 104) within it, and that is on OK.
        // Hence the test for an ancestor as well.
        for (const QPoint spot : {QPoint(230, 50), QPoint(230, 110), QPoint(140, 35)}) {
            QWidget *top = area->childAt(spot);
            QVERIFY(top == panel() || panel()->isAncestorOf(top));
        }
    }

    void altAOpensAndClosesThePanel()
    {
        pressKey(Qt::AltModifier | Qt::Key_A);
        expectPanel(true);
        pressKey(Qt::AltModifier | Qt::Key_A);
        expectPanel(false);
    }

    void aboutTwiceLeavesTheFigureAsItWas()
    {
        about();
        // Calling the timer's handler directly moves the figure on by one frame without waiting
        // for the interval.
        window->Timer1Timer();
        QVERIFY(!firstFrameShown());
        about();
        expectPanel(false);
        // With the panel closed, isVisible would be false for both frames. isHidden reads each
        // label's own flag, which still tells that the second frame is the current one.
        QVERIFY(get<QLabel>("Image1")->isHidden());
        QVERIFY(!get<QLabel>("Image2")->isHidden());
        about();
        expectPanel(true);
        // Opening the panel again goes on from the second frame; it does not go back to the first.
        QVERIFY(!firstFrameShown());
    }

    void figureAlternatesWhileShown()
    {
        about();
        // QTRY_VERIFY runs the event loop until the condition holds or time runs out, so here the
        // real timer changes the frames. Three changes in a row show that it repeats and that the
        // figure comes back to its first frame.
        QTRY_VERIFY(!firstFrameShown());
        QTRY_VERIFY(firstFrameShown());
        QTRY_VERIFY(!firstFrameShown());
    }

    void newGameHidesThePanel_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("F2") << "F2";
        QTest::newRow("menu") << "menu";
        // clang-format on
    }

    void newGameHidesThePanel()
    {
        QFETCH(QString, how);
        // Turns are played first so that a count of 0 afterwards proves a new game, and not merely
        // a closed panel.
        clickTails(4);
        about();
        if (how == QLatin1String("F2"))
            pressKey(Qt::Key_F2);
        else
            action("Nouvellepartie1")->trigger();
        expectPanel(false);
        QCOMPARE(state().MoveCount, 0);
        QCOMPARE(text("Label4"), QStringLiteral("Move : 0"));
    }

    void okReturnsToTheGameUntouched_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("click") << "click";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Space") << "Space";
        // clang-format on
    }

    void okReturnsToTheGameUntouched()
    {
        QFETCH(QString, how);
        clickTails(3);
        const QString counter = text("Label4"), human = text("Score1"), velmor = text("Score2");
        about();
        QPushButton *ok = button("BitBtn1");
        if (how == QLatin1String("click"))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            pressKey(how == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Space);
        expectPanel(false);
        QCOMPARE(state().MoveCount, 3);
        QCOMPARE(text("Label4"), counter);
        QCOMPARE(text("Score1"), human);
        QCOMPARE(text("Score2"), velmor);
        QVERIFY(button("pile")->isEnabled());
        // The keyboard was on Tails before the panel opened, and closing it must put it back
        // there.
        QCOMPARE(QApplication::focusWidget(), button("pile"));
    }

    // While the panel shows, a key must neither play a move the player cannot see nor
    // send the keyboard out to the covered buttons.
    // A quick run of chords with a screen reader running once left the keyboard on a covered
    // move button, where Space played a move behind the panel.
    void coveredButtonWithTheKeyboardPlaysNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("Space on Tails") << "pile" << "Space";
        QTest::newRow("Space on Heads") << "face" << "Space";
        QTest::newRow("T on Heads") << "face" << "T";
        QTest::newRow("Alt+H on Tails") << "pile" << "Alt+H";
        // clang-format on
    }

    void coveredButtonWithTheKeyboardPlaysNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        clickTails(2);
        about();
        expectNothingPlaysBehindThePanel(QStringList{key}, [&](const QString &pressed) {
            // Opening the panel puts the keyboard on OK, so it is forced onto the covered button
            // before the key is pressed. The check that follows makes sure it got there; otherwise
            // the key would go elsewhere and the test would prove nothing.
            button(qPrintable(name))->setFocus();
            QCOMPARE(QApplication::focusWidget(), button(qPrintable(name)));
            pressKey(pressed);
        });
        // The key must not reach OK either, where Space would close the panel. Tails is still
        // enabled, so it was not a disabled button that kept the turn from being played.
        QVERIFY(panel()->isVisible());
        QVERIFY(button("pile")->isEnabled());
    }

    void keysBehindThePanelPlayNothing_data()
    {
        QTest::addColumn<QString>("keys");
        // Whether the panel is still open once all the keys of the row are pressed. In "Tab,Space"
        // the Tab leaves the keyboard on OK, so Space presses it and the panel closes.
        QTest::addColumn<bool>("shownAfter");
        // clang-format off
        QTest::newRow("T and H") << "T,H" << true;
        QTest::newRow("Alt+T and Alt+H") << "Alt+T,Alt+H" << true;
        QTest::newRow("Tab then T") << "Tab,T" << true;
        QTest::newRow("Shift+Tab then H") << "Shift+Tab,H" << true;
        QTest::newRow("Tab then Space") << "Tab,Space" << false;
        QTest::newRow("Enter") << "Return" << false;
        QTest::newRow("Escape") << "Esc" << false;
        // clang-format on
    }

    void keysBehindThePanelPlayNothing()
    {
        QFETCH(QString, keys);
        QFETCH(bool, shownAfter);
        clickTails(2);
        about();
        expectNothingPlaysBehindThePanel(keys.split(QLatin1Char(',')), [&](const QString &key) {
            pressKey(key);
            // The last key may have closed the panel, and the keyboard then belongs to the game
            // again. Until that happens it must stay on OK, after Tab and Shift+Tab too.
            if (panel()->isVisible())
                QCOMPARE(QApplication::focusWidget(), button("BitBtn1"));
        });
        expectPanel(shownAfter);
    }

    void enterDoesNothingWhileHidden_data()
    {
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("focus on Tails") << "pile";
        QTest::newRow("focus in a score box") << "Score2";
        // clang-format on
    }

    void enterDoesNothingWhileHidden()
    {
        QFETCH(QString, focus);
        // The score boxes take no focus from Tab or a click, but setFocus still gives it to them.
        get<QWidget>(qPrintable(focus))->setFocus();
        pressKey(Qt::Key_Return);
        expectPanel(false);
        QCOMPARE(state().MoveCount, 0);
    }

    void closingGivesTheKeyboardBack_data()
    {
        QTest::addColumn<QString>("focusBefore");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("focusAfter");
        // clang-format off
        QTest::newRow("Heads, Escape") << "face" << "Esc" << "face";
        QTest::newRow("Heads, OK") << "face" << "Space" << "face";
        QTest::newRow("Heads, About again") << "face" << "Alt+A" << "face";
        QTest::newRow("Tails, Enter") << "pile" << "Return" << "pile";
        // A score box does not get the keyboard back. It goes to Tails instead, so that Space
        // plays at once.
        QTest::newRow("score box, Escape") << "Score1" << "Esc" << "pile";
        // clang-format on
    }

    void closingGivesTheKeyboardBack()
    {
        QFETCH(QString, focusBefore);
        QFETCH(QString, close);
        QFETCH(QString, focusAfter);
        get<QWidget>(qPrintable(focusBefore))->setFocus();
        about();
        QCOMPARE(QApplication::focusWidget(), button("BitBtn1"));
        pressKey(close);
        expectPanel(false);
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(qPrintable(focusAfter)));
        // Every row ends on a move button, so Space must play one turn: the button has to work
        // again, not just hold the focus.
        pressKey(Qt::Key_Space);
        QCOMPARE(state().MoveCount, focusAfter == QLatin1String("Score1") ? 0 : 1);
    }

    void hintLineSaysReturnToGameOverOk()
    {
        about();
        hover(get<QWidget>("Label22"));
        hover(button("BitBtn1"));
        QTRY_COMPARE(hintLine(), QStringLiteral("return to game"));
        QCOMPARE(button("BitBtn1")->accessibleName(), QStringLiteral("return to game"));
    }

    void contentsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        // Places are relative to the panel, which the test confirms to be each control's parent.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<bool>("bold");
        // clang-format off
        QTest::newRow("Label22") << "Label22" << QRect(54, 8, 192, 13) << 11 << true;
        QTest::newRow("Label24") << "Label24" << QRect(54, 30, 105, 16) << 13 << false;
        QTest::newRow("Label25") << "Label25" << QRect(54, 56, 109, 13) << 11 << false;
        QTest::newRow("Label3") << "Label3" << QRect(54, 72, 115, 13) << 11 << false;
        QTest::newRow("Image1") << "Image1" << QRect(9, 23, 35, 66) << 11 << false;
        QTest::newRow("Image2") << "Image2" << QRect(9, 23, 35, 66) << 11 << false;
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(202, 100, 55, 25) << 11 << false;
        // clang-format on
    }

    void contentsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(int, fontHeight);
        QFETCH(bool, bold);
        about();
        QWidget *control = get<QWidget>(qPrintable(name));
        QCOMPARE(control->parentWidget(), panel());
        QCOMPARE(control->font().pixelSize(), fontHeight);
        QCOMPARE(control->font().bold(), bold);
        auto *label = qobject_cast<QLabel *>(control);
        // A label may be wider than its row when the font needs more room, but its top left corner
        // and height stay. If Label24's text took 120 pixels, (54, 30, 105, 16) would become (54,
        // 30, 120, 16). Other controls, and labels without text such as the two frames, keep the
        // row's width.
        const int needed = label ? label->fontMetrics().horizontalAdvance(label->text()) : 0;
        const QString moved = notInItsRow("contentsStandWhereTheyBelong_data", name, control->geometry(),
                                          QRect(place.topLeft(), QSize(qMax(place.width(), needed), place.height())));
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
        // Every text fits its line, and the lines stay on the panel.
        if (label && !label->text().isEmpty()) {
            // The font's line may exceed the label by two pixels: a label 13 high accepts a line
            // of up to 15.
            QVERIFY(label->fontMetrics().height() <= label->height() + 2);
            QVERIFY(label->geometry().right() < panel()->width());
        }
    }

    void textsCreditTheProject()
    {
        about();
        QCOMPARE(text("Label22"), QStringLiteral("Darnow's Quorvish"));
        QVERIFY(!text("Label24").isEmpty());
        QCOMPARE(text("Label25"), QStringLiteral(QUORVISH_HOMEPAGE));
        // The macro is joined to the text before it at compile time, so it has to be a string
        // literal.
        QCOMPARE(text("Label3"), QStringLiteral("Email : " QUORVISH_CONTACT));
        QPushButton *ok = button("BitBtn1");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(!ok->icon().isNull());
        QVERIFY(ok->isDefault());
        QCOMPARE(captionNotClear(ok), QString());
    }

    // The panel's gray is fixed, so its texts must not take a dark scheme's light gray.
    void textsStayReadableUnderADarkScheme()
    {
        // The window that init opened was made under the default scheme. It is closed so that the
        // next one is built with the dark palette already set.
        closeWindow();
        const QPalette before = QApplication::palette();
        QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::WindowText, QColor(0xD0, 0xD0, 0xD0));
        dark.setColor(QPalette::Text, QColor(0xD0, 0xD0, 0xD0));
        QApplication::setPalette(dark);
        openWindow();
        about();
        for (const char *name : {"Label22", "Label24", "Label25", "Label3"}) {
            QLabel *label = get<QLabel>(name);
            const double contrast = contrastRatio(label->palette().color(QPalette::WindowText),
                                                  label->palette().color(QPalette::Window));
            // 4.5:1 is the accessibility guidelines' minimum for text of normal size. On white,
            // #767676 just passes with 4.54 and #777777 just fails with 4.48.
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(name).arg(contrast)));
        }
        // The application's palette outlives the window, so without this the tests that follow
        // would open theirs under the dark scheme.
        QApplication::setPalette(before);
    }

    void framesShowTheFigureOnThePanelGray()
    {
        about();
        const QColor gray = panel()->palette().color(QPalette::Window);
        for (const char *name : {"Image1", "Image2"}) {
            const QImage frame = get<QLabel>(name)->pixmap().toImage();
            // The size is in logical pixels, so the check also holds on a scaled display: at a
            // ratio of 2 the image is 66 by 128 pixels and still counts as 33 by 64.
            QCOMPARE(frame.deviceIndependentSize().toSize(), QSize(33, 64));
            // Two opposite corners, which the figure leaves free, must match the panel's gray, or
            // the frame would stand out as a box.
            QCOMPARE(frame.pixelColor(0, 0), gray);
            QCOMPARE(frame.pixelColor(frame.width() - 1, frame.height() - 1), gray);
        }
        // Were the two pictures the same, the frames would alternate without any visible movement.
        QVERIFY(get<QLabel>("Image1")->pixmap().toImage() != get<QLabel>("Image2")->pixmap().toImage());
    }
};

// Supplies main with a QApplication, which widgets need. The class is declared in a source file,
// so its generated moc code is included after it.
QTEST_MAIN(AboutPanelTest)
#include "AboutPanelTest.moc"
