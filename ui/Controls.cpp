#include "Controls.h"

#include <QFontDatabase>

QFont windowFont()
{
    // The window was laid out in MS Sans Serif. Where it is not installed, naming it would
    // have fontconfig search for a stand-in before Qt tries the next family, so it is named
    // only where it is there. The list of installed families is read anyway, to draw the
    // first caption; asking whether one family is there would have fontconfig resolve it
    // as an alias first.
    static const bool original = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive);
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    if (original)
        families.prepend(QStringLiteral("MS Sans Serif"));
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
