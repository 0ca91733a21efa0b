// The floor for a click on the X server: a bare Qt window of the game's size whose one push
// button, where the game's Tails button stands, rewrites a label on every click.

#include "Layout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("A bare button"));
    window.setFixedSize(layout::kWindow);
    auto *button = new QPushButton(QStringLiteral("&Tails"), &window);
    button->setGeometry(layout::inWindow(layout::inGameArea(layout::kPile)));
    // The counter with the room it may grow into, up to the move buttons' panel.
    auto *label = new QLabel(QStringLiteral("Move : 0"), &window);
    QRect counter = layout::inWindow(layout::kLabel4);
    counter.setRight(layout::kPanelChoixHumain.left() - 1);
    label->setGeometry(counter);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, label, [&] { label->setText(QStringLiteral("Move : %1").arg(++clicks)); });
    window.show();
    return app.exec();
}
