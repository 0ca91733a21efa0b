// The game window: how it is laid out, and the handlers that play a turn from a press
// on a move button to the refreshed scores.

#include "MainUnit.h"

#include "AboutPanel.h"
#include "Accessible.h"
#include "Announcer.h"
#include "Bevel.h"
#include "CoinButton.h"
#include "Controls.h"
#include "GameTexts.h"
#include "HeldKeys.h"
#include "HintLine.h"
#include "Layout.h"
#include "MaximiseRefusal.h"
#include "MenuBar.h"
#include "MovePanel.h"
#include "Picture.h"
#include "Pictures.h"
#include "QuorvishConfig.h"
#include "ScoreBox.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <utility>

using quorvish::CoinSide;

namespace {

constexpr int kAnimationMs = 350;
// A fixed single border: the title bar holds the system menu, minimise and close, and no
// maximise.
constexpr Qt::WindowFlags kBorder = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowCloseButtonHint;

} // namespace

TMainForm::TMainForm(QWidget *parent)
    : QMainWindow(parent, kBorder)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("A Quorvish"));
    // Task bars name the program by its icon text, the application's title.
    setWindowIconText(QStringLiteral(QUORVISH_TITLE));
    setFont(windowFont());
    new TMaximiseRefusal(this);

    createMenus();
    createGameArea();
    panel_a_propos = new TAboutPanel(gameArea);
    connect(panel_a_propos->okButton(), &QPushButton::clicked, this, &TMainForm::BitBtn1Click);
    connect(panel_a_propos, &TAboutPanel::closed, this, &TMainForm::homeKeyboard);
    createHintLine();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kAnimationMs);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);

    setTabOrder(pile, face);
    setTabOrder(face, Score1);
    setTabOrder(Score1, Score2);
    setTabOrder(Score2, panel_a_propos->okButton());

    FormCreate();
}

void TMainForm::createMenus()
{
    auto *MainMenu1 = new TMenuBar(layout::kMenuBarHeight, this);
    setMenuBar(MainMenu1);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));

    auto addMenu = [&](const char *name, const QString &caption, const QString &hint) {
        QMenu *menu = MainMenu1->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        menu->menuAction()->setStatusTip(hint);
        menu->setFont(font()); // a menu is a window of its own and does not inherit it
        return menu;
    };
    auto addItem = [](QMenu *menu, const char *name, const QString &caption, const QString &hint) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setStatusTip(hint);
        return action;
    };

    //: Menu title, 11-pixel font; the titles share the 274-pixel menu bar. The letter after
    //: & opens it with Alt: it must differ from About's and from the move buttons'.
    const QString gameTitle = tr("&Game");
    //: Hint line (150 pixels, 11-pixel font) while the Game menu is highlighted
    QMenu *Jeu1 = addMenu("Jeu1", gameTitle, tr("Options"));
    //: Item of the Game menu; F2 plays it too
    const QString newGameItem = tr("&New game");
    //: Hint line (150 pixels, 11-pixel font) for the New game item
    Nouvellepartie1 = addItem(Jeu1, "Nouvellepartie1", newGameItem, tr("New game"));
    Nouvellepartie1->setShortcut(Qt::Key_F2);
    Jeu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    //: Item of the Game menu
    const QString quitItem = tr("&Quit");
    //: Hint line (150 pixels, 11-pixel font) for the Quit item
    Quitter1 = addItem(Jeu1, "Quitter1", quitItem, tr("Close the game"));
    connect(Nouvellepartie1, &QAction::triggered, this, &TMainForm::Nouvellepartie1Click);
    connect(Quitter1, &QAction::triggered, this, &TMainForm::Quitter1Click);
    // Desktop programs quit on Ctrl+Q; the menu keeps showing Quit as it always has.
    auto *quitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quitKey->setObjectName(QStringLiteral("quitKey"));
    connect(quitKey, &QShortcut::activated, this, &TMainForm::Quitter1Click);

    // Each player has a single strategy in this game, so its menu stays hidden and out of
    // reach of the keyboard; it is kept because the new game reads its check marks.
    QMenu *Joueur11 = addMenu("Joueur11", QStringLiteral("Joueur&1"),
                              QStringLiteral("stratégie du joueur N°1"));
    Humain1 = addItem(Joueur11, "Humain1", QStringLiteral("&Humain"), QStringLiteral("joueur humain"));
    QMenu *Joueur21 = addMenu("Joueur21", QStringLiteral("Joueur&2"),
                              QStringLiteral("stratégie du joueur N°2"));
    VELMOR2 = addItem(Joueur21, "VELMOR2", QStringLiteral("V.E.&L.M.O.R."),
                      QStringLiteral("joueur utilisant l'algorithme de Darnow"));
    for (QAction *item : {Humain1, VELMOR2}) {
        item->setCheckable(true);
        item->setChecked(true);
    }
    for (QMenu *hidden : {Joueur11, Joueur21}) {
        hidden->menuAction()->setVisible(false);
        hidden->menuAction()->setEnabled(false);
    }
    connect(Humain1, &QAction::triggered, this, &TMainForm::Humain1Click);
    connect(VELMOR2, &QAction::triggered, this, &TMainForm::VELMOR2Click);

    //: Menu title, 11-pixel font, that opens the about panel at once. The letter after &
    //: must differ from Game's and from the move buttons'.
    Apropos1 = MainMenu1->addAction(tr("&About"));
    Apropos1->setObjectName(QStringLiteral("Apropos1"));
    //: Hint line (150 pixels, 11-pixel font) for the About title; also the about panel's name for screen readers
    Apropos1->setStatusTip(tr("About"));
    connect(Apropos1, &QAction::triggered, this, &TMainForm::Apropos1Click);
}

