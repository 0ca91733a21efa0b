#pragma once

// The hint line's panel (`hintPanel`): the hint of whatever lies under the pointer or is
// highlighted in a menu, gathered from the whole window.

#include <QLabel>

class QMainWindow;
class QMenuBar;

/// The panel of the window's status bar that shows the current hint: the control's under
/// the pointer, a menu title's on the bar, and while a menu is open its highlighted item's.
class THintLine : public QLabel {
    Q_OBJECT

public:
    /// A hint line for `window`, shown in `parent`, with the hints of `menus`' titles.
    THintLine(QMainWindow *window, QMenuBar *menus, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHint(const QString &hint);
    void showHintUnderPointer();

    QMainWindow *window_;
};
