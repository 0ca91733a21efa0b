// The game on a real X server: keys by their codes under several layouts, held keys with
// every core busy, and bursts of clicks, each counted once.

#include "PhysicalKeyboard.h"
#include "Startup.h"
#include "WindowFixture.h"

#include <QAbstractNativeEventFilter>
#include <QProcess>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

// Sees the window's one property notice that `atom` names.
class MarkFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && static_cast<const xcb_property_notify_event_t *>(message)->atom == atom)
            seen = true;
        return false;
    }

    unsigned long atom = 0;
    bool seen = false;
};

// The window on a real X server, driven by xdotool through the XTEST extension: input
// arrives as a player's does, quick second presses as double clicks, keys through the
// server's keyboard focus. Every burst must play exactly one move per press.
class RealXTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // Runs xdotool and keeps the window handling its events while it types and clicks.
    void xdotool(const QStringList &args)
    {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), args);
        QVERIFY2(tool.waitForStarted(), "xdotool did not start");
        while (tool.state() != QProcess::NotRunning)
            QTest::qWait(5);
        QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(tool.readAllStandardError())));
    }

    void pointAt(const char *name)
    {
        QWidget *control = get<QWidget>(name);
        const QPoint spot = control->mapTo(window.get(), control->rect().center());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                 QString::number(window->winId()), QString::number(spot.x()), QString::number(spot.y())});
    }

    // Waits for the expected count, then a while longer, so that a late extra turn shows too.
    void expectMoves(int count)
    {
        QTRY_COMPARE_WITH_TIMEOUT(state().MoveCount, count, 20000);
        QTest::qWait(300);
        QCOMPARE(state().MoveCount, count);
    }

    // Waits until the window has taken in every event the X server sent it so far, such as
    // the notice of a new keymap or a click: a property of its own changed after them
    // reaches it last.
    void catchUp(PhysicalKeyboard &keyboard)
    {
        MarkFilter filter;
        qApp->installNativeEventFilter(&filter);
        filter.atom = keyboard.mark(window->winId());
        QTRY_VERIFY_WITH_TIMEOUT(filter.seen, 20000);
        qApp->removeNativeEventFilter(&filter);
        // Qt's platform has handed on what came before the notice; it is delivered now.
        QCoreApplication::processEvents();
    }

    bool layoutChanged_ = false;

    // Gives the server the layouts (as setxkbmap takes them) with `group` active, as a
    // player's desktop has them.
    void useLayouts(PhysicalKeyboard &keyboard, const QString &layouts, int group)
    {
        QVERIFY2(keyboard.isOpen(), "cannot open the X display");
        layoutChanged_ = true;
        QVERIFY(QProcess::execute(QStringLiteral("setxkbmap"), {layouts}) == 0);
        keyboard.lockGroup(group);
        QTRY_COMPARE(keyboard.activeGroup(), group);
        catchUp(keyboard); // Qt reads the new keymap from the server's notice
    }

    static QStringList repeated(const QString &key, int times)
    {
        QStringList keys;
        for (int i = 0; i < times; ++i)
            keys << key;
        return keys;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the xcb platform on an X server");
    }

    void init()
    {
        openWindow();
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    }

    void cleanup()
    {
        closeWindow();
        installTranslations({QStringLiteral("C")});
        // A row that failed half-way must not leave the next tests under its layout.
        if (layoutChanged_) {
            QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")});
            PhysicalKeyboard().lockGroup(0);
            layoutChanged_ = false;
        }
    }

    // Keys are pressed by their codes under the layouts a player may have, so that a
    // second, non-Latin layout shows: there, the T key reports a Cyrillic letter. The
    // letters of a translation play from the keys that carry them, under the language's
    // own layout and under a non-Latin one.
    void physicalKeysPlayUnderEveryLayout_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("clickedFirst");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("sides");
        const int none = int(PhysicalKeyboard::Held::Nothing);
        const int shift = int(PhysicalKeyboard::Held::Shift);
        const int alt = int(PhysicalKeyboard::Held::Alt);
        // clang-format off
        QTest::newRow("T, Latin layout") << "C" << "us" << 0 << "" << "t" << none << "P";
        QTest::newRow("T, Russian active") << "C" << "us,ru" << 1 << "" << "t" << none << "P";
        QTest::newRow("H, Russian active") << "C" << "us,ru" << 1 << "" << "h" << none << "F";
        QTest::newRow("H, Greek active") << "C" << "us,gr" << 1 << "" << "h" << none << "F";
        QTest::newRow("T, Russian first") << "C" << "ru,us" << 0 << "" << "t" << none << "P";
        QTest::newRow("T after a click on a score box") << "C" << "us,ru" << 1 << "Score1" << "t" << none << "P";
        QTest::newRow("H after a click on a score box") << "C" << "us" << 0 << "Score2" << "h" << none << "F";
        QTest::newRow("Space after a click on a score box") << "C" << "us" << 0 << "Score1" << "space" << none << "P";
        QTest::newRow("Shift+T plays nothing") << "C" << "us" << 0 << "" << "t" << shift << "";
        QTest::newRow("Shift+T, Russian active") << "C" << "us,ru" << 1 << "" << "t" << shift << "";
        QTest::newRow("French P") << "fr" << "us" << 0 << "" << "p" << none << "P";
        QTest::newRow("French Alt+F") << "fr" << "us" << 0 << "" << "f" << alt << "F";
        QTest::newRow("French F, French layout") << "fr" << "fr" << 0 << "" << "f" << none << "F";
        QTest::newRow("French Alt+P, French layout") << "fr" << "fr" << 0 << "" << "p" << alt << "P";
        QTest::newRow("French P, Russian active") << "fr" << "fr,ru" << 1 << "" << "p" << none << "P";
        QTest::newRow("French T plays nothing") << "fr" << "us" << 0 << "" << "t" << none << "";
        QTest::newRow("German Z, German layout") << "de" << "de" << 0 << "" << "z" << none << "P";
        QTest::newRow("Russian Р, Russian active") << "ru" << "us,ru" << 1 << "" << "Cyrillic_er" << none << "P";
        QTest::newRow("Russian Alt+О, Russian active") << "ru" << "us,ru" << 1 << "" << "Cyrillic_o" << alt << "F";
        QTest::newRow("Ukrainian Р, Ukrainian active") << "uk" << "us,ua" << 1 << "" << "Cyrillic_er" << none << "P";
        QTest::newRow("Bulgarian Alt+Е, Bulgarian active") << "bg" << "us,bg" << 1 << "" << "Cyrillic_ie" << alt << "F";
        QTest::newRow("Arabic ك, Arabic active") << "ar" << "us,ara" << 1 << "" << "Arabic_kaf" << none << "P";
        QTest::newRow("Arabic Alt+ص, Arabic active") << "ar" << "us,ara" << 1 << "" << "Arabic_sad" << alt << "F";
        QTest::newRow("Persian ش, Persian active") << "fa" << "us,ir" << 1 << "" << "Arabic_sheen" << none << "F";
        QTest::newRow("Hebrew פ, Hebrew active") << "he" << "us,il" << 1 << "" << "hebrew_pe" << none << "P";
        QTest::newRow("Turkish Y, Turkish layout") << "tr" << "tr" << 0 << "" << "y" << none << "P";
        QTest::newRow("Japanese T, Japanese layout") << "ja" << "jp" << 0 << "" << "t" << none << "P";
        // clang-format on
    }

    void physicalKeysPlayUnderEveryLayout()
    {
        QFETCH(QString, language);
        QFETCH(QString, layouts);
        QFETCH(int, group);
        QFETCH(QString, clickedFirst);
        QFETCH(QString, key);
        QFETCH(int, held);
        QFETCH(QString, sides);
        if (language != QLatin1String("C")) {
            closeWindow();
            installTranslations({language});
            init();
        }
        PhysicalKeyboard keyboard;
        useLayouts(keyboard, layouts, group);
        if (QTest::currentTestFailed())
            return;
        if (!clickedFirst.isEmpty()) {
            pointAt(qPrintable(clickedFirst));
            xdotool({QStringLiteral("click"), QStringLiteral("1")});
            catchUp(keyboard);
        }
        keyboard.tap(qPrintable(key), PhysicalKeyboard::Held(held));
        expectMoves(static_cast<int>(sides.size()));
        QCOMPARE(humanSides(), sides);
    }

    void everyClickOfABurstIsAMove_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QChar>("side");
        // The X server reports every second press of these bursts as a double click.
        // clang-format off
        QTest::newRow("right on Tails, 100 ms") << "pile" << 3 << 20 << 100 << QChar('F');
        QTest::newRow("right on Heads, 60 ms") << "face" << 3 << 15 << 60 << QChar('P');
        QTest::newRow("left on Tails, 60 ms") << "pile" << 1 << 15 << 60 << QChar('P');
        QTest::newRow("left on Heads, 100 ms") << "face" << 1 << 20 << 100 << QChar('F');
        // clang-format on
    }

    void everyClickOfABurstIsAMove()
    {
        QFETCH(QString, name);
        QFETCH(int, mouseButton);
        QFETCH(int, clicks);
        QFETCH(int, delayMs);
        QFETCH(QChar, side);
        pointAt(qPrintable(name));
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks),
                 QStringLiteral("--delay"), QString::number(delayMs), QString::number(mouseButton)});
        expectMoves(clicks);
        QCOMPARE(humanSides(), QString(clicks, side));
    }

    // A key held down under the server's auto-repeat is one press: Qt's shortcuts repeat
    // with it, and on a busy machine Qt takes some of X's repeated releases for real ones.
    void aHeldKeyPlaysOneTurn_data()
    {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("busyLoops");
        QTest::addColumn<QString>("sides");
        const int none = int(PhysicalKeyboard::Held::Nothing);
        const int alt = int(PhysicalKeyboard::Held::Alt);
        // clang-format off
        QTest::newRow("T") << "us" << 0 << "t" << none << 0 << "P";
        QTest::newRow("H") << "us" << 0 << "h" << none << 0 << "F";
        QTest::newRow("Alt+T") << "us" << 0 << "t" << alt << 0 << "P";
        QTest::newRow("Alt+H") << "us" << 0 << "h" << alt << 0 << "F";
        QTest::newRow("Space") << "us" << 0 << "space" << none << 0 << "P";
        QTest::newRow("T, loaded") << "us" << 0 << "t" << none << 2 << "P";
        QTest::newRow("Alt+H, loaded") << "us" << 0 << "h" << alt << 2 << "F";
        QTest::newRow("Space, loaded") << "us" << 0 << "space" << none << 2 << "P";
        QTest::newRow("T, Russian active, loaded") << "us,ru" << 1 << "t" << none << 2 << "P";
        // clang-format on
    }

    void aHeldKeyPlaysOneTurn()
    {
        QFETCH(QString, layouts);
        QFETCH(int, group);
        QFETCH(QString, key);
        QFETCH(int, held);
        QFETCH(int, busyLoops);
        QFETCH(QString, sides);
        PhysicalKeyboard keyboard;
        useLayouts(keyboard, layouts, group);
        if (QTest::currentTestFailed())
            return;
        // Quick repeats, as players set them: after 200 ms, 40 a second.
        QCOMPARE(QProcess::execute(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate"), QStringLiteral("200"), QStringLiteral("40")}),
                 0);
        std::vector<std::unique_ptr<QProcess>> loads;
        for (int loop = 0; loop < busyLoops; ++loop) {
            loads.push_back(std::make_unique<QProcess>());
            loads.back()->start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
        }
        keyboard.press(qPrintable(key), PhysicalKeyboard::Held(held));
        QTest::qWait(2000);
        keyboard.release(qPrintable(key), PhysicalKeyboard::Held(held));
        expectMoves(static_cast<int>(sides.size()));
        QCOMPARE(humanSides(), sides);
    }

    void everyQuickAcceleratorIsAMove()
    {
        xdotool(QStringList({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("1")})
                + repeated(QStringLiteral("alt+t"), 37));
        expectMoves(37);
        QCOMPARE(humanSides(), QString(37, QChar('P')));
    }

    // A game finished from the keyboard, then F2 and Space, by the keys' own codes:
    // xdotool types F2 on a level of its key that takes Alt, which Qt 6.11 reads, rightly,
    // as Alt+F2.
    void spacePlaysRightAfterANewGame()
    {
        PhysicalKeyboard keyboard;
        QVERIFY2(keyboard.isOpen(), "cannot open the X display");
        // Apart by a few milliseconds, as no hand presses one key twice within one.
        for (int turn = 0; turn < 100; ++turn) {
            keyboard.tap("t");
            QTest::qWait(5);
        }
        expectMoves(100);
        QVERIFY(!button("pile")->isEnabled());
        keyboard.tap("F2");
        keyboard.tap("space");
        expectMoves(1);
        QCOMPARE(humanSides(), QStringLiteral("P"));
    }

    void keysBehindTheAboutPanelPlayNothing()
    {
        clickTails(2);
        button("face")->setFocus();
        xdotool({QStringLiteral("key"), QStringLiteral("alt+a")});
        QTRY_VERIFY(get<QWidget>("panel_a_propos")->isVisible());
        xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("t"),
                 QStringLiteral("h"), QStringLiteral("alt+t"), QStringLiteral("alt+h"), QStringLiteral("Tab"),
                 QStringLiteral("t")});
        expectMoves(2);
        QVERIFY(get<QWidget>("panel_a_propos")->isVisible());
        QCOMPARE(QApplication::focusWidget(), button("BitBtn1"));

        // Space presses OK, and the keyboard goes back to the button that had it.
        xdotool({QStringLiteral("key"), QStringLiteral("space")});
        QTRY_VERIFY(get<QWidget>("panel_a_propos")->isHidden());
        expectMoves(2);
        QCOMPARE(QApplication::focusWidget(), button("face"));
    }

    void escapeClosesTheAboutPanel_data()
    {
        QTest::addColumn<QString>("focusBefore");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<QString>("sides");
        // clang-format off
        QTest::newRow("from Heads") << "face" << "face" << "F";
        QTest::newRow("from a score box") << "Score2" << "pile" << "P";
        // clang-format on
    }

    void escapeClosesTheAboutPanel()
    {
        QFETCH(QString, focusBefore);
        QFETCH(QString, focusAfter);
        QFETCH(QString, sides);
        get<QWidget>(qPrintable(focusBefore))->setFocus();
        xdotool({QStringLiteral("key"), QStringLiteral("alt+a")});
        QTRY_VERIFY(get<QWidget>("panel_a_propos")->isVisible());
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY(get<QWidget>("panel_a_propos")->isHidden());
        QCOMPARE(QApplication::focusWidget(), get<QWidget>(qPrintable(focusAfter)));
        xdotool({QStringLiteral("key"), QStringLiteral("space")});
        expectMoves(1);
        QCOMPARE(humanSides(), sides);
    }
};

QTEST_MAIN(RealXTest)
#include "RealXTest.moc"
