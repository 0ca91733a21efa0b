#pragma once

// The about panel that covers the game area: its texts, the two frames of its figure and
// its OK button, under their names in the game's design (`panel_a_propos`, `BitBtn1`).

#include <QFrame>
#include <QPointer>

class QLabel;
class QPushButton;

/// The about panel over the game area: credits, a waving figure and OK. While it shows,
/// the keyboard is its own.
class TAboutPanel : public QFrame {
    Q_OBJECT

public:
    explicit TAboutPanel(QWidget *parent);

    /// The OK button, `BitBtn1`.
    QPushButton *okButton() const { return BitBtn1; }
    /// Shows the figure's other frame: `Image2` in place of `Image1`, or back.
    void showNextFrame();

    /// The panel's texts, in reading order, as a screen reader speaks them.
    QString credits();

signals:
    /// The panel was hidden and gave the keyboard back.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ensureContents();

    QLabel *Label22 = nullptr;
    QLabel *Label24 = nullptr;
    QLabel *Label25 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QPushButton *BitBtn1 = nullptr;

    // Where the keyboard was before the panel took it.
    QPointer<QWidget> focusBefore_;
};
