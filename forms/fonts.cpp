/*
 * Builds fonts from an ordered list of faces, with a sans-serif hint that steers Qt's choice when
 * none of the listed faces is installed.
 */
#include "forms/fonts.h"

namespace ampelle {

QFont faceFont(const QStringList &families, qreal pointSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QFont defaultFormFont()
{
    return faceFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
        8.25);
}

} // namespace ampelle
