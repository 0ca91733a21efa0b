// Takes the software centres' screenshots from the game's own window, drawn offscreen: a
// game just begun, a game halfway through, the same under a dark scheme, and the about
// panel, each at the display's scale (run it again under QT_SCALE_FACTOR=2 for the @2x files).
// Usage: quorvish-screenshots OUTPUT-DIR WIDTH HEIGHT [LANGUAGE]

#include "MainUnit.h"
#include "Startup.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// A dark scheme as desktops ship them: light text on near-black grounds.
QPalette darkPalette()
{
    QPalette dark;
    const QColor text(0xE8, 0xE8, 0xE8);
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(0x2D, 0x2D, 0x2D)},
                                std::pair{QPalette::Button, QColor(0x35, 0x35, 0x35)},
                                std::pair{QPalette::Base, QColor(0x1E, 0x1E, 0x1E)},
                                std::pair{QPalette::AlternateBase, QColor(0x2A, 0x2A, 0x2A)},
                                std::pair{QPalette::Highlight, QColor(0x35, 0x84, 0xE4)},
                                std::pair{QPalette::Light, QColor(0x50, 0x50, 0x50)},
                                std::pair{QPalette::Midlight, QColor(0x42, 0x42, 0x42)},
                                std::pair{QPalette::Mid, QColor(0x28, 0x28, 0x28)},
                                std::pair{QPalette::Dark, QColor(0x1A, 0x1A, 0x1A)},
                                std::pair{QPalette::Shadow, QColor(0x0A, 0x0A, 0x0A)}})
        dark.setColor(role, colour);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                                     QPalette::HighlightedText, QPalette::BrightText})
        dark.setColor(role, text);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return dark;
}

// Half a game, played as a person might: mostly alternating, with a few repeats.
void playHalfAGame(TMainForm &window)
{
    auto *tails = window.findChild<QPushButton *>(QStringLiteral("pile"));
    auto *heads = window.findChild<QPushButton *>(QStringLiteral("face"));
    for (int turn = 0; turn < 50; ++turn)
        ((turn * 7 / 3) % 2 == 0 ? tails : heads)->click();
}

void openAbout(TMainForm &window)
{
    window.findChild<QAction *>(QStringLiteral("Apropos1"))->trigger();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fputs("Usage: quorvish-screenshots OUTPUT-DIR WIDTH HEIGHT [LANGUAGE]\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    prepareApplication();
    // The build's pictures are the English window, whatever the builder's desktop speaks.
    installTranslations({argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("C")});

    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QSize logical(QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());
    const qreal ratio = app.devicePixelRatio();
    const QString suffix = ratio > 1.0 ? QStringLiteral("@%1x").arg(qRound(ratio)) : QString();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "quorvish-screenshots: cannot make %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    const QPalette light = QApplication::palette();
    const struct {
        const char *name;
        QPalette palette;
        std::function<void(TMainForm &)> stage;
    } shots[] = {
        {"start", light, [](TMainForm &) {}},
        {"game", light, playHalfAGame},
        {"dark", darkPalette(), playHalfAGame},
        {"about", light, openAbout},
    };
    for (const auto &shot : shots) {
        QApplication::setPalette(shot.palette);
        TMainForm window;
        window.show();
        shot.stage(window);
        QApplication::processEvents();
        const QPixmap picture = window.grab();
        const QString file = QStringLiteral("%1/quorvish-%2%3.png").arg(folder, QLatin1String(shot.name), suffix);
        // The software-centre data gives each picture's size; a window of another size
        // would make it lie.
        if (picture.size() != logical * ratio) {
            std::fprintf(stderr, "quorvish-screenshots: the window is %dx%d, not %dx%d\n", picture.width(),
                         picture.height(), qRound(logical.width() * ratio), qRound(logical.height() * ratio));
            return EXIT_FAILURE;
        }
        if (!picture.save(file)) {
            std::fprintf(stderr, "quorvish-screenshots: cannot write %s\n", qPrintable(file));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