void TMainForm::createGameArea()
{
    gameArea = new QWidget(this);
    gameArea->setObjectName(QStringLiteral("gameArea"));
    gameArea->setFixedSize(layout::kGameArea);
    setCentralWidget(gameArea);

    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    gameArea->setAutoFillBackground(true);

    Bevel1 = place(new TBevel(TBevel::Shape::TopLine, gameArea), "Bevel1", layout::kBevel1);
    Bevel3 = place(new TBevel(TBevel::Shape::RaisedBox, gameArea), "Bevel3", layout::kBevel3);
    Bevel4 = place(new TBevel(TBevel::Shape::RaisedBox, gameArea), "Bevel4", layout::kBevel4);

    // A fallback face wider than the one the captions were laid out in must not cut their colons.
    Label1 = place(new QLabel(gameArea), "Label1", layout::kLabel1);
    Label1->setFont(sizedFont(font(), 19));
    //: The human's score caption: 72 pixels at a 19-pixel font, with the score box 102 pixels
    //: from the game area's edge. The space before the colon is the game's own typography:
    //: keep it where your language sets one, drop it where it sets none.
    setLabelText(Label1, tr("Human :"));
    Label2 = place(new QLabel(gameArea), "Label2", layout::kLabel2);
    Label2->setFont(sizedFont(font(), 19));
    //: Velmor's score caption: 74 pixels at a 19-pixel font. Velmor is a name: write it as
    //: your language writes a foreign name, in its own letters where it has others (Arabic
    //: فيلمور, Russian Вельмор). The space before the colon as in "Human :".
    setLabelText(Label2, tr("Velmor :"));
    keepInkInBox(Label1, Label1->text());
    keepInkInBox(Label2, Label2->text());

    auto scoreBox = [this](const char *name, const QRect &where, const QString &hint) {
        auto *box = place(new TScoreBox(gameArea), name, where);
        // A click leaves the keyboard on the move button: T, H and Space go on playing.
        box->setFocusPolicy(Qt::NoFocus);
        box->setFont(sizedFont(font(), 21, true));
        // The score stands at the box's start, beside its caption, whichever way the window
        // reads: left to itself, a box of digits alone would read from the left.
        box->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
        setHint(box, hint);
        return box;
    };
    //: Hint line (150 pixels, 11-pixel font) and screen-reader name of the human's score box
    Score1 = scoreBox("Score1", layout::kScore1, tr("human player"));
    //: Hint line (150 pixels, 11-pixel font) and screen-reader name of Velmor's score box
    Score2 = scoreBox("Score2", layout::kScore2, tr("Velmorian player"));

    Label4 = place(new QLabel(gameArea), "Label4", layout::kLabel4);
    Label4->setFont(sizedFont(font(), 16));

    // The drawing is larger than its box and is cut to it, never scaled.
    Image3 = place(new TPicture(drawLineDrawing, gameArea), "Image3", layout::kImage3);

    Panel_choix_humain = place(new TMovePanel(gameArea), "Panel_choix_humain", layout::kPanelChoixHumain);
    // The counter grows towards this panel, whichever way the language reads; in a face
    // wider than the one the window was laid out in, the last turn's count would run under it.
    condenseToFit(Label4, counterText(quorvish::GameState().MaxMoves, locale()), layout::kPanelChoixHumain.x() - layout::kLabel4.x());
    keepInkInBox(Label4, counterText(quorvish::GameState().MaxMoves, locale()));

    const QIcon coin = drawCoinGlyph();
    const auto *heldKeys = new THeldKeys(this);
    auto moveButton = [&](const char *name, const QRect &where, const QString &caption, const QString &hint) {
        auto *button = place(new TCoinButton(coin, caption, *heldKeys, Panel_choix_humain), name, where);
        condenseCaptionToFit(button);
        setHint(button, hint);
        button->setEnabled(false);
        return button;
    };
    //: Move button, 61 pixels wide beside the coin, 11-pixel font: your language's usual
    //: word for the side of a coin with its value. A word up to a sixth too long is drawn
    //: condensed. The letter after & plays it alone and with Alt: it must differ from
    //: Heads' and from the menu titles'.
    const QString tailsCaption = tr("&Tails");
    //: Move button, 61 pixels wide beside the coin, 11-pixel font: your language's usual
    //: word for the side of a coin with the head. Its length and letter as for Tails.
    const QString headsCaption = tr("&Heads");
    //: Hint line (150 pixels, 11-pixel font) and screen-reader name of the Tails button
    pile = moveButton("pile", layout::kPile, tailsCaption, tr("play Tails"));
    //: Hint line (150 pixels, 11-pixel font) and screen-reader name of the Heads button
    face = moveButton("face", layout::kFace, headsCaption, tr("play Heads"));
    connect(pile, &QPushButton::clicked, this, &TMainForm::pileClick);
    connect(face, &QPushButton::clicked, this, &TMainForm::faceClick);
    connect(pile, &TCoinButton::rightPressed, this, &TMainForm::pileMouseDown);
    connect(face, &TCoinButton::rightPressed, this, &TMainForm::faceMouseDown);
}

