#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

class QPainter;

// A 5 x 7 pixel font for upper-case ids: drawn pixel by pixel, it stays crisp at the small
// sizes of the unit pictures and does not depend on the fonts of the machine.
class PixelFont {
public:
    static constexpr int GlyphWidth = 5;
    static constexpr int GlyphHeight = 7;

    static int textWidth(const QString &text, int scale);
    // Draws text with its top-left corner at origin; each font pixel becomes scale x scale pixels.
    // Characters without a glyph are left blank.
    static void drawText(QPainter &painter, QPoint origin, const QString &text, const QColor &color,
                         int scale);

private:
    static void drawGlyph(QPainter &painter, QPoint origin, QChar character, int scale);
};
