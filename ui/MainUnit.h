#pragma once

// The game's window: its controls, menus and handlers, which play the turns through the engine.

#include "Accessible.h"
#include "Declarations.h"
#include "VelmorUnit.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QTimer;
class TAboutPanel;
class TAnnouncer;
class TBevel;
class TCoinButton;
class THintLine;
class TMovePanel;
class TPicture;
class TScoreBox;

/// The game's one window: the scores, the counter, the move buttons, the menus and the hint line.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);

    /// The game being played, for reading only.
    const quorvish::GameState &state() const { return state_; }

public slots:
    void Nouvellepartie1Click();
    void Quitter1Click();
    void pileClick();
    void faceClick();
    void Humain1Click();
    void VELMOR2Click();
    void Apropos1Click();
    void BitBtn1Click();
    void Timer1Timer();

private:
    void createMenus();
    void createGameArea();
    void createHintLine();

    void FormCreate();
    void HumanMoved();
    void UpdateDisplay();
    void pileMouseDown();
    void faceMouseDown();
    void mazmenujoueur1();
    void mazmenujoueur2();
    void homeKeyboard();
    QString heldStanding() const;

    quorvish::GameState state_;
    quorvish::RandomSource random_;

    QAction *Nouvellepartie1 = nullptr;
    QAction *Quitter1 = nullptr;
    QAction *Humain1 = nullptr;
    QAction *VELMOR2 = nullptr;
    QAction *Apropos1 = nullptr;

    QWidget *gameArea = nullptr;
    TBevel *Bevel1 = nullptr;
    TBevel *Bevel3 = nullptr;
    TBevel *Bevel4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    TScoreBox *Score1 = nullptr;
    TScoreBox *Score2 = nullptr;
    QLabel *Label4 = nullptr;
    TPicture *Image3 = nullptr;
    TMovePanel *Panel_choix_humain = nullptr;
    TCoinButton *pile = nullptr;
    TCoinButton *face = nullptr;
    THintLine *hintPanel = nullptr;
    TAnnouncer *announcer = nullptr;

    TAboutPanel *panel_a_propos = nullptr;
    QTimer *Timer1 = nullptr;
    TLateReaderGreeting lateReaderGreeting_{this};
};
