// Draws the pictures the window shows as it opens, so that the program keeps them instead of
// drawing them at every start: each argument names a picture and its size in pixels, such
// as coin-16x16, written into OUTPUT-DIR under that name as raw premultiplied RGBA.
// Usage: quorvish-pictures OUTPUT-DIR PICTURE-WxH...

#include "Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("Usage: quorvish-pictures OUTPUT-DIR PICTURE-WxH...\n", stderr);
        return EXIT_FAILURE;
    }
    const QString folder = arguments.at(1);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "quorvish-pictures: cannot make %s\n", qPrintable(folder));
        return EXIT_FAILURE;
    }
    static const QRegularExpression form(QStringLiteral("^([a-z]+)-([0-9]+)x([0-9]+)$"));
    for (const QString &argument : arguments.mid(2)) {
        const QRegularExpressionMatch parts = form.match(argument);
        const QSize pixels = parts.hasMatch() ? QSize(parts.captured(2).toInt(), parts.captured(3).toInt()) : QSize();
        const QImage image = parts.hasMatch() ? drawKeptPicture(parts.captured(1), pixels).toImage() : QImage();
        if (image.isNull() || image.size() != pixels) {
            std::fprintf(stderr, "quorvish-pictures: no picture %s\n", qPrintable(argument));
            return EXIT_FAILURE;
        }
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QFile file(folder + QLatin1Char('/') + argument);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "quorvish-pictures: cannot write %s\n", qPrintable(file.fileName()));
            return EXIT_FAILURE;
        }
        for (int y = 0; y < rgba.height(); ++y)
            file.write(reinterpret_cast<const char *>(rgba.constScanLine(y)), rgba.width() * 4);
        if (!file.flush()) {
            std::fprintf(stderr, "quorvish-pictures: cannot write %s\n", qPrintable(file.fileName()));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
