#include "MainUnit.h"
#include "Pictures.h"
#include "QuorvishConfig.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

// Without this check Qt aborts with a long plugin error when there is nowhere to show a window.
bool displayAvailable()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("quorvish: no display to show the game on; start it from a desktop session, "
                   "or under a virtual one with: xvfb-run quorvish\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication app(argc, argv);
    // The desktop names the program after its entry, whose Name is "Darnow's Quorvish";
    // the display name is left unset so the window's own title stays "A Quorvish".
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVISH_DESKTOP_ID));
    // Before it is installed the theme has no icon for it; the coin of the move buttons stands in.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORVISH_DESKTOP_ID), drawCoinGlyph()));

    TMainForm MainForm;
    const QRect screen = MainForm.screen()->availableGeometry();
    MainForm.move(screen.center() - MainForm.rect().center());
    MainForm.show();
    return app.exec();
}
