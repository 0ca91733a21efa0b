#include "Controls.h"

#include <QFontDatabase>

QFont windowFont()
{
    // The window was laid out in MS Sans Serif. Where it is not installed, naming it would
    // have fontconfig search for a stand-in before Qt tries the next family, so it is named
    // only where it is there.
    static const bool original = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (original)
        families.prepend(QStringLiteral("MS Sans Serif"));
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
