// The floor for a click on the X server: a bare Qt window of the game's size whose one push
// button, where the game's Tails button stands, rewrites a label on every click.

#include <QApplication>
#include <QLabel>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("A bare button"));
    window.setFixedSize(274, 185);
    auto *button = new QPushButton(QStringLiteral("&Tails"), &window);
    button->setGeometry(200, 39, 61, 55);
    auto *label = new QLabel(QStringLiteral("Move : 0"), &window);
    label->setGeometry(106, 128, 88, 20);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, label, [&] { label->setText(QStringLiteral("Move : %1").arg(++clicks)); });
    window.show();
    return app.exec();
}
