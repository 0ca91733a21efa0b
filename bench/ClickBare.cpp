// The floor for a click on the X server: a bare Qt window of the game's size, with a menu
// bar like the game's, whose one push button, where the game's Tails button stands,
// rewrites two labels on every click, where the game's counter and a score stand: the
// least Qt can do for a turn, which changes both. It prints the button's and the counter's
// places, in the window's coordinates, for the harness that clicks it and the game alike.

#include "Layout.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("A bare button"));
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New game"));
    window.menuBar()->addAction(QStringLiteral("&About"));
    window.menuBar()->setFixedHeight(layout::kMenuBarHeight);
    auto *area = new QWidget(&window);
    window.setCentralWidget(area);
    window.setFixedSize(layout::kWindow);
    const QRect tails = layout::inGameArea(layout::kPile);
    auto *button = new QPushButton(QStringLiteral("&Tails"), area);
    button->setGeometry(tails);
    // The counter with the room it may grow into, up to the move buttons' panel.
    QRect counter = layout::kLabel4;
    counter.setRight(layout::kPanelChoixHumain.left() - 1);
    auto *label = new QLabel(QStringLiteral("Move : 0"), area);
    label->setGeometry(counter);
    auto *score = new QLabel(QStringLiteral("0"), area);
    score->setGeometry(layout::kScore1);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, label, [&] {
        ++clicks;
        label->setText(QStringLiteral("Move : %1").arg(clicks));
        score->setText(QString::number(clicks));
    });
    const QRect t = layout::inWindow(tails), c = layout::inWindow(counter);
    std::printf("tails %d %d %d %d counter %d %d %d %d\n", t.x(), t.y(), t.width(), t.height(), c.x(), c.y(), c.width(),
                c.height());
    std::fflush(stdout);
    window.show();
    return app.exec();
}
