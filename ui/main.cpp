// The program: the game's one window, shown until it is closed.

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

QString firstWarning;

// While the display is being opened, Qt's complaints are kept; if it cannot be opened, Qt
// would abort with a page of advice: the player gets one line saying what failed instead.
void openingDisplayMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        // The platform's own first complaint names the cause, such as the display it could not reach.
        const bool fromPlatform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
        if (fromPlatform && firstWarning.isEmpty())
            firstWarning = message.section(QLatin1Char('\n'), 0, 0);
        return;
    }
    const QString reason = firstWarning.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0) : firstWarning;
    std::fprintf(stderr, "quorvish: cannot open the display: %s\n", qPrintable(reason));
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("quorvish: no display to show the game on; start it from a desktop session, "
                   "or under a virtual one with: xvfb-run quorvish\n",
                   stderr);
        return EXIT_FAILURE;
    }

    // The game takes no options, so none of Qt's own (-stylesheet, -reverse, ...) reach it.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    qInstallMessageHandler(openingDisplayMessage);
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);

    prepareApplication();
    TMainForm MainForm;
    showCentred(MainForm);
    return app.exec();
}
