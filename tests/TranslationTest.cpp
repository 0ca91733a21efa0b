// The window in every language the game speaks, offscreen.

#include "Announcer.h"
#include "QuorvishConfig.h"
#include "Startup.h"
#include "WindowFixture.h"

#include <QDir>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

// The window in each language the game speaks: its texts, whether they fit the window's
// fixed boxes, and whether its keys still play.
class TranslationTest : public QObject, public WindowFixture {
    Q_OBJECT

private:
    // The old window goes first and the translation is installed while none is open, so the next
    // window is built with its texts in place.
    void openIn(const QString &language)
    {
        closeWindow();
        installTranslations({language});
        openWindow();
    }

    static QStringList languages()
    {
        // The macro must be a string literal with single spaces between the languages: "fr de"
        // gives two rows, while a doubled space would add an empty one.
        return QStringLiteral(QUORVISH_LANGUAGES).split(QLatin1Char(' '));
    }

    static void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        // The language is both the row's name and its data, so a failure names the language it
        // happened in.
        for (const QString &language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    QAction *menuTitle(const char *name) const
    {
        // A title on the bar may be a submenu, whose text belongs to its menuAction(), or a plain
        // action. The menu is looked for first, and a name that matches none is taken as an
        // action's.
        if (auto *menu = window->findChild<QMenu *>(QLatin1String(name)))
            return menu->menuAction();
        return action(name);
    }

    // The letter a caption's & marks, as the keyboard reaches it.
    static QString accelerator(const QString &caption)
    {
        // For "&Tails" the mnemonic is Alt+T; taking key() alone drops the Alt and leaves "T". A
        // caption without an & gives an empty string, which acceleratorsAreDistinctLetters()
        // rejects.
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        return mnemonic.isEmpty() ? QString() : QKeySequence(mnemonic[0].key()).toString();
    }

    // A letter key as the keyboard sends it, any alphabet's, to whatever has the keyboard.
    static void pressLetter(QKeyCombination key)
    {
        // Qt's code for a letter key is the Unicode value of its capital, Cyrillic ones included,
        // so Key_T (0x54) becomes 'T' and then the "t" an unshifted key types.
        const QString letter = QString(QChar(static_cast<char16_t>(key.key()))).toLower();
        // The widget is looked up for each key, because focus may move between presses, as when
        // the about panel opens.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key.key(), letter, key.keyboardModifiers());
    }

    // A push button's icon and caption, side by side, inside its frame and margins; the
    // icon counts where the platform shows none, as a desktop's theme gives OK one.
    static void expectCaptionFits(QPushButton *button)
    {
        const QString overflow = captionNotClear(button);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }

    // Every letter of the text has a glyph in the face that draws it, the faces Qt falls
    // back on included: a letter no face has shows as an empty box.
    static void expectGlyphs(QString text, const QFont &font)
    {
        text.remove(QLatin1Char('&'));
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            QVERIFY2(!glyphs.contains(0u), qPrintable(QStringLiteral("'%1' has letters that %2 does not draw").arg(text, run.rawFont().familyName())));
        }
    }

    // Showing a caption's key letter only draws a line under it: the letters join and take
    // the shapes they have in the word without its key. The caption is laid out as the
    // painter lays out every menu's and button's caption, the key letter underlined by a
    // format of its own, and its glyphs are those of the caption laid out without one.
    static void expectKeyLetterKeepsItsWord(const QString &caption, const QFont &font, Qt::LayoutDirection direction)
    {
        const qsizetype amp = caption.indexOf(QLatin1Char('&'));
        if (amp < 0)
            return;
        const QString shown = QString(caption).remove(amp, 1);
        const auto glyphs = [&](bool keyShown) {
            QTextLayout layout(shown, font);
            QTextOption option;
            option.setTextDirection(direction);
            layout.setTextOption(option);
            if (keyShown) {
                QTextLayout::FormatRange key;
                key.start = int(amp);
                key.length = 1;
                key.format.setFontUnderline(true);
                layout.setFormats({key});
            }
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QList<quint32> drawn;
            for (const QGlyphRun &run : layout.glyphRuns())
                drawn += run.glyphIndexes();
            std::sort(drawn.begin(), drawn.end());
            return drawn;
        };
        QVERIFY2(glyphs(true) == glyphs(false),
                 qPrintable(QStringLiteral("the key letter of '%1' is shaped apart from its word: underlined, it takes "
                                           "another shape or changes its neighbours'")
                                .arg(caption)));
    }

