#include "Startup.h"

#include "Pictures.h"
#include "QuorvishConfig.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

void prepareApplication()
{
    // The desktop names the program after its entry, whose Name is "Darnow's Quorvish";
    // the display name is left unset so the window's own title stays "A Quorvish".
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVISH_DESKTOP_ID));
    // The coin is drawn at whatever size the desktop asks for: no icon theme is read at start.
    QApplication::setWindowIcon(drawCoinGlyph());
}

void showCentred(QWidget &window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
    window.show();
}
