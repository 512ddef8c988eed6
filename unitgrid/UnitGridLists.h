#pragma once

#include "BuildingType.h"

#include <QList>
#include <QStringList>
#include <memory>

// The building list of a grid: entries are shared by the four grids and never changed.
using BuildingTypeList = QList<std::shared_ptr<const BuildingType>>;

// What a unit grid is given by its owner and its page reads: the buildings and the faction ids.
struct UnitGridLists {
    BuildingTypeList BuildingList;
    QStringList NodList;
    QStringList GdiList;
};
