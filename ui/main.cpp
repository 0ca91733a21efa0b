// The program: the game's one window, shown until it is closed.

#include "Accessible.h"
#include "MainUnit.h"
#include "Startup.h"

#include <QApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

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

// A standard stream started closed would be the number of the next file opened, such as
// the display connection, and a message meant for it would corrupt that. A reader of
// standard error that has gone away would make the next message end the game.
void protectStandardStreams()
{
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            // open gives the lowest free number, which is this stream's.
            if (open("/dev/null", O_RDWR) != stream)
                std::_Exit(EXIT_FAILURE);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

QString firstWarning;

// Says in one line why the display could not be opened, the platform's own first complaint
// if it made one, and ends at once: what the platform half made is not worth tearing down.
[[noreturn]] void cannotOpenTheDisplay(const QString &otherwise)
{
    std::fprintf(stderr, "quorvish: cannot open the display: %s\n",
                 qPrintable(firstWarning.isEmpty() ? otherwise : firstWarning));
    std::_Exit(EXIT_FAILURE);
}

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
    cannotOpenTheDisplay(message.section(QLatin1Char('\n'), 0, 0));
}

} // namespace

int main(int, char *argv[])
{
    protectStandardStreams();
    if (!displayAvailable()) {
        // Named as it was started, the command works where it was typed: from a source
        // tree the game is not on the path.
        std::fprintf(stderr,
                     "quorvish: no display to show the game on; start it from a desktop session, "
                     "or under a virtual one with: xvfb-run %s\n",
                     argv[0]);
        return EXIT_FAILURE;
    }

    // The game takes no options, so none of Qt's own (-stylesheet, -reverse, ...) reach it.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    qInstallMessageHandler(openingDisplayMessage);
    // The menu bar is the window's own, decided here for every menu bar: before the
    // application is made, or Qt asks the session bus for a desktop's global menu.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    TReaderSwitch::prepare();
    QApplication app(qtArgc, qtArgv);
    qInstallMessageHandler(nullptr);
    // A platform may open without a single screen, such as a frame buffer that is not there.
    if (QGuiApplication::screens().isEmpty())
        cannotOpenTheDisplay(QStringLiteral("the platform has no screen"));

    prepareApplication();
    TReaderSwitch readerSwitch;
    TMainForm MainForm;
    showCentred(MainForm);
    const int status = app.exec();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's Wayland client can deadlock as it disconnects from the compositor, its event
    // thread waiting for a read that the closing main thread never finishes: the window
    // gone, the process stayed, on a busy machine once in seven quits. The game keeps
    // nothing to save, so on Wayland it ends without taking the platform down.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