void TMainForm::createHintLine()
{
    QStatusBar *StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(layout::kHintLineHeight);
    StatusBar1->setSizeGripEnabled(false);

    hintPanel = new THintLine(this, menuBar(), StatusBar1);
    hintPanel->setObjectName(QStringLiteral("hintPanel"));
    hintPanel->setFixedWidth(layout::kHintPanelWidth);
    hintPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(hintPanel);

    // The hint line takes no input; its text keeps the colour of enabled text.
    QPalette readable = StatusBar1->palette();
    readable.setColor(QPalette::Disabled, QPalette::WindowText, readable.color(QPalette::Active, QPalette::WindowText));
    StatusBar1->setPalette(readable);
    StatusBar1->setEnabled(false);

    // The news of each turn is the status bar's, as a reader tells a status bar's news: as
    // it is, without first naming it a notification.
    announcer = new TAnnouncer(StatusBar1);
    announcer->setObjectName(QStringLiteral("announcer"));
    TPushButtonAccessible::setDescribedBy(pile, announcer);
    TPushButtonAccessible::setDescribedBy(face, announcer);
    // A screen reader's "where am I" on a move button reads the standing.
    announcer->describeWhileFocused({pile, face});
}

void TMainForm::FormCreate()
{
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    setFixedSize(layout::kWindow);
    panel_a_propos->setGeometry(inParent(gameArea, layout::kPanelAPropos));
    Nouvellepartie1Click();
    Humain1->setChecked(true);
    VELMOR2->setChecked(true);
}

void TMainForm::Nouvellepartie1Click()
{
    random_.Reseed();
    panel_a_propos->hide();
    Timer1->stop();
    repaint();
    quorvish::NewGame(state_);
    UpdateDisplay();
    if (state_.MaxMoves > 0 && Humain1->isChecked()) {
        pile->setEnabled(true);
        face->setEnabled(true);
        homeKeyboard();
    }
    announcer->announce(newGameNews(state_, locale()));
}

