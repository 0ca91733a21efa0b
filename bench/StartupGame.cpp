// The game started as main.cpp starts it, reporting its first frame: the window's own menu
// bar and the screen reader's switch decided before the application is made, as there.

#include "Accessible.h"
#include "FirstFrame.h"
#include "MainUnit.h"
#include "Startup.h"

#include <QApplication>

int main(int, char *argv[])
{
    int argc = 1;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    TReaderSwitch::prepare();
    QApplication app(argc, argv);
    prepareApplication();
    TReaderSwitch readerSwitch;
    TMainForm window;
    FirstFrame frame(window);
    showCentred(window);
    return app.exec();
}
