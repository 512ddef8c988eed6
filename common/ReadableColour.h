#pragma once

#include <QColor>
#include <cstdlib>

// Text colours that the design fixes on a background that the theme chooses: a colour that
// would vanish on a dark theme's background is lightened (on a light one darkened) until
// it reads.
namespace ReadableColour {

// Grey levels between text and background that read without effort.
inline constexpr int MinContrast = 100;
// A colour that has to change goes this far, so that its thin strokes read too.
inline constexpr int AdjustedContrast = 128;

inline int contrast(const QColor &a, const QColor &b)
{
    return std::abs(qGray(a.rgb()) - qGray(b.rgb()));
}

inline QColor on(const QColor &design, const QColor &background)
{
    if (contrast(design, background) >= MinContrast)
        return design;
    const bool darkBackground = qGray(background.rgb()) < 128;
    QColor colour = design;
    for (int step = 0; step < 32 && contrast(colour, background) < AdjustedContrast; ++step)
        colour = darkBackground ? colour.lighter(115) : colour.darker(115);
    return colour;
}

} // namespace ReadableColour