void TMainForm::Quitter1Click()
{
    close();
}

void TMainForm::pileClick()
{
    state_.Choice[1] = CoinSide::Pile;
    HumanMoved();
}

void TMainForm::faceClick()
{
    state_.Choice[1] = CoinSide::Face;
    HumanMoved();
}

void TMainForm::HumanMoved()
{
    if (!VELMOR2->isChecked())
        return;
    const int humanBefore = state_.Score[1];
    quorvish::PlayVelmorTurn(state_, random_);
    UpdateDisplay();
    if (quorvish::IsGameOver(state_)) {
        // The disabled move buttons take no move until F2. The button with the keyboard goes
        // last, so that the keyboard does not hop to the other, about to be disabled, and a
        // screen reader announce it greyed.
        TCoinButton *last = face->hasFocus() ? face : pile;
        (last == pile ? face : pile)->setEnabled(false);
        last->setEnabled(false);
    }
    announcer->announce(turnNews(state_, state_.Score[1] != humanBefore, locale()));
}

void TMainForm::UpdateDisplay()
{
    setLabelText(Label4, counterText(state_.MoveCount, locale()));
    // Every text set reaches each listening screen reader, changed or not.
    for (auto [box, score] : {std::pair{Score1, state_.Score[1]}, std::pair{Score2, state_.Score[2]}}) {
        if (const QString text = numeral(score, locale()); box->text() != text)
            box->setText(text);
    }
    announcer->setStanding(heldStanding());
}

// The keyboard's visit to the other button is seen, not heard: a screen reader is told
// where the keyboard ends, and only if it moved, and then the turn.
void TMainForm::pileMouseDown()
{
    {
        const TUntoldFocusMoves untold;
        face->setFocus();
        face->repaint();
        pile->setFocus();
    }
    face->click();
}

void TMainForm::faceMouseDown()
{
    {
        const TUntoldFocusMoves untold;
        pile->setFocus();
        pile->repaint();
        face->setFocus();
    }
    pile->click();
}

void TMainForm::mazmenujoueur1()
{
    Humain1->setChecked(false);
    Panel_choix_humain->hide();
    Nouvellepartie1Click();
}

void TMainForm::Humain1Click()
{
    mazmenujoueur1();
    Humain1->setChecked(true);
    //: The human's score caption again, 72 pixels at a 19-pixel font, after its strategy is
    //: chosen anew. The game's original language spells it the French way; give it in
    //: your language, as "Human :".
    setLabelText(Label1, tr("Humain :"));
    keepInkInBox(Label1, Label1->text());
    Panel_choix_humain->show();
}

void TMainForm::mazmenujoueur2()
{
    VELMOR2->setChecked(false);
    Nouvellepartie1Click();
}

void TMainForm::VELMOR2Click()
{
    mazmenujoueur2();
    setLabelText(Label2, tr("Velmor :"));
    keepInkInBox(Label2, Label2->text());
    VELMOR2->setChecked(true);
}

void TMainForm::Apropos1Click()
{
    panel_a_propos->setVisible(panel_a_propos->isHidden());
    if (Timer1->isActive())
        Timer1->stop();
    else
        Timer1->start();
}

void TMainForm::BitBtn1Click()
{
    panel_a_propos->hide();
    Timer1->stop();
}

void TMainForm::Timer1Timer()
{
    panel_a_propos->showNextFrame();
}

// The disabled buttons of a finished game drop the keyboard; a new game gives it back
// to Tails, so that Space plays at once.
void TMainForm::homeKeyboard()
{
    if (!pile->hasFocus() && !face->hasFocus() && panel_a_propos->isHidden())
        pile->setFocus();
    // A window not yet shown takes the keyboard without telling anyone.
    announcer->setStanding(heldStanding());
}

// The standing a move button is read with. Until the first turn it tells the new game too:
// a window that opens is read with the button that has the keyboard, and that once.
QString TMainForm::heldStanding() const
{
    return state_.MoveCount == 0 ? newGameNews(state_, locale()) : standingText(state_, locale());
}
