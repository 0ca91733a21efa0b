// The window offscreen: its controls' places, texts and faces, every way of playing a
// turn, the menus and hint line, the end of a game, and what a screen reader is told.

#include "Announcer.h"
#include "Layout.h"
#include "Pictures.h"
#include "QuorvishConfig.h"
#include "ScoreBox.h"
#include "Startup.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QScopeGuard>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>

// What the window tells assistive technology: each announcement a reader is told, and the
// controls that take the keyboard.
class Listener : public QObject {
public:
    // In the order they were told, so a test can compare the whole list and catch a sentence told
    // twice.
    QStringList announcements;
    // The widgets that received the keyboard, in order. Only those on which this filter was
    // installed are seen.
    QList<QObject *> focused;

    // Passing this as the context ends the connection when the listener, a local variable in its
    // test, goes out of scope.
    explicit Listener(TAnnouncer *announcer)
    {
        connect(announcer, &TAnnouncer::announced, this, [this](const QString &text) { announcements << text; });
    }

    // Returning false lets the event go on to the widget, so listening does not change how the
    // keyboard moves.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            focused << watched;
        return false;
    }
};

class MainWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // The letter of the human's side in turn t (1-based) of the human's history.
    char humanLetter(int turn) const { return state().History[1].at(static_cast<qsizetype>(2 * (turn - 1))); }

    // The window made afresh as under a right-to-left language; the caller turns the
    // application back.
    void openRightToLeft()
    {
        closeWindow();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        openWindow();
    }

    // Compares the captions with the engine's state, so a new game that resets one and not the
    // other fails. As with any helper, a failed check ends this function and not the test that
    // called it.
    void expectFreshGame()
    {
        QCOMPARE(text("Label4"), QStringLiteral("Move : 0"));
        QCOMPARE(text("Score1"), QStringLiteral("0"));
        QCOMPARE(text("Score2"), QStringLiteral("0"));
        QVERIFY(button("pile")->isEnabled());
        QVERIFY(button("face")->isEnabled());
        QCOMPARE(state().MoveCount, 0);
        QVERIFY(state().History[1].empty());
    }

    // A colour scheme of `ground` under texts in `text`, as a desktop's dark scheme sets it.
    static QPalette scheme(QPalette colours, const QColor &ground, const QColor &text)
    {
        // Window and Button get the same ground, as the window itself keeps the two equal. Setting
        // a role without naming a group changes its active, inactive and disabled colours
        // together.
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
            colours.setColor(role, ground);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            colours.setColor(role, text);
        return colours;
    }

    // The window made anew under the application's scheme `colours`; the test puts the old one back.
    void reopenUnder(const QPalette &colours)
    {
        // The order matters: the old window goes first, then the palette changes, then the
        // controls are made under it. cleanup() closes the new window as usual.
        closeWindow();
        QApplication::setPalette(colours);
        openWindow();
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void startsWithAGameBegun()
    {
        expectFreshGame();
        // Tails has the keyboard from the start, so Space can play without a click first.
        QCOMPARE(QApplication::focusWidget(), button("pile"));
        QVERIFY(get<QWidget>("panel_a_propos")->isHidden());
        // The timer belongs to the about panel's figure, so it rests while the panel is hidden.
        QVERIFY(!get<QTimer>("Timer1")->isActive());
        QCOMPARE(get<QTimer>("Timer1")->interval(), 350);
        QVERIFY(action("Humain1")->isChecked());
        QVERIFY(action("VELMOR2")->isChecked());
        QCOMPARE(window->windowTitle(), QStringLiteral("A Quorvish"));
    }

    // A click plays without taking the keyboard; a right click leaves it on the button
    // clicked, after its flicker to the other. The keyboard starts on the other button.
    void clickPlaysOneTurn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("keyboard");
        // clang-format off
        QTest::newRow("left on Tails") << "pile" << Qt::LeftButton << 'P' << "face";
        QTest::newRow("left on Heads") << "face" << Qt::LeftButton << 'F' << "pile";
        QTest::newRow("right on Tails plays Heads") << "pile" << Qt::RightButton << 'F' << "pile";
        QTest::newRow("right on Heads plays Tails") << "face" << Qt::RightButton << 'P' << "face";
        // clang-format on
    }

    void clickPlaysOneTurn()
    {
        QFETCH(QString, name);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(char, letter);
        QFETCH(QString, keyboard);
        QPushButton *clicked = button(qPrintable(name));
        button(name == QLatin1String("pile") ? "face" : "pile")->setFocus();
        QTest::mouseClick(clicked, mouseButton);
        QCOMPARE(state().MoveCount, 1);
        QCOMPARE(text("Label4"), QStringLiteral("Move : 1"));
        QCOMPARE(QList<QString>({text("Score1"), text("Score2")}).count(QStringLiteral("1")), 1);
        QCOMPARE(state().Score[1] + state().Score[2], 1);
        QCOMPARE(humanLetter(1), letter);
        QCOMPARE(QApplication::focusWidget(), button(qPrintable(keyboard)));
    }

    // After a run of Tails Velmor expects Tails: another Tails is its point, Heads the human's.
    // Each must land in its own box, so that swapped boxes show.
    void eachSideScoresInItsOwnBox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("raised");
        QTest::addColumn<QString>("kept");
        // clang-format off
        QTest::newRow("Velmor wins") << "pile" << "Score2" << "Score1";
        QTest::newRow("the human wins") << "face" << "Score1" << "Score2";
        // clang-format on
    }

    void eachSideScoresInItsOwnBox()
    {
        QFETCH(QString, name);
        QFETCH(QString, raised);
        QFETCH(QString, kept);
        // Ten turns of Tails give Velmor a pattern to follow. Its first sides were drawn, so the
        // scores by now vary and the test compares them with their values before the last click.
        clickTails(10);
        const int raisedBefore = text(qPrintable(raised)).toInt();
        const QString keptBefore = text(qPrintable(kept));
        QTest::mouseClick(button(qPrintable(name)), Qt::LeftButton);
        // Confirms the premise: had Velmor not played Tails here, the rows would expect the wrong
        // box to rise.
        QCOMPARE(state().Moves[2], quorvish::CoinSide::Pile);
        QCOMPARE(text(qPrintable(raised)).toInt(), raisedBefore + 1);
        QCOMPARE(text(qPrintable(kept)), keptBefore);
        const int player = raised == QLatin1String("Score1") ? 1 : 2;
        // Ties the box to the engine's player number, Score1 to 1 and Score2 to 2.
        QCOMPARE(text(qPrintable(raised)), QString::number(state().Score[player]));
    }

    void keysPlayTheirSide_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("key");
        // 0 marks a chord that must not play. Such rows carry a blank letter, which is not looked
        // at.
        QTest::addColumn<int>("turns");
        QTest::addColumn<char>("letter");
        // clang-format off
        QTest::newRow("Alt+T") << "pile" << "Alt+T" << 1 << 'P';
        QTest::newRow("Alt+H") << "pile" << "Alt+H" << 1 << 'F';
        QTest::newRow("T") << "face" << "T" << 1 << 'P';
        QTest::newRow("H") << "pile" << "H" << 1 << 'F';
        // Space plays the button that has the keyboard, while T and H play their own side wherever
        // the keyboard is, a score box included.
        QTest::newRow("Space on Tails") << "pile" << "Space" << 1 << 'P';
        QTest::newRow("Space on Heads") << "face" << "Space" << 1 << 'F';
        QTest::newRow("Alt+T in a score box") << "Score1" << "Alt+T" << 1 << 'P';
        QTest::newRow("T in a score box") << "Score1" << "T" << 1 << 'P';
        QTest::newRow("H in a score box") << "Score2" << "H" << 1 << 'F';
        // T and H count without a modifier or with Alt; Shift and Ctrl make them other keys.
        QTest::newRow("Shift+T") << "pile" << "Shift+T" << 0 << ' ';
        QTest::newRow("Ctrl+H") << "pile" << "Ctrl+H" << 0 << ' ';
        // clang-format on
    }

    void keysPlayTheirSide()
    {
        QFETCH(QString, focus);
        QFETCH(QString, key);
        QFETCH(int, turns);
        QFETCH(char, letter);
        get<QWidget>(qPrintable(focus))->setFocus();
        pressKey(key);
        QCOMPARE(state().MoveCount, turns);
        // Without a turn the history is empty, and at() in humanLetter() would throw.
        if (turns > 0)
            QCOMPARE(humanLetter(1), letter);
    }

    // A real X server turns a quick second press into a double click; it is a move too.
    void doublePressPlaysTwice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QString>("history");
        // clang-format off
        QTest::newRow("right on Tails") << "pile" << Qt::RightButton << "FF";
        QTest::newRow("right on Heads") << "face" << Qt::RightButton << "PP";
        QTest::newRow("left on Tails") << "pile" << Qt::LeftButton << "PP";
        // clang-format on
    }

    void doublePressPlaysTwice()
    {
        QFETCH(QString, name);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QString, history);
        QPushButton *pressed = button(qPrintable(name));
        const QPoint spot = pressed->rect().center();
        // The events are built by hand because the sequence matters: in a quick double press Qt
        // delivers a double click in place of the second press. A press lists its button among
        // those held down, a release lists none.
        QMouseEvent press(QEvent::MouseButtonPress, spot, pressed->mapToGlobal(spot), mouseButton, mouseButton, {});
        QMouseEvent release(QEvent::MouseButtonRelease, spot, pressed->mapToGlobal(spot), mouseButton, {}, {});
        QMouseEvent twice(QEvent::MouseButtonDblClick, spot, pressed->mapToGlobal(spot), mouseButton, mouseButton, {});
        // sendEvent() delivers at once, so both moves are in the state when the loop ends. One
        // release object serves both presses.
        for (QMouseEvent *event : {&press, &release, &twice, &release})
            QApplication::sendEvent(pressed, event);
        // A button that listened for presses and releases alone would count one move here.
        QCOMPARE(state().MoveCount, 2);
        QCOMPARE(humanSides(), history);
    }

    void spacePlaysAtOnceAfterANewGame_data()
    {
        // After 100 turns both move buttons are disabled, so F2 has to enable them again and also
        // give one of them the keyboard. After 3 turns they are still enabled and only the
        // keyboard may need moving.
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("after the last turn") << 100 << "pile";
        QTest::newRow("mid-game, from a score box") << 3 << "Score1";
        QTest::newRow("mid-game, on Heads") << 3 << "face";
        // clang-format on
    }

    void spacePlaysAtOnceAfterANewGame()
    {
        QFETCH(int, turns);
        QFETCH(QString, focus);
        clickTails(turns);
        get<QWidget>(qPrintable(focus))->setFocus();
        pressKey(Qt::Key_F2);
        // Either button will do, since Space plays on both. Where the keyboard was already on
        // Heads, the last check below asks that it stay there.
        QVERIFY(QApplication::focusWidget() == button("pile") || QApplication::focusWidget() == button("face"));
        pressKey(Qt::Key_Space);
        QCOMPARE(state().MoveCount, 1);
        if (focus == QLatin1String("face"))
            QCOMPARE(QApplication::focusWidget(), button("face"));
    }

    // A screen reader stays on the move button; its description tells the new standing,
    // and the other button's tells it once that button has the keyboard.
    void moveButtonsDescribeTheStanding()
    {
        // The scores are read from the state, because the split of the three points depends on
        // Velmor's draws. The move number is fixed at 3.
        clickTails(3);
        const QString expected = QStringLiteral("Human %1, Velmor %2, move 3").arg(state().Score[1]).arg(state().Score[2]);
        QCOMPARE(description(button("pile")), expected);
        // The description of Heads is read after Tab has brought the keyboard there, the moment
        // from which it has to be current.
        pressKey(QStringLiteral("Tab"));
        QCOMPARE(QApplication::focusWidget(), button("face"));
        QCOMPARE(description(button("face")), expected);
    }

    void screenReadersHearEachTurnOnce()
    {
        Listener heard(get<TAnnouncer>("announcer"));
        for (const char *name : {"pile", "face"})
            button(name)->installEventFilter(&heard);
        // Each turn is told with the side whose score went up, as the boxes show it, and the
        // score, the scorer's first.
        int humanBefore = 0;
        const auto turn = [&] {
            const bool human = state().Score[1] > humanBefore;
            humanBefore = state().Score[1];
            return QStringLiteral("%1 scores, %2 to %3.")
                .arg(human ? QStringLiteral("Human") : QStringLiteral("Velmor"))
                .arg(state().Score[human ? 1 : 2])
                .arg(state().Score[human ? 2 : 1]);
        };
        QStringList expected;
        clickTails(1);
        expected << turn();
        pressKey(QStringLiteral("H"));
        expected << turn();
        pressKey(QStringLiteral("T"));
        expected << turn();
        QCOMPARE(heard.announcements, expected);
        heard.announcements.clear();
        pressKey(QStringLiteral("F2"));
        QCOMPARE(heard.announcements, QStringList({QStringLiteral("New game. Human 0, Velmor 0, move 0.")}));

        clickTails(99);
        button("pile")->setFocus();
        heard.announcements.clear();
        heard.focused.clear();
        humanBefore = state().Score[1];
        pressKey(QStringLiteral("Space"));
        // The game over tells the last point, then who won, with the totals.
        const int human = state().Score[1];
        const int velmor = state().Score[2];
        const QString winner = human > velmor ? QStringLiteral("Human wins.")
            : human < velmor                  ? QStringLiteral("Velmor wins.")
                                              : QStringLiteral("It's a draw.");
        QCOMPARE(heard.announcements,
                 QStringList({QStringLiteral("%1 Game over. %2 Human %3, Velmor %4. F2 starts a new game.")
                                  .arg(human > humanBefore ? QStringLiteral("Human scores.") : QStringLiteral("Velmor scores."), winner)
                                  .arg(human)
                                  .arg(velmor)}));
        // The keyboard leaves Tails without stopping on Heads, about to be disabled: a reader
        // announced it greyed, with the old standing.
        QVERIFY(!heard.focused.contains(button("face")));
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isEnabled());

        // The about panel is read as a dialog, its credits as its description, once: the
        // e-mail line was read a second time on its own.
        heard.announcements.clear();
        action("Apropos1")->trigger();
        QVERIFY(heard.announcements.isEmpty());
        QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(get<QWidget>("panel_a_propos"));
        QCOMPARE(panel->role(), QAccessible::Dialog);
        QCOMPARE(panel->text(QAccessible::Description),
                 QStringLiteral(QUORVISH_TITLE ". Quorvish team. " QUORVISH_HOMEPAGE ". Email : " QUORVISH_CONTACT "."));
        QStringList readAlone;
        for (int i = 0; i < panel->childCount(); ++i)
            readAlone << panel->child(i)->text(QAccessible::Name);
        QCOMPARE(readAlone, QStringList({QStringLiteral("return to game")}));
    }

    void scoreBoxesTellWhereTheirDigitsAre_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        // The score stands at the box's right under a right-to-left language.
        QTest::newRow("right to left") << true;
    }

    void scoreBoxesTellWhereTheirDigitsAre()
    {
        QFETCH(bool, rightToLeft);
        const auto leftToRightAgain = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        if (rightToLeft)
            openRightToLeft();
        clickTails(30);
        for (const char *name : {"Score1", "Score2"}) {
            auto *box = get<TScoreBox>(name);
            QAccessibleTextInterface *reading = QAccessible::queryAccessibleInterface(box)->textInterface();
            QVERIFY(reading);
            const int count = reading->characterCount();
            QCOMPARE(count, box->text().size());
            QRect digits;
            for (int i = 0; i < count; ++i) {
                const QRect place = reading->characterRect(i);
                QVERIFY(!place.isEmpty());
                QCOMPARE(reading->offsetAtPoint(place.center()), i);
                digits |= QRect(box->mapFromGlobal(place.topLeft()), place.size());
            }
            QVERIFY(reading->characterRect(count).isEmpty());
            // Every dark pixel of the drawn score lies inside the characters' places.
            const QImage drawn = box->grab().toImage();
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 3; x < drawn.width() - 3; ++x) {
                    if (y >= 3 && y < drawn.height() - 3 && qGray(drawn.pixel(x, y)) < 100)
                        QVERIFY2(digits.contains(x, y), qPrintable(QStringLiteral("%1: pixel %2,%3").arg(QLatin1String(name)).arg(x).arg(y)));
                }
            }
        }
    }

    void everyQuickKeyPressPlaysATurn_data()
    {
        QTest::addColumn<QString>("key");
        // clang-format off
        QTest::newRow("Alt+T") << "Alt+T";
        QTest::newRow("Alt+H") << "Alt+H";
        QTest::newRow("T") << "T";
        QTest::newRow("Space") << "Space";
        // clang-format on
    }

    void everyQuickKeyPressPlaysATurn()
    {
        QFETCH(QString, key);
        // The presses follow one another quickly, so a button still busy with the animation of one
        // press would lose the next.
        for (int i = 0; i < 6; ++i)
            pressKey(QKeySequence(key)[0], 15);
        QCOMPARE(state().MoveCount, 6);
        // Nothing plays later either, as a delayed animated click would.
        QTest::qWait(150);
        // The wait outlasts the 100 ms of Qt's animated click, so a press still pending would have
        // raised the count by now.
        QCOMPARE(state().MoveCount, 6);
    }

    void nothingPlaysAfterTheHundredthTurn()
    {
        clickTails(99);
        // After 99 turns the game is still open; the next click is the one that closes it.
        QVERIFY(button("pile")->isEnabled());
        clickTails(1);
        QCOMPARE(text("Label4"), QStringLiteral("Move : 100"));
        QCOMPARE(text("Score1").toInt() + text("Score2").toInt(), 100);
        QVERIFY(!button("pile")->isEnabled());
        QVERIFY(!button("face")->isEnabled());

        // Tries both mouse buttons on both move buttons, then the keys below. A turn that slipped
        // through would show as a move count of 101 or a history longer than 200 letters.
        for (const char *name : {"pile", "face"}) {
            QTest::mouseClick(button(name), Qt::LeftButton);
            QTest::mouseClick(button(name), Qt::RightButton);
        }
        for (const char *key : {"Alt+T", "Alt+H", "T", "H", "Space"})
            pressKey(QLatin1String(key));
        QCOMPARE(state().MoveCount, 100);
        QCOMPARE(state().History[1].size(), size_t(200));
    }

    void newGameStartsAfresh_data()
    {
        QTest::addColumn<int>("turns");
        // clang-format off
        QTest::newRow("mid-game") << 7;
        QTest::newRow("after the last turn") << 100;
        // clang-format on
    }

    void newGameStartsAfresh()
    {
        QFETCH(int, turns);
        clickTails(turns);
        pressKey(QStringLiteral("F2"));
        expectFreshGame();
        // Three more turns make the second reset a real one, this time through the menu action and
        // not the key.
        clickTails(3);
        action("Nouvellepartie1")->trigger();
        expectFreshGame();
    }

    void humanStrategyKeepsTheButtonsAsTheyWere_data()
    {
        QTest::addColumn<int>("turns");
        // Choosing the human strategy sets the move count to 0 but leaves the buttons as they are:
        // usable after 5 turns, still greyed after 100. Only a new game, or the choice of Velmor's
        // strategy, enables them again.
        QTest::addColumn<bool>("enabled");
        // clang-format off
        QTest::newRow("mid-game") << 5 << true;
        QTest::newRow("after the last turn") << 100 << false;
        // clang-format on
    }

    void humanStrategyKeepsTheButtonsAsTheyWere()
    {
        QFETCH(int, turns);
        QFETCH(bool, enabled);
        clickTails(turns);
        action("Humain1")->trigger();
        QCOMPARE(state().MoveCount, 0);
        QCOMPARE(button("pile")->isEnabled(), enabled);
        QCOMPARE(button("face")->isEnabled(), enabled);
        QVERIFY(action("Humain1")->isChecked());
        // The caption becomes "Humain :" where the window started with "Human :". It is the longer
        // of the two, which the test of the captions' widths relies on.
        QCOMPARE(text("Label1"), QStringLiteral("Humain :"));
        QVERIFY(get<QWidget>("Panel_choix_humain")->isVisible());
    }

    void velmorStrategyStartsANewGame()
    {
        // Plays to the end, so that the buttons are disabled and the fresh game has to enable
        // them. This is the difference from the human strategy, which leaves them greyed.
        clickTails(100);
        action("VELMOR2")->trigger();
        expectFreshGame();
        QVERIFY(action("VELMOR2")->isChecked());
        QCOMPARE(text("Label2"), QStringLiteral("Velmor :"));
    }

    void strategyMenusAreOutOfReach()
    {
        // The two menus exist, and other tests trigger their actions directly, but they do not
        // show on the bar.
        for (const char *name : {"Joueur11", "Joueur21"})
            QVERIFY(!get<QMenu>(name)->menuAction()->isVisible());
        // Alt+1 and Alt+L are the mnemonics marked in "Joueur&1" and "V.E.&L.M.O.R."; a hidden
        // menu must not open on them.
        for (const char *key : {"Alt+1", "Alt+2", "Alt+L"}) {
            pressKey(QLatin1String(key));
            QVERIFY(!QApplication::activePopupWidget());
        }
        QVERIFY(action("Humain1")->isChecked());
        QVERIFY(action("VELMOR2")->isChecked());
        QCOMPARE(state().MoveCount, 0);
    }

    void quitClosesTheWindow_data()
    {
        QTest::addColumn<QString>("how");
        // clang-format off
        QTest::newRow("Game, Quit") << "menu";
        QTest::newRow("Ctrl+Q") << "Ctrl+Q";
        // The panel holds back the keys that play, but the key to quit must still get through.
        QTest::newRow("Ctrl+Q behind the about panel") << "about, Ctrl+Q";
        // clang-format on
    }

    void quitClosesTheWindow()
    {
        QFETCH(QString, how);
        if (how == QLatin1String("menu")) {
            action("Quitter1")->trigger();
        } else {
            if (how.startsWith(QLatin1String("about")))
                action("Apropos1")->trigger();
            // The key goes through the focused widget, while the menu row calls the action itself;
            // both have to end in the same closing.
            pressKey(QStringLiteral("Ctrl+Q"));
        }
        QVERIFY(!window->isVisible());
        // The key is the desktop's, not the menu's: Quit shows no shortcut beside it.
        QVERIFY(action("Quitter1")->shortcut().isEmpty());
    }

    // A click on a read-only score box used to take the keyboard from the move buttons,
    // and T, H and Space then played nothing.
    void clickOnAScoreBoxKeepsTheKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<char>("letter");
        // clang-format off
        QTest::newRow("Score1, T") << "Score1" << "T" << 'P';
        QTest::newRow("Score2, H") << "Score2" << "H" << 'F';
        QTest::newRow("Score1, Space") << "Score1" << "Space" << 'P';
        // clang-format on
    }

    void clickOnAScoreBoxKeepsTheKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(char, letter);
        QTest::mouseClick(get<QWidget>(qPrintable(box)), Qt::LeftButton);
        // The boxes have no focus policy for clicks, so the keyboard stays on pile, where it was
        // at the start.
        QCOMPARE(QApplication::focusWidget(), button("pile"));
        pressKey(key);
        QCOMPARE(state().MoveCount, 1);
        QCOMPARE(humanLetter(1), letter);
    }

    void windowIsPlacedOnScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        // False stands for an area with no room to place anything in; expected is then not looked
        // at.
        QTest::addColumn<bool>("moved");
        // clang-format off
        QTest::newRow("centred on one screen") << QRect(0, 0, 1024, 768) << QSize(274, 185) << QPoint(375, 291) << true;
        QTest::newRow("centred on a second screen") << QRect(1920, 0, 1280, 1024) << QSize(274, 185)
                                                    << QPoint(2423, 419) << true;
        // The area starts below the desktop's panel, and its offset is added: 27 + (741 - 185) / 2
        // = 305.
        QTest::newRow("under a top panel") << QRect(0, 27, 1024, 741) << QSize(274, 185) << QPoint(375, 305) << true;
        // With 640 - 822 negative, centring would put the title bar off the screen. The window
        // then starts at the area's own corner, which on a second screen is that screen's and not
        // 0, 0.
        QTest::newRow("wider than the screen") << QRect(0, 0, 640, 480) << QSize(822, 555) << QPoint(0, 0) << true;
        QTest::newRow("larger, on a second screen") << QRect(640, 100, 640, 480) << QSize(822, 555)
                                                    << QPoint(640, 100) << true;
        // The two directions are settled apart: the width is centred at 375 while the height, too
        // large, starts at the top.
        QTest::newRow("taller only") << QRect(0, 0, 1024, 300) << QSize(274, 555) << QPoint(375, 0) << true;
        QTest::newRow("no free area") << QRect() << QSize(274, 185) << QPoint() << false;
        QTest::newRow("a free area of 0 x 0") << QRect(0, 0, 0, 0) << QSize(274, 185) << QPoint() << false;
        // clang-format on
    }

    void windowIsPlacedOnScreen()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QFETCH(bool, moved);
        // An empty optional means that the window is left where the desktop puts it.
        const std::optional<QPoint> place = centredPlace(area, size);
        QCOMPARE(place.has_value(), moved);
        if (moved)
            QCOMPARE(*place, expected);
    }

    void hintLineShowsTheHintUnderTheMouse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("Tails") << "pile" << "play Tails";
        QTest::newRow("Heads") << "face" << "play Heads";
        QTest::newRow("human score") << "Score1" << "human player";
        QTest::newRow("Velmor's score") << "Score2" << "Velmorian player";
        // The lines, frames and counter carry no hint, and over them the hint line must go blank
        // and not keep the last text.
        QTest::newRow("top line") << "Bevel1" << "";
        QTest::newRow("human row") << "Bevel3" << "";
        QTest::newRow("Velmor row") << "Bevel4" << "";
        QTest::newRow("counter") << "Label4" << "";
        // clang-format on
    }

    void hintLineShowsTheHintUnderTheMouse()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        // From a control with another hint, so that a blank line is a change too.
        const char *start = name == QLatin1String("Score1") ? "pile" : "Score1";
        hover(get<QWidget>(start));
        // Waits until the first hint has really appeared; otherwise a blank line below could be
        // one that had not been filled yet.
        QTRY_VERIFY(!hintLine().isEmpty());
        QWidget *target = get<QWidget>(qPrintable(name));
        // Bevel3 lies under the score box and label it frames; aim at its bare edge.
        const QPoint spot = name.startsWith(QLatin1String("Bevel")) ? QPoint(3, 2) : target->rect().center();
        // For Bevel3, at 6, 17, the spot 3, 2 is 9, 19 in the window's area, above and to the left
        // of Label1 at 11, 24.
        hover(target, spot);
        QTRY_COMPARE(hintLine(), hint);
    }

    void hintLineShowsTheHighlightedMenuItem()
    {
        QMenuBar *bar = get<QMenuBar>("MainMenu1");
        auto *game = get<QMenu>("Jeu1");
        // The title's place is asked from the bar, since its width depends on the font.
        hover(bar, bar->actionGeometry(game->menuAction()).center());
        QTRY_COMPARE(hintLine(), QStringLiteral("Options"));
        hover(bar, bar->actionGeometry(action("Apropos1")).center());
        QTRY_COMPARE(hintLine(), QStringLiteral("About"));

        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game->menuAction()).center());
        // The popup opens through the event loop, and its items can be aimed at only once it
        // shows.
        QTRY_VERIFY(game->isVisible());
        hover(game, game->actionGeometry(action("Nouvellepartie1")).center());
        QTRY_COMPARE(hintLine(), QStringLiteral("New game"));
        hover(game, game->actionGeometry(action("Quitter1")).center());
        QTRY_COMPARE(hintLine(), QStringLiteral("Close the game"));
        // The first Escape closes the menu, the second takes the highlight off the bar; then the
        // hint line has nothing left to show.
        QTest::keyClick(game, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        QTRY_VERIFY(!game->isVisible());
        QTRY_COMPARE(hintLine(), QString());
    }

    // Every face a desktop may stand in for the window's: the titles stay on the bar, none
    // goes into its "»" menu, and a click opens the Game menu.
    void menuTitlesStayOnTheBarInEveryFace_data()
    {
        QTest::addColumn<QString>("family");
        for (const QString &family : QFontDatabase::families()) {
            // One row per installed family, so the number of rows depends on the machine.
            // Fixed-pitch faces are left out, as are families without Latin letters, which could
            // not draw the titles.
            if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin) && !QFontDatabase::isFixedPitch(family))
                QTest::newRow(qPrintable(family)) << family;
        }
    }

    void menuTitlesStayOnTheBarInEveryFace()
    {
        QFETCH(QString, family);
        QFont face(family);
        face.setPixelSize(11);
        // Changing the font of the open window makes the bar lay out its titles again. The size
        // stays 11 pixels, so only the face differs between rows.
        window->setFont(face);
        QMenuBar *bar = get<QMenuBar>("MainMenu1");
        QCOMPARE(bar->height(), 19);
        QVERIFY2(titlesOffTheBar().isEmpty(), qPrintable(titlesOffTheBar().join(QLatin1String(", "))));
        // The menu bar keeps its "»" button as a direct child and shows it when titles do not fit,
        // so no direct child may be visible.
        for (const QWidget *child : bar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!child->isVisible(), "the bar shows its extension button");
        auto *game = get<QMenu>("Jeu1");
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game->menuAction()).center());
        QTRY_VERIFY(game->isVisible());
        // An open popup would take the mouse and keys, so it is closed before the test ends.
        QTest::keyClick(game, Qt::Key_Escape);
    }

    // Opening a menu from the keyboard makes the control under the pointer clear the hint
    // line after the highlighted item has filled it.
    void hintLineShowsTheItemOpenedFromTheKeyboard()
    {
        hover(button("pile"));
        QTRY_COMPARE(hintLine(), QStringLiteral("play Tails"));
        pressKey(QStringLiteral("Alt+G"));
        auto *game = get<QMenu>("Jeu1");
        QTRY_VERIFY(game->isVisible());
        // Opened by key, the menu highlights its first item at once, so its hint is already due
        // while the pointer is still over Tails.
        QCOMPARE(game->activeAction(), action("Nouvellepartie1"));
        // The popup takes the pointer, and on a real display the button sees it leave.
        QEvent leave(QEvent::Leave);
        // The event is sent by hand, after the item was highlighted: that is the order in which a
        // late clearing would wipe the new hint.
        QApplication::sendEvent(button("pile"), &leave);
        QTRY_COMPARE(hintLine(), QStringLiteral("New game"));
        QTest::keyClick(game, Qt::Key_Escape);
    }

    // Run again under a font setup without the faces the window names, whose stand-in is
    // wider: the colons of "Human :" and "Velmor :" were cut there.
    void everyCaptionFitsItsLabel()
    {
        if (qEnvironmentVariableIsSet("QUORVISH_EXPECT_FALLBACK_FONT"))
            QVERIFY2(!QStringList({"Liberation Sans", "DejaVu Sans"}).contains(QFontInfo(get<QLabel>("Label1")->font()).family()),
                     "the font setup still offers a face the window names");
        clickTails(100);
        const auto check = [this](const char *name) {
            // What shows of the text, its ink, stays clear of the move buttons' panel.
            const QString fault = labelNotClear(get<QLabel>(name), get<QWidget>("Panel_choix_humain"));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        };
        for (const char *name : {"Label1", "Label2", "Label4"})
            check(name);
        action("Humain1")->trigger();
        action("VELMOR2")->trigger();
        QCOMPARE(text("Label1"), QStringLiteral("Humain :"));
        for (const char *name : {"Label1", "Label2"})
            check(name);
        // The captions' own rows: the score boxes stand to their right.
        QVERIFY(get<QWidget>("Label1")->geometry().right() < get<QWidget>("Score1")->x());
        QVERIFY(get<QWidget>("Label2")->geometry().right() < get<QWidget>("Score2")->x());
    }

    // The top line is a dark pixel row over a light one, both inside its five-pixel box.
    void topLineShowsBothShades()
    {
        QWidget *line = get<QWidget>("Bevel1");
        const QImage image = line->grab().toImage();
        const QPalette &colours = line->palette();
        // Looks at the middle column, away from the ends of the line.
        const int x = image.width() / 2;
        // The colours come from the line's own palette, so the test holds under any scheme. Row 0
        // is the dark one, row 1 the light one.
        QCOMPARE(image.pixelColor(x, 0).rgb(), colours.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixelColor(x, 1).rgb(), colours.color(QPalette::Light).rgb());
    }

    void tabMovesBetweenTheMoveButtons()
    {
        QCOMPARE(QApplication::focusWidget(), button("pile"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button("face"));
        // There are just two stops, so a second Tab wraps round to Tails, and Backtab from there
        // wraps the other way to Heads.
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button("pile"));
        pressKey(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), button("face"));
    }

    void controlsStandWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("name");
        // Places are in the coordinates of the central area, which begins 19 pixels below the
        // window's top, under the menu bar.
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("hint");
        // clang-format off
        QTest::newRow("Bevel1") << "Bevel1" << QRect(0, 4, 274, 5) << "" << 11 << false << "";
        QTest::newRow("Bevel3") << "Bevel3" << QRect(6, 17, 179, 39) << "" << 11 << false << "";
        QTest::newRow("Bevel4") << "Bevel4" << QRect(6, 60, 179, 39) << "" << 11 << false << "";
        QTest::newRow("Label1") << "Label1" << QRect(11, 24, 72, 24) << "Human :" << 19 << false << "";
        QTest::newRow("Label2") << "Label2" << QRect(11, 67, 74, 24) << "Velmor :" << 19 << false << "";
        QTest::newRow("Score1") << "Score1" << QRect(102, 20, 77, 32) << "0" << 21 << true << "human player";
        QTest::newRow("Score2") << "Score2" << QRect(101, 63, 77, 32) << "0" << 21 << true << "Velmorian player";
        QTest::newRow("Label4") << "Label4" << QRect(106, 109, 46, 20) << "Move : 0" << 16 << false << "";
        QTest::newRow("Image3") << "Image3" << QRect(-3, 92, 41, 41) << "" << 11 << false << "";
        QTest::newRow("Panel_choix_humain") << "Panel_choix_humain" << QRect(194, 14, 73, 124) << "" << 11 << false << "";
        QTest::newRow("pile") << "pile" << QRect(200, 20, 61, 55) << "&Tails" << 11 << false << "play Tails";
        QTest::newRow("face") << "face" << QRect(200, 78, 61, 55) << "&Heads" << 11 << false << "play Heads";
        QTest::newRow("panel_a_propos") << "panel_a_propos" << QRect(0, 6, 272, 135) << "" << 11 << false << "";
        // clang-format on
    }

    // Under a right-to-left language the window is the mirror image of itself, as Qt
    // mirrors every program: each control keeps its size, a caption grows towards its end,
    // the menu bar starts at the right and the hint line stands at the right.
    void rightToLeftMirrorsEachControl_data() { controlsStandWhereTheyBelong_data(); }

    void rightToLeftMirrorsEachControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        const auto leftToRightAgain = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        openRightToLeft();

        QWidget *control = get<QWidget>(qPrintable(name));
        QWidget *area = window->centralWidget();
        const auto *label = qobject_cast<QLabel *>(control);
        const int width = qMax(place.width(), label ? label->fontMetrics().horizontalAdvance(label->text()) : 0);
        const QRect mirrored(area->width() - place.x() - width, place.y(), width, place.height());
        // The row is the left-to-right test's, mirrored here.
        const QString moved = notInItsRow("controlsStandWhereTheyBelong_data (mirrored)", name,
                                          QRect(control->mapTo(area, QPoint(0, 0)), control->size()), mirrored);
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
    }

    void rightToLeftMirrorsTheBarsPanelAndScores()
    {
        const auto leftToRightAgain = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
        openRightToLeft();

        auto *bar = get<QMenuBar>("MainMenu1");
        QVERIFY(bar->actionGeometry(bar->actions().first()).left() > bar->actionGeometry(bar->actions().last()).left());
        auto *hint = get<QLabel>("hintPanel");
        QVERIFY(hint->geometry().right() > get<QWidget>("StatusBar1")->width() - 10);
        QVERIFY(QStyle::visualAlignment(hint->layoutDirection(), hint->alignment()) & Qt::AlignRight);

        // The about panel's contents too, within the panel.
        action("Apropos1")->trigger();
        auto *panel = get<QWidget>("panel_a_propos");
        for (const auto &[content, where] : {std::pair{"BitBtn1", layout::kBitBtn1}, {"Image1", layout::kImage1}, {"Label22", layout::kLabel22}}) {
            const QRect shown = get<QWidget>(content)->geometry();
            QCOMPARE(shown, QRect(panel->width() - where.x() - shown.width(), where.y(), shown.width(), where.height()));
        }
        QTest::keyClick(get<QWidget>("BitBtn1"), Qt::Key_Escape);
        QVERIFY(panel->isHidden());

        // A score stands at its box's start, beside its caption.
        auto *score = get<QLineEdit>("Score1");
        const QImage drawn = score->grab().toImage();
        int inkLeft = drawn.width(), inkRight = -1;
        const QRgb ground = drawn.pixel(drawn.width() / 2, drawn.height() / 2 - 8);
        for (int y = 4; y < drawn.height() - 4; ++y) {
            for (int x = 4; x < drawn.width() - 4; ++x) {
                if (qGray(drawn.pixel(x, y)) + 64 < qGray(ground)) {
                    inkLeft = qMin(inkLeft, x);
                    inkRight = qMax(inkRight, x);
                }
            }
        }
        QVERIFY2(inkLeft > drawn.width() / 2, qPrintable(QStringLiteral("the score's ink from %1 to %2 of %3").arg(inkLeft).arg(inkRight).arg(drawn.width())));

        // The keys and the right button play as before.
        pressKey(QStringLiteral("T"));
        QTest::mouseClick(button("face"), Qt::RightButton);
        QTest::mouseClick(button("face"), Qt::LeftButton);
        QCOMPARE(humanSides(), QStringLiteral("PPF"));
    }

    void controlsStandWhereTheyBelong()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(int, fontHeight);
        QFETCH(bool, bold);
        QFETCH(QString, hint);
        QWidget *control = get<QWidget>(qPrintable(name));
        QWidget *area = window->centralWidget();
        // A label grows to the right when its caption needs the room, and only then.
        const auto *label = qobject_cast<QLabel *>(control);
        const int needed = label ? label->fontMetrics().horizontalAdvance(label->text()) : 0;
        const QString moved = notInItsRow("controlsStandWhereTheyBelong_data", name,
                                          QRect(control->mapTo(area, QPoint(0, 0)), control->size()),
                                          QRect(place.topLeft(), QSize(qMax(place.width(), needed), place.height())));
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
        QCOMPARE(control->font().pixelSize(), fontHeight);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->statusTip(), hint);
        QVERIFY(control->toolTip().isEmpty());

        QString shown = caption;
        if (label)
            QCOMPARE(label->text(), caption);
        else if (auto *edit = qobject_cast<QLineEdit *>(control))
            QCOMPARE(edit->text(), caption);
        else if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->accessibleName(), hint);
            QVERIFY(!button->icon().isNull());
            shown = caption.remove(QLatin1Char('&'));
            // The caption shares the button with its 16-pixel coin.
            QCOMPARE(captionNotClear(button), QString());
        }
        if (!shown.isEmpty())
            QVERIFY2(control->fontMetrics().horizontalAdvance(shown) <= control->width(), qPrintable(shown));
        // The letters show whole where the control centres its line, in a face with a line
        // taller than the control too.
        if (!shown.isEmpty()) {
            const QFontMetrics metrics = control->fontMetrics();
            const int baseline = (control->height() - metrics.height()) / 2 + metrics.ascent();
            const QRect ink = metrics.tightBoundingRect(shown).translated(0, baseline);
            QVERIFY2(ink.top() >= 0 && ink.bottom() < control->height(),
                     qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.top()).arg(ink.bottom())));
        }
    }

    void scoreBoxesAreReadOnlyAndSkippedByTab()
    {
        for (const char *name : {"Score1", "Score2"}) {
            auto *box = get<QLineEdit>(name);
            QVERIFY(box->isReadOnly());
            // Without a focus policy neither Tab nor a click leads here, so the move buttons keep
            // the keyboard.
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
            QCOMPARE(box->accessibleName(), box->statusTip());
        }
    }

    void counterStaysReadableAtOneHundred()
    {
        auto *counter = get<QLabel>("Label4");
        // The place is taken while the text is still "Move : 0", to show below that a longer text
        // moves only the right edge.
        const QPoint place = counter->pos();
        clickTails(100);
        QCOMPARE(counter->text(), QStringLiteral("Move : 100"));
        QVERIFY(counter->fontMetrics().horizontalAdvance(counter->text()) <= counter->width());
        // It grows to the right only, and stays clear of the move buttons.
        QCOMPARE(counter->pos(), place);
        // The counter has no frame to stop it, so its right edge is checked against the panel of
        // the move buttons.
        QVERIFY(counter->geometry().right() < get<QWidget>("Panel_choix_humain")->x());
    }

    void defaultFontIsASmallSansSerif()
    {
        const QFontInfo info(window->font());
        QCOMPARE(info.pixelSize(), 11);
        // Without the faces it names, the window takes the one fontconfig stands in for them.
        QCOMPARE(QStringList({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}).contains(info.family()),
                 !qEnvironmentVariableIsSet("QUORVISH_EXPECT_FALLBACK_FONT"));
        // Menus are windows of their own, so their font is checked apart from the main window's.
        for (const char *menu : {"Jeu1", "Joueur11", "Joueur21"})
            QCOMPARE(QFontInfo(get<QMenu>(menu)->font()).pixelSize(), 11);
    }

    // The window names its family alone, so fallback fonts are only looked for when a
    // character is missing from it: one that is must still be drawn, from another font.
    void aLetterTheFontLacksComesFromAnother()
    {
        const QFont font = window->font();
        const char32_t king = U'\u2654';
        // With the character in the window's own face there is nothing to fall back from, and the
        // test would prove nothing.
        if (QRawFont::fromFont(font).supportsCharacter(king))
            QSKIP("the window's own face has the chess king");
        const QStringList families = QFontDatabase::families();
        // Without any face that has it, no fallback could succeed; the machine is then unsuited
        // and the test is skipped.
        if (std::none_of(families.cbegin(), families.cend(), [king](const QString &family) {
                return QRawFont::fromFont(QFont(family)).supportsCharacter(king);
            }))
            QSKIP("no installed face has the chess king");
        // Lays out the one character as the window's text would be, to see which font really
        // supplies the glyph.
        QTextLayout layout(QString::fromUcs4(&king, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // One character gives one run, whose font is the one that was chosen for it.
        QCOMPARE(runs.size(), 1);
        QVERIFY2(runs.first().rawFont().familyName() != QFontInfo(font).family(), qPrintable(runs.first().rawFont().familyName()));
        // Index 0 is a font's sign for a character it lacks. value(0) also gives 0 for an empty
        // list, so that case fails too.
        QVERIFY(runs.first().glyphIndexes().value(0) != 0);
    }

    void windowIsAFixedSmallFrame()
    {
        QCOMPARE(window->size(), layout::kWindow);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->centralWidget()->geometry(), layout::inWindow(QRect(QPoint(0, 0), layout::kGameArea)));
        QCOMPARE(window->menuBar()->height(), layout::kMenuBarHeight);
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(window->palette().color(QPalette::Window), window->palette().color(QPalette::Button));

        auto *hints = get<QStatusBar>("StatusBar1");
        QCOMPARE(hints->height(), 19);
        QCOMPARE(hints->geometry().bottom(), window->height() - 1);
        QVERIFY(!hints->isEnabled());
        QVERIFY(!hints->isSizeGripEnabled());
        QCOMPARE(hints->findChild<QLabel *>()->width(), 150);
        QCOMPARE(hints->palette().color(QPalette::Disabled, QPalette::WindowText),
                 hints->palette().color(QPalette::Active, QPalette::WindowText));
    }

    void picturesStaySharpAtDoubleScale()
    {
        const QImage drawing = drawLineDrawing(2.0).toImage();
        QCOMPARE(drawing.size(), QSize(120, 120));
        QCOMPARE(drawing.deviceIndependentSize(), QSizeF(60, 60));
        QCOMPARE(drawing.pixelColor(0, 0).alpha(), 0);

        const QImage coin = drawCoinGlyph().pixmap(QSize(16, 16), 2.0).toImage();
        QCOMPARE(coin.size(), QSize(32, 32));
        QCOMPARE(coin.pixelColor(0, 0).alpha(), 0);
        const QColor middle = coin.pixelColor(16, 16);
        QVERIFY(middle.red() > 200 && middle.green() > 150 && middle.blue() < 120);

        // The same part of the drawing shows in a window mirrored for a right-to-left language.
        QCOMPARE(get<QLabel>("Image3")->alignment(), Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
        QVERIFY(!get<QLabel>("Image3")->hasScaledContents());
    }

    void coinOfNoSizeIsDrawnSilently()
    {
        // From here on any warning fails the test. Painting on a pixmap of no size would make Qt
        // print one, even though nothing visible goes wrong.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(drawCoinGlyph().pixmap(QSize(0, 0)).isNull());
        // One side of 0 is enough to leave nothing to draw, at double scale as well.
        QVERIFY(drawCoinGlyph().pixmap(QSize(0, 16), 2.0).isNull());
        // The canvas is valid here, so only the empty target can cause a warning. It is declared
        // before its painter, so the painter ends first.
        QPixmap canvas(4, 4);
        QPainter painter(&canvas);
        drawCoinGlyph().paint(&painter, QRect(0, 0, 0, 0));
    }

    // Under the default scheme the drawing is black on the window's gray, pixel for pixel
    // as it has always been.
    void lineDrawingIsAsItWasUnderTheDefaultScheme()
    {
        // Both pictures are brought to one format, so a difference can only lie in the pixels.
        const QImage shown = get<QLabel>("Image3")->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage kept = QImage(QFINDTESTDATA("data/line-drawing.png")).convertToFormat(QImage::Format_RGB32);
        // An unfound or unreadable file gives a null image; this reports it plainly, before a
        // confusing mismatch does.
        QVERIFY(!kept.isNull());
        QCOMPARE(shown, kept);
    }

    // The ink is chosen by the contrast the accessibility guidelines define; these are
    // their published figures.
    void contrastRatioIsTheGuidelines_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        // The ratio runs from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 +
        // 0.05), and does not depend on the order of the two.
        QTest::addColumn<double>("ratio");
        // clang-format off
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("one colour") << QColor(0x35, 0x3B, 0x48) << QColor(0x35, 0x3B, 0x48) << 1.0;
        // These two neighbouring grays lie on either side of 4.5, the limit the tests of
        // readability use, so a small error in the formula would show.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        // clang-format on
    }

    void contrastRatioIsTheGuidelines()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The figures are given to two decimals, so half of the last place is allowed.
        QVERIFY2(std::abs(contrastRatio(a, b) - ratio) < 0.005, qPrintable(QString::number(contrastRatio(a, b))));
    }

    void lineDrawingReadsUnderADarkScheme_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QColor>("text");
        // clang-format off
        QTest::newRow("near black, light text") << QColor(0x2A, 0x2A, 0x2A) << QColor(0xE0, 0xE0, 0xE0);
        QTest::newRow("dark blue-gray") << QColor(0x35, 0x3B, 0x48) << QColor(0xFF, 0xFF, 0xFF);
        // The text colour itself reaches only about 2.7 to 1 on this ground, so the drawing cannot
        // simply borrow it and pass.
        QTest::newRow("dark, dim text") << QColor(0x30, 0x30, 0x30) << QColor(0x70, 0x70, 0x70);
        // On this gray black gives about 3.3 to 1 and white about 6.3, so the ground is already
        // dark enough to need light ink.
        QTest::newRow("mid gray") << QColor(0x60, 0x60, 0x60) << QColor(0xFF, 0xFF, 0xFF);
        // clang-format on
    }

    void lineDrawingReadsUnderADarkScheme()
    {
        QFETCH(QColor, ground);
        QFETCH(QColor, text);
        const QPalette before = QApplication::palette();
        reopenUnder(scheme(before, ground, text));
        const QImage shown = get<QLabel>("Image3")->grab().toImage();
        // The old palette returns as soon as the picture is taken and before the check, so a
        // failure cannot leave later tests under the dark scheme.
        QApplication::setPalette(before);

        // The darkest stroke pixel of a black drawing, or the lightest of a light one.
        double best = 1.0;
        // The softened edges of a stroke have less contrast than its middle, so the strongest
        // pixel stands for the ink. It starts at 1, the ratio of a colour with itself.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x)
                best = std::max(best, contrastRatio(shown.pixelColor(x, y), ground));
        }
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }

    void menusReadGameThenAbout()
    {
        QStringList visible;
        // The bar also holds the two strategy menus, which are hidden; only what a player can see
        // is collected.
        for (QAction *item : get<QMenuBar>("MainMenu1")->actions()) {
            if (item->isVisible())
                visible << item->text();
        }
        QCOMPARE(visible, QStringList({"&Game", "&About"}));
        QStringList items;
        for (QAction *item : get<QMenu>("Jeu1")->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        // A dash stands for a separator, so the list fixes the order and the grouping at once.
        QCOMPARE(items, QStringList({"&New game", "-", "&Quit"}));
        QCOMPARE(action("Nouvellepartie1")->shortcut(), QKeySequence(Qt::Key_F2));
        // The hidden menus keep their texts and hints, though no player reaches them.
        QCOMPARE(get<QMenu>("Joueur11")->title(), QStringLiteral("Joueur&1"));
        QCOMPARE(action("VELMOR2")->text(), QStringLiteral("V.E.&L.M.O.R."));
        QCOMPARE(action("VELMOR2")->statusTip(), QStringLiteral("joueur utilisant l'algorithme de Darnow"));
        QCOMPARE(get<QMenu>("Joueur11")->menuAction()->statusTip(), QStringLiteral("stratégie du joueur N°1"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
