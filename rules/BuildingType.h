#pragma once

#include <QString>

// One building in the building lists of the unit grids; shared, never changed once added.
struct BuildingType {
    QString SektionName; // the building's id, the name of its section
    QString UnitName;    // its display name (the Name key)
};
