/*
 * Draws text in a built-in 5 x 7 bitmap font as filled squares, one for each set pixel. drawText
 * prepares the painter once, then steps along the string and hands each character to drawGlyph.
 * drawGlyph finds the character by a linear search of the glyph table and paints its '#' cells.
 * textWidth uses the same advance of one glyph width plus one gap column, so callers can centre
 * text before drawing it.
 */
#include "PixelFont.h"

#include <QPainter>

#include <array>
#include <string_view>

namespace {

// One character's bitmap: each row string has GlyphWidth characters, '#' for a filled pixel and
// anything else for blank.
struct Glyph {
    char character;
    std::array<std::string_view, PixelFont::GlyphHeight> rows;
};

// The table holds only upper-case letters, digits, underscore and question mark; lower-case and
// any other character find no glyph.
constexpr std::array Glyphs{
    Glyph{'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    Glyph{'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    Glyph{'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    Glyph{'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    Glyph{'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    Glyph{'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    Glyph{'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    Glyph{'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    Glyph{'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    Glyph{'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    Glyph{'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    Glyph{'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    Glyph{'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    Glyph{'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    Glyph{'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    Glyph{'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    Glyph{'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    Glyph{'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    Glyph{'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    Glyph{'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    Glyph{'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    Glyph{'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    Glyph{'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    Glyph{'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    Glyph{'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    Glyph{'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    Glyph{'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    Glyph{'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    Glyph{'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    Glyph{'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    Glyph{'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    Glyph{'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    Glyph{'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    Glyph{'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    Glyph{'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    Glyph{'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    Glyph{'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    Glyph{'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
};

// Returns a pointer into the static table, which stays valid for the whole program, or nullptr
// when the character has no glyph.
const Glyph *findGlyph(QChar character)
{
    for (const Glyph &glyph : Glyphs) {
        // QLatin1Char widens the stored char so that it compares with a QChar.
        if (QLatin1Char(glyph.character) == character) {
            return &glyph;
        }
    }
    return nullptr;
}

} // namespace

int PixelFont::textWidth(const QString &text, int scale)
{
    // Empty text needs its own case, because the formula below would give minus one times scale.
    if (text.isEmpty()) {
        return 0;
    }
    // Each character advances GlyphWidth + 1 columns, minus the gap after the last one; e.g. "AB"
    // at scale 2 is (2 * 6 - 1) * 2 = 22 pixels.
    return (text.size() * (GlyphWidth + 1) - 1) * scale;
}

void PixelFont::drawText(QPainter &painter, QPoint origin, const QString &text, const QColor &color,
                         int scale)
{
    // The restore at the end undoes the pen, brush and antialiasing changes, leaving the caller's
    // painter as it was.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Antialiasing is off so that the square edges are not blended into their neighbours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPoint position = origin;
    for (QChar character : text) {
        drawGlyph(painter, position, character, scale);
        // The position advances even for a character without a glyph, so a blank cell keeps the
        // same width and textWidth still matches the drawing.
        position.rx() += (GlyphWidth + 1) * scale;
    }
    painter.restore();
}

// drawGlyph sets no colour itself; it relies on the brush and empty pen that drawText set up.
void PixelFont::drawGlyph(QPainter &painter, QPoint origin, QChar character, int scale)
{
    const Glyph *glyph = findGlyph(character);
    if (!glyph) {
        return;
    }
    // Rows run top to bottom and columns left to right from origin, so the row index maps to y and
    // the column to x.
    for (int row = 0; row < GlyphHeight; ++row) {
        for (int column = 0; column < GlyphWidth; ++column) {
            if (glyph->rows[row][column] == '#') {
                painter.drawRect(origin.x() + column * scale, origin.y() + row * scale, scale, scale);
            }
        }
    }
}
