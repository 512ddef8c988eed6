/*
 * Builds a 67 x 51 unit picture in four layers: a faction gradient over the upper 40 rows, the
 * outline of the unit's shape from SilhouettePainter, a band with the unit's id in rows 40 to 50,
 * and a one-pixel frame around it all. The palette comes from the entry's faction and is passed to
 * each layer. The result is converted to RGB888.
 */
#include "UnitBadgePainter.h"

#include "Canvas.h"
#include "PixelFont.h"
#include "SilhouettePainter.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
// First row of the band; the gradient and the silhouette lie above it.
constexpr int BandTop = 40;
constexpr int TextLeft = 3;
constexpr int ChipSize = 5;
} // namespace

QImage UnitBadgePainter::paint(const UnitCatalog::Entry &entry)
{
    const FactionPalette palette = FactionPalette::forFaction(entry.faction);
    QImage image = Canvas::make(PictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    paintBackground(painter, palette);
    SilhouettePainter(painter, palette).paint(entry.shape);
    paintBand(painter, entry, palette);
    paintFrame(painter, palette);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

void UnitBadgePainter::paintBackground(QPainter &painter, const FactionPalette &palette)
{
    QLinearGradient gradient(0, 0, 0, BandTop);
    gradient.setColorAt(0, palette.backgroundTop);
    gradient.setColorAt(1, palette.backgroundBottom);
    painter.fillRect(QRect(0, 0, PictureSize.width(), BandTop), gradient);
}

void UnitBadgePainter::paintBand(QPainter &painter, const UnitCatalog::Entry &entry,
                                 const FactionPalette &palette)
{
    const int bandHeight = PictureSize.height() - BandTop;
    painter.fillRect(QRect(0, BandTop, PictureSize.width(), bandHeight), palette.band);
    // Centres the glyphs in the 11-row band. With a glyph height of 7, for instance, text would
    // start at row 40 + 2 = 42.
    const int textTop = BandTop + (bandHeight - PixelFont::GlyphHeight) / 2;
    PixelFont::drawText(painter, QPoint(TextLeft, textTop), entry.id, palette.bandText, 1);
    // Only entries of the shared faction get the two colour chips.
    if (entry.faction == UnitCatalog::Faction::Shared) {
        paintFactionChips(painter, textTop + 1);
    }
}

// Units of both factions show a gold and a red chip beside their id.
void UnitBadgePainter::paintFactionChips(QPainter &painter, int top)
{
    // Two 5 x 5 chips in the two factions' band colours, with one pixel between them, ending 3
    // pixels from the right edge. With right at 64, the first chip spans x 53..57 and the second
    // spans 59..63.
    const int right = PictureSize.width() - 3;
    painter.fillRect(QRect(right - 2 * ChipSize - 1, top, ChipSize, ChipSize),
                     FactionPalette::forFaction(UnitCatalog::Faction::Gdi).band);
    painter.fillRect(QRect(right - ChipSize, top, ChipSize, ChipSize),
                     FactionPalette::forFaction(UnitCatalog::Faction::Nod).band);
}

void UnitBadgePainter::paintFrame(QPainter &painter, const FactionPalette &palette)
{
    painter.setPen(palette.outline);
    painter.setBrush(Qt::NoBrush);
    // A QRect outlined with a one-pixel pen covers its right and bottom edges inclusively.
    // Shrinking the size to 66 x 50 puts the lines on the last column and row instead of past
    // them.
    painter.drawRect(QRect(QPoint(0, 0), PictureSize - QSize(1, 1)));
}
