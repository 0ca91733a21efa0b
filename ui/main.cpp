// The program: the game's one window, shown until it is closed.

#include "Accessible.h"
#include "MainUnit.h"
#include "QtReleases.h"
#include "Startup.h"

#include <QApplication>
#include <QScreen>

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

// The scales a screen can show the window at: from half its size, where its smallest text
// is still a few pixels high, to eight times, twice the densest desktop screens' scale.
constexpr double smallestScale = 0.5;
constexpr double largestScale = 8;

QString fromTo(double low, double high)
{
    return QStringLiteral("%1 to %2").arg(low).arg(high);
}

// What sets a screen's own `scale`, before QT_SCALE_FACTOR multiplies it, and what to do
// where that scale is not one a screen can show.
QString screenScaleSetting(double scale, QString *remedy)
{
    const QString scales = fromTo(smallestScale, largestScale);
    // A font resolution sets the scale against the 96 dots an inch of 1x.
    const QString resolutions = fromTo(smallestScale * 96, largestScale * 96);
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        *remedy = QStringLiteral("unset it, or give each screen a number from ") + scales;
        return QStringLiteral("QT_SCREEN_SCALE_FACTORS=") + qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    }
    if (qEnvironmentVariableIntValue("QT_FONT_DPI") > 0) {
        *remedy = QStringLiteral("unset it, or set it to a number from ") + resolutions;
        return QStringLiteral("QT_FONT_DPI=") + qEnvironmentVariable("QT_FONT_DPI");
    }
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        *remedy = QStringLiteral("set it to a number from %1 with xrdb, or remove it").arg(resolutions);
        return QStringLiteral("Xft.dpi: %1 in the desktop's X resources").arg(qRound(scale * 96));
    }
    *remedy = QStringLiteral("set the display's scale from ") + scales;
    return QStringLiteral("the desktop's display scale");
}

// Says which setting leaves a screen at a scale outside those, and what to do about it;
// nothing when every screen's scale is one of them. At a scale near nothing Qt shows no
// window at all, and far beyond them it takes the machine's whole memory for one.
QString unusableScale()
{
    const auto usable = [](double scale) { return scale >= smallestScale && scale <= largestScale; };
    bool globalSet = false;
    const double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&globalSet);
    const QString globalSetting = QStringLiteral("QT_SCALE_FACTOR=") + qEnvironmentVariable("QT_SCALE_FACTOR");
    for (const QScreen *screen : QGuiApplication::screens()) {
        const double scale = screen->devicePixelRatio();
        if (usable(scale))
            continue;
        QString cause;
        QString remedy;
        const double own = globalSet ? scale / global : scale;
        if (globalSet && !usable(global)) {
            cause = globalSetting;
            remedy = QStringLiteral("unset it, or set it to a number from ") + fromTo(smallestScale, largestScale);
        } else if (!usable(own)) {
            cause = screenScaleSetting(own, &remedy);
        } else {
            // Each is sound alone; multiplied, they are not.
            cause = QStringLiteral("%1 on a screen at %2 times").arg(globalSetting).arg(own);
            remedy = QStringLiteral("set it to a number from ") + fromTo(smallestScale / own, largestScale / own);
        }
        return QStringLiteral("%1 would show the window at %2 times its size, which no screen can; %3")
            .arg(cause)
            .arg(scale)
            .arg(remedy);
    }
    return {};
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
    if (const QString problem = unusableScale(); !problem.isEmpty()) {
        std::fprintf(stderr, "quorvish: %s\n", qPrintable(problem));
        return EXIT_FAILURE;
    }

    prepareApplication();
    TReaderSwitch readerSwitch;
    TMainForm MainForm;
    showCentred(MainForm);
    const int status = app.exec();
#if QUORVISH_QT_WAYLAND_HANGS_AT_QUIT
    // Qt 6.4's Wayland client's event thread waits for a read that the closing main thread
    // never finishes: the window gone, the process stayed, on a busy machine once in seven
    // quits. The game keeps nothing to save, so on Wayland it ends without taking the
    // platform down.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
#endif
    return status;
}
