// The floor for the game's start: a bare Qt window of the same fixed size with a menu bar,
// a status bar and two push buttons, reporting its first frame the same way.

#include "FirstFrame.h"
#include "Layout.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

int main(int, char *argv[])
{
    int argc = 1;
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("A bare window"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New game"));
    window.menuBar()->addAction(QStringLiteral("&About"));
    auto *area = new QWidget(&window);
    (new QPushButton(QStringLiteral("&Tails"), area))->setGeometry(layout::inGameArea(layout::kPile));
    (new QPushButton(QStringLiteral("&Heads"), area))->setGeometry(layout::inGameArea(layout::kFace));
    window.setCentralWidget(area);
    window.statusBar()->showMessage(QString());
    window.setFixedSize(layout::kWindow);
    FirstFrame frame(window);
    window.show();
    return app.exec();
}
