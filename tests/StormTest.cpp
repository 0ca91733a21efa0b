// The storm: random actions on the window, checked after each one.

#include "WindowFixture.h"

#include <QMenuBar>
#include <QTimer>

#include <random>

// Thousands of random actions on the real window, a person gone wild: after each one
// the game, what the window shows and what it lets the player do must still agree.
class StormTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // clang-format off
    enum Action {
        LeftClickTails, LeftClickHeads, RightClickTails, RightClickHeads,
        AltT, AltH, BareT, BareH, Space, F2, About, AboutByKey, ClickOk, Tick, ActionCount
    };
    // clang-format on

    // A click where the control is on screen, as a pointer would land: over the about
    // panel it hits the panel, over a hidden OK it hits what lies under it.
    void clickAt(QWidget *control, Qt::MouseButton which)
    {
        const QPoint spot = control->mapTo(window.get(), control->rect().center());
        QTest::mouseClick(window->windowHandle(), which, {}, spot);
    }

    void perform(Action what)
    {
        switch (what) {
        case LeftClickTails: clickAt(button("pile"), Qt::LeftButton); break;
        case LeftClickHeads: clickAt(button("face"), Qt::LeftButton); break;
        case RightClickTails: clickAt(button("pile"), Qt::RightButton); break;
        case RightClickHeads: clickAt(button("face"), Qt::RightButton); break;
        case AltT: pressKey(Qt::AltModifier | Qt::Key_T); break;
        case AltH: pressKey(Qt::AltModifier | Qt::Key_H); break;
        case BareT: pressKey(Qt::Key_T); break;
        case BareH: pressKey(Qt::Key_H); break;
        case Space: pressKey(Qt::Key_Space); break;
        case F2: pressKey(Qt::Key_F2); break;
        case About: action("Apropos1")->trigger(); break;
        case AboutByKey: pressKey(Qt::AltModifier | Qt::Key_A); break;
        case ClickOk: clickAt(button("BitBtn1"), Qt::LeftButton); break;
        case Tick:
            if (get<QTimer>("Timer1")->isActive())
                window->Timer1Timer();
            break;
        case ActionCount: break;
        }
    }

    // Every check says which action, after how many, broke it.
    void checkInvariants(int step, Action last)
    {
        const QByteArray where = "after action " + QByteArray::number(step) + " (" + QByteArray::number(last) + ")";
        const quorvish::GameState &s = state();
        QVERIFY2(s.MoveCount >= 0 && s.MoveCount <= 100, where);
        QVERIFY2(s.Score[1] + s.Score[2] == s.MoveCount, where);
        for (int k : {1, 2}) {
            const std::string &h = s.History[k];
            QVERIFY2(h.size() == static_cast<std::size_t>(2 * s.MoveCount), where);
            for (std::size_t i = 0; i < h.size(); i += 2) {
                QVERIFY2(h[i] == 'P' || h[i] == 'F', where);
                QVERIFY2(h[i + 1] == 'p' || h[i + 1] == 'f', where);
            }
        }
        // The two histories tell the same turns, each from its own side.
        for (std::size_t i = 0; i < s.History[1].size(); i += 2) {
            QVERIFY2(s.History[1][i] - 'A' == s.History[2][i + 1] - 'a', where);
            QVERIFY2(s.History[2][i] - 'A' == s.History[1][i + 1] - 'a', where);
        }
        QVERIFY2(text("Label4").endsWith(QLatin1Char(' ') + QString::number(s.MoveCount)), where);
        QVERIFY2(text("Score1") == QString::number(s.Score[1]), where);
        QVERIFY2(text("Score2") == QString::number(s.Score[2]), where);
        const bool playing = s.MoveCount < 100;
        QVERIFY2(button("pile")->isEnabled() == playing, where);
        QVERIFY2(button("face")->isEnabled() == playing, where);
        QVERIFY2(get<QWidget>("panel_a_propos")->isVisible() == get<QTimer>("Timer1")->isActive(), where);
    }

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void survivesAStormOfInput()
    {
        std::mt19937 random(20261216);
        // Turns come far more often than the rest, so that games run to their end.
        std::discrete_distribution<int> pick({6, 6, 4, 4, 3, 3, 3, 3, 3, 0.3, 0.6, 0.3, 0.8, 1.5});
        int gamesFinished = 0;
        int aboutShown = 0;
        for (int step = 1; step <= 20000; ++step) {
            const auto what = static_cast<Action>(pick(random));
            const int before = state().MoveCount;
            perform(what);
            checkInvariants(step, what);
            if (QTest::currentTestFailed())
                return;
            gamesFinished += before == 99 && state().MoveCount == 100;
            aboutShown += get<QWidget>("panel_a_propos")->isVisible();
        }
        qInfo("%d games played to the end; the about panel shown after %d actions", gamesFinished, aboutShown);
        // The storm reached the states worth checking.
        QVERIFY(gamesFinished > 0);
        QVERIFY(aboutShown > 0);
    }
};

QTEST_MAIN(StormTest)
#include "StormTest.moc"
