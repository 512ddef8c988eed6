#pragma once

#include <QFont>
#include <QStringList>

// The Tiberium and terrain pages are laid out in twips for an 8.25 pt font with Arial's
// metrics; a wider default font would clip their captions.
inline QFont pageFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setPointSizeF(8.25);
    return font;
}
