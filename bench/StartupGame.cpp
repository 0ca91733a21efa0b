// The game started as main.cpp starts it, reporting its first frame.

#include "FirstFrame.h"
#include "MainUnit.h"
#include "Startup.h"

#include <QApplication>

int main(int, char *argv[])
{
    int argc = 1;
    QApplication app(argc, argv);
    prepareApplication();
    TMainForm window;
    FirstFrame frame(window);
    showCentred(window);
    return app.exec();
}
