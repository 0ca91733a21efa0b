// Paints the program's icon, the coin of the move buttons, into the files a desktop reads:
// a PNG at each size of the hicolor theme, a scalable SVG, and a symbolic SVG in one colour
// for the desktop's panels, all from the one drawing.
// Usage: quorvish-icons OUTPUT-DIR ICON-NAME SIZE...

#include "Pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

bool writeImage(const QString &folder, const QString &name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawCoinGlyph().paint(&painter, image.rect());
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Writes an SVG of `size` units square into `folder`/`subfolder`, drawn by `draw`.
bool writeSvg(const QString &folder, const QString &subfolder, const QString &file, int size,
              const std::function<void(QPainter &)> &draw)
{
    const QString dir = folder + QLatin1Char('/') + subfolder;
    if (!QDir().mkpath(dir))
        return false;
    QSvgGenerator svg;
    svg.setFileName(dir + QLatin1Char('/') + file);
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QStringLiteral("Quorvish"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    draw(painter);
    return painter.end();
}

bool writeScalableSvgs(const QString &folder, const QString &name)
{
    // The coin's own 16-unit grid, shown at 64 pixels when nothing else asks for a size.
    const bool scalable = writeSvg(folder, QStringLiteral("scalable/apps"), name + QStringLiteral(".svg"), 64,
                                   [](QPainter &painter) { drawCoinGlyph().paint(&painter, QRect(0, 0, 64, 64)); });
    // Desktops draw a symbolic icon in their own colour for its one colour: Adwaita's dark gray.
    return scalable
        && writeSvg(folder, QStringLiteral("symbolic/apps"), name + QStringLiteral("-symbolic.svg"), 16,
                    [](QPainter &painter) {
                        painter.setRenderHint(QPainter::Antialiasing);
                        painter.fillPath(coinSilhouette(), QColor(0x2E, 0x34, 0x36));
                    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("Usage: quorvish-icons OUTPUT-DIR ICON-NAME SIZE...\n", stderr);
        return EXIT_FAILURE;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size < 1) {
            std::fprintf(stderr, "quorvish-icons: '%s' is not a size in pixels\n", argv[i]);
            return EXIT_FAILURE;
        }
        if (!writeImage(folder, name, size)) {
            std::fprintf(stderr, "quorvish-icons: cannot write the %d-pixel icon in %s\n", size, argv[1]);
            return EXIT_FAILURE;
        }
    }
    if (!writeScalableSvgs(folder, name)) {
        std::fprintf(stderr, "quorvish-icons: cannot write the scalable icons in %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
