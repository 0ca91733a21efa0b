#include "MainUnit.h"
#include "Startup.h"

#include <QApplication>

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
    prepareApplication();
    TMainForm MainForm;
    showCentred(MainForm);
    return app.exec();
}
