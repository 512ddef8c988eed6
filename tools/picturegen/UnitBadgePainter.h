#pragma once

#include "FactionPalette.h"
#include "UnitCatalog.h"

#include <QImage>
#include <QSize>

class QPainter;

// Draws a unit's picture: faction background, outline by kind, and the id in a band below.
class UnitBadgePainter {
public:
    static constexpr QSize PictureSize{67, 51};

    static QImage paint(const UnitCatalog::Entry &entry);

private:
    static void paintBackground(QPainter &painter, const FactionPalette &palette);
    static void paintBand(QPainter &painter, const UnitCatalog::Entry &entry, const FactionPalette &palette);
    static void paintFactionChips(QPainter &painter, int top);
    static void paintFrame(QPainter &painter, const FactionPalette &palette);
};
