#include "Startup.h"

#include "Controls.h"
#include "Pictures.h"
#include "QuorvishConfig.h"

#include <QApplication>
#include <QCursor>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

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
    for (const QString &language : languages) {
        // The window's own texts are English.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return;
        if (install(QLocale(language), QStringLiteral("quorvish"), QStringLiteral(":/i18n"))) {
            // Qt's own texts, such as the score boxes' context menu, where the desktop has them.
            install(QLocale(language), QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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

void showCentred(QWidget &window)
{
    // The player is looking where the pointer is. With no free area to centre in (a
    // monitor switched off), the window manager places the window rather than the game
    // asking for a place that may be off every screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = window.screen();
    if (screen) {
        window.setScreen(screen);
        if (const std::optional<QPoint> place = centredPlace(screen->availableGeometry(), window.size()))
            window.move(*place);
    }
    window.show();
}
