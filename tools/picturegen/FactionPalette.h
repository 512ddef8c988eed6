#pragma once

#include "UnitCatalog.h"

#include <QColor>

// The colours of a unit picture, by faction: GDI gold on dark, Nod red on black, the others grey.
struct FactionPalette {
    QColor backgroundTop;
    QColor backgroundBottom;
    QColor body;
    QColor shade;
    QColor outline;
    QColor band;
    QColor bandText;

    static FactionPalette forFaction(UnitCatalog::Faction faction);
};