    void expectBesideItsIcon(QPushButton *button)
    {
        const QString fault = captionNotBesideIcon(button);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void expectInkWhole(const char *name)
    {
        const QString fault = inkCut(get<QLabel>(name));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void expectFits(const QString &what, int needed, int room)
    {
        // An exact fit passes. A failed QVERIFY2 returns from this helper only, so the caller
        // carries on and one run can report several texts that are too wide.
        QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 needs %2 pixels of %3").arg(what).arg(needed).arg(room)));
    }

    // How far into its parent a rectangle reaches from the parent's leading edge: from the
    // left, or from the right under a right-to-left language.
    static int reach(const QRect &place, const QWidget *parent)
    {
        return parent->isRightToLeft() ? parent->width() - place.left() : place.right() + 1;
    }

    void expectLabelClear(const char *name, const char *next)
    {
        const QString fault = labelNotClear(get<QLabel>(name), get<QWidget>(next));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

private slots:
    // Runs after each row, failed ones too, so no window or language carries over into the next.
    void cleanup()
    {
        closeWindow();
        installTranslations({QStringLiteral("C")});
    }

    void englishKeepsTheWindowsOwnTexts_data()
    {
        // A desktop's languages in order of preference, handed to installTranslations() as they
        // stand.
        QTest::addColumn<QStringList>("desktopLanguages");
        // clang-format off
        QTest::newRow("C") << QStringList{QStringLiteral("C")};
        QTest::newRow("American English") << QStringList{QStringLiteral("en-US"), QStringLiteral("en")};
        // French has a translation but comes second, so it must not win over the English that
        // precedes it.
        QTest::newRow("English before French") << QStringList{QStringLiteral("en-GB"), QStringLiteral("fr")};
        // With nothing to match, the window must keep its built-in texts.
        QTest::newRow("a language the game does not speak") << QStringList{QStringLiteral("eo")};
        // clang-format on
    }

    void englishKeepsTheWindowsOwnTexts()
    {
        QFETCH(QStringList, desktopLanguages);
        // Called directly, not through openIn(), because the row holds a whole list. No window
        // needs closing first, as cleanup() has closed the last row's.
        installTranslations(desktopLanguages);
        openWindow();
        QCOMPARE(button("pile")->text(), QStringLiteral("&Tails"));
        QCOMPARE(button("face")->text(), QStringLiteral("&Heads"));
        QCOMPARE(text("Label1"), QStringLiteral("Human :"));
        QCOMPARE(text("Label2"), QStringLiteral("Velmor :"));
        QCOMPARE(text("Label4"), QStringLiteral("Move : 0"));
        QCOMPARE(menuTitle("Jeu1")->text(), QStringLiteral("&Game"));
        QCOMPARE(menuTitle("Apropos1")->text(), QStringLiteral("&About"));
        QCOMPARE(button("pile")->statusTip(), QStringLiteral("play Tails"));
        QCOMPARE(get<TAnnouncer>("announcer")->text(), QStringLiteral("New game. Human 0, Velmor 0, move 0."));
        action("Apropos1")->trigger();
        QCOMPARE(text("Label3"), QStringLiteral("Email : " QUORVISH_CONTACT));
    }

    // The counter, the scores and what a screen reader is told write their numbers in the
    // digits of the window's language, and the window reads its language's way.
    void numbersInTheLanguagesDigits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<bool>("rightToLeft");
        // clang-format off
        QTest::newRow("C") << "C" << "Move : 12" << "0123456789" << false;
        QTest::newRow("fr") << "fr" << "Coup : 12" << "0123456789" << false;
        QTest::newRow("ar") << "ar" << "نقلة: ١٢" << "٠١٢٣٤٥٦٧٨٩" << true;
        QTest::newRow("fa") << "fa" << "حرکت: ۱۲" << "۰۱۲۳۴۵۶۷۸۹" << true;
        QTest::newRow("he") << "he" << "מהלך: 12" << "0123456789" << true;
        // clang-format on
    }

    void numbersInTheLanguagesDigits()
    {
        QFETCH(QString, language);
        QFETCH(QString, counter);
        QFETCH(QString, digits);
        QFETCH(bool, rightToLeft);
        openIn(language);
        QCOMPARE(window->isRightToLeft(), rightToLeft);
        clickTails(12);
        QCOMPARE(text("Label4"), counter);

        // The numbers as written, read back digit by digit: the two scores, then the standing's three.
        const auto numbers = [&digits](const QString &written) {
            QList<int> read;
            int number = -1;
            for (const QChar c : written + QLatin1Char(' ')) {
                if (const int digit = int(digits.indexOf(c)); digit >= 0) {
                    number = qMax(number, 0) * 10 + digit;
                    continue;
                }
                if (c.isDigit())
                    return QList<int>{-1};
                if (number >= 0)
                    read << number;
                number = -1;
            }
            return read;
        };
        const QList<int> scores = numbers(text("Score1")) + numbers(text("Score2"));
        QCOMPARE(scores.size(), 2);
        QCOMPARE(scores[0] + scores[1], 12);
        QCOMPARE(numbers(get<TAnnouncer>("announcer")->standing()), scores + QList<int>{12});
        // The turn's news: the two scores, the scorer's first.
        const QList<int> told = numbers(get<TAnnouncer>("announcer")->text());
        QVERIFY2(told == scores || told == QList<int>({scores[1], scores[0]}), qPrintable(get<TAnnouncer>("announcer")->text()));
    }

    // What a screen reader is told of a turn, and of the last, reads as one sentence in the
    // punctuation of the language's script: no Latin full stop, no space after its own.
    void spokenTurnsInTheScriptsPunctuation_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"ja", "zh_CN", "zh_TW"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void spokenTurnsInTheScriptsPunctuation()
    {
        QFETCH(QString, language);
        openIn(language);
        for (const int turns : {1, 99}) {
            clickTails(turns);
            const QString news = get<TAnnouncer>("announcer")->text();
            QVERIFY2(!news.contains(QLatin1Char('.')) && !news.contains(QStringLiteral("。 ")) && news.endsWith(QStringLiteral("。")),
                     qPrintable(news));
        }
    }

    void frenchShowsFrenchTexts()
    {
        openIn(QStringLiteral("fr"));
        const std::pair<const char *, QString> captions[] = {
            {"pile", QStringLiteral("&Pile")},
            {"face", QStringLiteral("&Face")},
            {"Label1", QStringLiteral("Humain :")},
            {"Label2", QStringLiteral("Velmor :")},
            {"Label4", QStringLiteral("Coup : 0")},
        };
        for (const auto &[name, caption] : captions) {
            auto *control = get<QWidget>(name);
            // Buttons and labels share the table; the cast tells which of the two readers fits the
            // control.
            const QString shown = qobject_cast<QPushButton *>(control) ? button(name)->text() : text(name);
            QCOMPARE(shown, caption);
        }
        QCOMPARE(menuTitle("Jeu1")->text(), QStringLiteral("&Jeu"));
        // The marked letter need not be the first: P already belongs to "&Pile", and the letters
        // of the bar and the buttons must all differ.
        QCOMPARE(menuTitle("Apropos1")->text(), QStringLiteral("À pr&opos"));
        QCOMPARE(action("Nouvellepartie1")->statusTip(), QStringLiteral("Nouvelle partie"));
        QCOMPARE(button("face")->accessibleName(), QStringLiteral("jouer Face"));
        QCOMPARE(get<TAnnouncer>("announcer")->text(), QStringLiteral("Nouvelle partie. Humain 0, Velmor 0, coup 0."));
        hover(get<QWidget>("Score2"));
        // The hint follows the hover through the event loop, so the line is polled until it
        // changes.
        QTRY_COMPARE(hintLine(), QStringLiteral("joueur velmorien"));
        action("Apropos1")->trigger();
        QCOMPARE(text("Label3"), QStringLiteral("Courriel : " QUORVISH_CONTACT));
        QCOMPARE(text("Label24"), QStringLiteral("Quorvish team"));
        QCOMPARE(button("BitBtn1")->statusTip(), QStringLiteral("retour au jeu"));
        // Names stay as they are.
        QCOMPARE(window->windowTitle(), QStringLiteral("A Quorvish"));
        QCOMPARE(action("VELMOR2")->text(), QStringLiteral("V.E.&L.M.O.R."));
    }

    // Qt's own texts, such as the score boxes' menu, speak the language too, where Qt has
    // been translated into it.
    void qtsOwnTextsFollow_data() { addLanguageRows(); }

    void qtsOwnTextsFollow()
    {
        QFETCH(QString, language);
        const QDir qtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Not every Qt installation carries each language, so a missing file skips the row instead
        // of failing it.
        if (!qtTexts.exists(QStringLiteral("qtbase_%1.qm").arg(language)))
            QSKIP(qPrintable(QStringLiteral("Qt has no translation into %1: its own texts stay in English").arg(language)));
        openIn(language);
        const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
        // translate() returns the source text when no translator knows it, so getting "&Copy" back
        // means that Qt's catalogue was not loaded.
        QVERIFY2(copy != QLatin1String("&Copy"), "Qt's own translation is not loaded");
        // The caller owns the menu that createStandardContextMenu() returns.
        const std::unique_ptr<QMenu> menu(get<QLineEdit>("Score1")->createStandardContextMenu());
        QStringList items;
        // An item's text may carry its shortcut after a tab; only the part before it is compared.
        for (const QAction *item : menu->actions())
            items << item->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(items.contains(copy), qPrintable(items.join(QLatin1Char(','))));
    }

    void everyTextFitsItsBox_data() { addLanguageRows(); }

    void everyTextFitsItsBox()
    {
        QFETCH(QString, language);
        openIn(language);
        QVERIFY2(button("pile")->text() != QLatin1String("&Tails"), "the window is not translated");

        clickTails(100);
        expectLabelClear("Label1", "Score1");
        expectLabelClear("Label2", "Score2");
        expectLabelClear("Label4", "Panel_choix_humain");
        // The counter is narrowed only for a wider stand-in face, not for a long word.
        QVERIFY2(get<QLabel>("Label4")->font().stretch() == get<QLabel>("Label1")->font().stretch(),
                 qPrintable(QStringLiteral("'%1' fits only condensed").arg(text("Label4"))));
        action("Humain1")->trigger();
        action("VELMOR2")->trigger();
        expectLabelClear("Label1", "Score1");
        expectLabelClear("Label2", "Score2");

        expectCaptionFits(button("pile"));
        expectCaptionFits(button("face"));
        expectBesideItsIcon(button("pile"));
        expectBesideItsIcon(button("face"));
        for (const char *name : {"Label1", "Label2", "Label4"})
            expectInkWhole(name);

        auto *bar = get<QMenuBar>("MainMenu1");
        for (QAction *title : bar->actions()) {
            if (title->isVisible())
                expectFits(title->text(), reach(bar->actionGeometry(title), bar), bar->width());
        }
        QVERIFY2(titlesOffTheBar().isEmpty(),
                 qPrintable(QStringLiteral("not on the menu bar: %1").arg(titlesOffTheBar().join(QLatin1String(", ")))));

        auto *hintPanel = get<QStatusBar>("StatusBar1")->findChild<QLabel *>();
        const int hintRoom = hintPanel->contentsRect().width();
        QStringList hints;
        for (QWidget *control : window->findChildren<QWidget *>())
            hints << control->statusTip();
        for (QAction *title : bar->actions()) {
            if (!title->isVisible())
                continue;
            hints << title->statusTip();
            if (QMenu *menu = title->menu()) {
                for (QAction *item : menu->actions())
                    hints << item->statusTip();
            }
        }
        for (const QString &hint : std::as_const(hints))
            expectFits(hint, hintPanel->fontMetrics().horizontalAdvance(hint), hintRoom);

        for (const QString &hint : std::as_const(hints))
            expectGlyphs(hint, hintPanel->font());
        for (QAction *title : bar->actions()) {
            expectGlyphs(title->text(), bar->font());
            if (QMenu *menu = title->menu()) {
                for (QAction *item : menu->actions())
                    expectGlyphs(item->text(), menu->font());
            }
        }

        action("Apropos1")->trigger();
        for (const auto *label : window->findChildren<QLabel *>())
            expectGlyphs(label->text(), label->font());
        for (const auto *button : window->findChildren<QPushButton *>())
            expectGlyphs(button->text(), button->font());
        for (const auto *box : window->findChildren<QLineEdit *>())
            expectGlyphs(box->text(), box->font());
        auto *panel = get<QFrame>("panel_a_propos");
        for (const char *name : {"Label22", "Label24", "Label25", "Label3"}) {
            auto *label = get<QLabel>(name);
            expectFits(label->text(), label->fontMetrics().horizontalAdvance(label->text()), label->width());
            expectFits(label->text(), reach(label->geometry(), panel), reach(panel->contentsRect(), panel));
        }
        for (const char *name : {"Label22", "Label24", "Label25", "Label3"})
            expectInkWhole(name);
        expectCaptionFits(button("BitBtn1"));
        expectBesideItsIcon(button("BitBtn1"));
    }

    void keyLettersKeepTheirWordsWhole_data() { addLanguageRows(); }

    void keyLettersKeepTheirWordsWhole()
    {
        QFETCH(QString, language);
        openIn(language);
        // In a script whose letters join, the game draws its buttons' and menu titles' key
        // letters itself: grabbed with the letter shown and without, they differ in the line
        // under it alone. Any other caption is the painter's, and its glyphs are checked.
        const auto joins = [](const QString &caption) {
            return std::any_of(caption.cbegin(), caption.cend(), [](QChar c) {
                return c.joiningType() != QChar::Joining_None && c.joiningType() != QChar::Joining_Transparent;
            });
        };
        const auto expectOnlyAnUnderline = [](QWidget *control, const QString &caption, const auto &setCaption) {
            const QImage shown = control->grab().toImage();
            setCaption(QString(caption).remove(QLatin1Char('&')));
            const QImage plain = control->grab().toImage();
            setCaption(caption);
            const Ink underline = inkBetween(shown, plain);
            const int lineRows = int(std::ceil(QFontMetricsF(control->font()).lineWidth() * control->devicePixelRatioF())) + 1;
            QVERIFY2(underline.pixels > 0, qPrintable(QStringLiteral("'%1' shows no key letter").arg(caption)));
            QVERIFY2(underline.bounds.height() <= lineRows,
                     qPrintable(QStringLiteral("the key letter of '%1' is shaped apart from its word: showing it changes "
                                               "%2 rows of the caption, not only the line under the letter")
                                    .arg(caption)
                                    .arg(underline.bounds.height())));
        };
        for (const char *name : {"pile", "face"}) {
            QPushButton *move = button(name);
            if (joins(move->text()))
                expectOnlyAnUnderline(move, move->text(), [move](const QString &caption) { move->setText(caption); });
            else
                expectKeyLetterKeepsItsWord(move->text(), move->font(), window->layoutDirection());
        }
        auto *bar = get<QMenuBar>("MainMenu1");
        for (QAction *title : bar->actions()) {
            if (!title->isVisible())
                continue;
            if (joins(title->text()))
                expectOnlyAnUnderline(bar, title->text(), [title](const QString &caption) { title->setText(caption); });
            else
                expectKeyLetterKeepsItsWord(title->text(), bar->font(), window->layoutDirection());
            // The menus' items are Qt's own drawing.
            if (QMenu *menu = title->menu()) {
                for (QAction *item : menu->actions())
                    expectKeyLetterKeepsItsWord(item->text(), menu->font(), window->layoutDirection());
            }
        }
    }

    void acceleratorsAreDistinctLetters_data() { addLanguageRows(); }

    void acceleratorsAreDistinctLetters()
    {
        QFETCH(QString, language);
        openIn(language);
        // These four letters are all live at once on the window, so they are compared as one
        // group.
        const std::pair<QString, QString> letters[] = {
            {button("pile")->text(), accelerator(button("pile")->text())},
            {button("face")->text(), accelerator(button("face")->text())},
            {menuTitle("Jeu1")->text(), accelerator(menuTitle("Jeu1")->text())},
            {menuTitle("Apropos1")->text(), accelerator(menuTitle("Apropos1")->text())}};
        QSet<QString> distinct;
        QStringList named;
        for (const auto &[caption, letter] : letters) {
            // Turns away a caption with no &, whose letter is empty, and one that marks a digit or
            // a sign.
            QVERIFY2(letter.size() == 1 && letter.at(0).isLetter(),
                     qPrintable(QStringLiteral("'%1' has no letter after its &").arg(caption)));
            // The set drops duplicates: p, f, j and o leave four entries, while a letter used
            // twice leaves three and fails the size check.
            distinct << letter.toLower();
            named << QStringLiteral("%1 (%2)").arg(caption, letter);
        }
        // A clash is told by the captions and their letters, for the translator to choose anew.
        QVERIFY2(distinct.size() == 4, qPrintable(QStringLiteral("two of the keys share a letter: ") + named.join(QStringLiteral(", "))));
        // These two items are compared only with each other; they may share a letter with a title
        // or a button.
        const QString newGame = action("Nouvellepartie1")->text(), quit = action("Quitter1")->text();
        QVERIFY2(accelerator(newGame).toLower() != accelerator(quit).toLower(),
                 qPrintable(QStringLiteral("%1 and %2 share a letter").arg(newGame, quit)));
    }

    // The letters of the translation play, alone and with Alt; behind the about panel,
    // nothing plays.
    void translatedLettersPlayTheirSide_data() { addLanguageRows(); }

    void translatedLettersPlayTheirSide()
    {
        QFETCH(QString, language);
        openIn(language);
        const QKeyCombination tails = QKeySequence::mnemonic(button("pile")->text())[0];
        const QKeyCombination heads = QKeySequence::mnemonic(button("face")->text())[0];
        const QList<QKeyCombination> keys = {tails.key(), heads, heads.key(), tails};
        for (QKeyCombination key : keys)
            pressLetter(key);
        QCOMPARE(humanSides(), QStringLiteral("PFFP"));

        action("Apropos1")->trigger();
        expectNothingPlaysBehindThePanel(keys, pressLetter);
        QVERIFY(get<QWidget>("panel_a_propos")->isVisible());
    }

    // Run with the desktop's language in the environment, and the Tails caption it must give.
    void desktopLanguageIsSpoken()
    {
        // The variable holds the expected caption, so an ordinary run without it skips this test.
        if (!qEnvironmentVariableIsSet("QUORVISH_EXPECT_TAILS"))
            QSKIP("run by the tests that set the desktop's language");
        // The real system locale's ordered list is used here, where the other tests pass languages
        // of their own.
        installTranslations(QLocale::system().uiLanguages());
        openWindow();
        QCOMPARE(button("pile")->text(), qEnvironmentVariable("QUORVISH_EXPECT_TAILS"));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
