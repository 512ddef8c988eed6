#pragma once

#include <QFont>
#include <QStringList>

// The pages and grids are laid out in twips for 8.25 pt text with Arial's metrics; a wider
// font would clip their captions.
namespace DesignFont {

inline constexpr qreal PointSize = 8.25;

// Faces with Arial's metrics, the layouts' own first.
inline QStringList arialMetricFamilies()
{
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),       QStringLiteral("Liberation Sans"),
            QStringLiteral("Arimo"),         QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")};
}

// base in the first of families that is installed, at the design size; its other
// attributes stay as they are.
inline QFont font(const QStringList &families, QFont base = QFont())
{
    base.setFamilies(families);
    base.setPointSizeF(PointSize);
    return base;
}

} // namespace DesignFont
