// Start-up: the translations for the desktop's languages, and the window centred on the
// screen under the pointer and kept whole as monitors come and go. The centring is the
// game's design; how each desktop is asked for it is free to change.

#include "Startup.h"

#include "Controls.h"
#include "Pictures.h"
#include "QuorvishConfig.h"
#include "X11.h"

#include <QApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

void prepareApplication()
{
    // The desktop names the program after its entry, whose Name is "Darnow's Quorvish";
    // the display name is left unset so the window's own title stays "A Quorvish".
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVISH_DESKTOP_ID));
    // The coin is drawn at whatever size the desktop asks for: no icon theme is read at start.
    QApplication::setWindowIcon(drawCoinGlyph());
    // Widgets made from here on start in the window's font; the desktop's default font,
    // which nothing shows, is then never loaded.
    QApplication::setFont(windowFont());
    installTranslations(QLocale::system().uiLanguages());
}

namespace {

// Which way the player's language reads, asked by Qt as it installs a translation and
// mirrors every window by. The game's own translation answers it, so that the window reads
// the right way where Qt's own translations are not installed.
//: "RTL" in a language written from right to left (Arabic, Hebrew, Persian), "LTR" in
//: any other: the window is mirrored for "RTL".
[[maybe_unused]] const struct {
    const char *source, *comment;
} kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

} // namespace

void installTranslations(const QStringList &languages)
{
    for (QTranslator *previous : qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    const auto install = [](const QLocale &language, const QString &name, const QString &folder) {
        auto *translator = new QTranslator(qApp);
        if (translator->load(language, name, QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
        delete translator;
        return false;
    };
    // The window's numbers are written as its texts' language writes them (Arabic-Indic
    // digits under Arabic, say), and as in C under the window's own English.
    QLocale::setDefault(QLocale::c());
    for (const QString &language : languages) {
        // The window's own texts are English.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return;
        const QLocale locale(language);
        if (install(locale, QStringLiteral("quorvish"), QStringLiteral(":/i18n"))) {
            QLocale::setDefault(locale);
            // Qt's own texts, such as the score boxes' context menu, where the desktop has them.
            install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

std::optional<QPoint> centredPlace(const QRect &area, const QSize &size)
{
    if (area.isEmpty())
        return std::nullopt;
    const QPoint centred = area.center() - QRect(QPoint(0, 0), size).center();
    return QPoint(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
}

namespace {

// Has Qt give the window manager a fixed window's size hints afresh: in the pixels of the
// screen the window is on now, and with Qt's own gravity, which Qt's moves are made for.
void fixSizeAfresh(QWidget &window)
{
    const QSize fixed = window.minimumSize();
    if (fixed != window.maximumSize())
        return;
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window.setFixedSize(fixed);
}

// Keeps a window of fixed size whole as the monitors change: at a monitor's own scale as it
// moves onto it (the window manager would hold it to the size hints of the scale it opened
// at), and on the remaining monitors when its own is taken away.
void keepWhole(QWidget &window)
{
    QObject::connect(window.windowHandle(), &QWindow::screenChanged, &window,
                     [&window, ratio = window.devicePixelRatio()]() mutable {
                         // Qt 6.4 resizes the widget to its native window in the pixels of
                         // the screen it leaves, and not again in those of the screen it
                         // comes to: under Openbox, on a busy machine, the window flipped
                         // to the other monitor's scale and back as it was framed, and
                         // stayed drawn in a quarter of itself.
                         if (const QSize size = window.windowHandle()->size(); window.size() != size)
                             window.resize(size);
                         // Until the window is mapped, Qt's screen for it is a guess that
                         // follows the window manager's frame as it is made, from the
                         // desktop's top left corner (Openbox): acted on, the new size
                         // hints would move the window there.
                         if (!window.testAttribute(Qt::WA_Mapped) || window.devicePixelRatio() == ratio)
                             return;
                         ratio = window.devicePixelRatio();
                         fixSizeAfresh(window);
                     });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &window, [&window] {
        // Once Qt has given the window another screen.
        QTimer::singleShot(0, &window, [&window] {
            const QRect area = window.screen() ? window.screen()->availableGeometry() : QRect();
            const QRect frame = window.frameGeometry();
            if (area.isEmpty() || area.contains(frame))
                return;
            const auto within = [](int start, int length, int first, int last) {
                return std::max(first, std::min(start, last - length + 1));
            };
            fixSizeAfresh(window);
            window.move(within(frame.left(), frame.width(), area.left(), area.right()),
                        within(frame.top(), frame.height(), area.top(), area.bottom()));
        });
    });
}

} // namespace

void showCentred(QWidget &window)
{
    // The player is looking where the pointer is. With no free area to centre in (a
    // monitor switched off), the window manager places the window rather than the game
    // asking for a place that may be off every screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = window.screen();
    if (!screen) {
        window.show();
        keepWhole(window);
        return;
    }
    window.setScreen(screen);
    const QRect area = screen->availableGeometry();
    const QSize size = window.size();
    const std::optional<QPoint> place = centredPlace(area, size);
    // Placed before its native window is made: that is made at the scale of the screen its
    // place is on, the desktop's top left corner's for a window not yet placed, and Qt 6.11
    // keeps that scale when the window is then moved onto another screen.
    if (place)
        window.setGeometry(QRect(*place, size));
    // On X11 the middle of the frame, title bar included, goes to the middle of the area:
    // the window maps at once, the manager asked to keep its middle where the window's is,
    // and once the manager tells the frame it drew, a frame off the middle is moved there.
    showWithCentreGravityOnX11(window);
    keepWhole(window);
    watchFrameOnX11(window, [&window, screen = QPointer<QScreen>(screen), area, size](QMargins frame) {
        if (!screen)
            return;
        // In Qt's pixels of the screen the window opens on, rounded up, so that the frame
        // of a window as large as its screen keeps its title bar on it.
        const qreal ratio = screen->devicePixelRatio();
        const auto scaled = [ratio](int native) { return int(std::ceil(native / ratio)); };
        const QMargins margins(scaled(frame.left()), scaled(frame.top()), scaled(frame.right()),
                               scaled(frame.bottom()));
        const std::optional<QPoint> framed = centredPlace(area, size.grownBy(margins));
        if (!framed)
            return;
        const QPoint place = *framed + QPoint(margins.left(), margins.top());
        const QPoint off = window.geometry().topLeft() - place;
        if (std::abs(off.x()) > 2 || std::abs(off.y()) > 2)
            window.setGeometry(QRect(place, size));
    });
}
