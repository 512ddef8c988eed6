/*
 * Builds the five value grids and four unit grids that tests hand to EditorPages. attachTo fills
 * VGrid in array order and assigns the unit grids as building, unit, infantry and aircraft; the
 * pages only borrow the pointers, so EditorGrids must outlive them.
 */
#include "EditorGrids.h"

EditorGrids::EditorGrids()
{
    for (auto &grid : grids)
        grid = std::make_unique<CtlValueGrid>();
    for (auto &grid : unitGrids)
        grid = std::make_unique<CtlUnitGrid>();
}

void EditorGrids::attachTo(EditorPages &pages) const
{
    for (std::size_t i = 0; i < grids.size(); ++i)
        pages.VGrid[i] = grids[i].get();
    // The order of unitGrids fixes which grid each page gets: index 0 buildings, 1 units, 2
    // infantry, 3 aircraft.
    pages.BuildingGrid = unitGrids[0].get();
    pages.UnitGrid = unitGrids[1].get();
    pages.InfantryGrid = unitGrids[2].get();
    pages.AircraftGrid = unitGrids[3].get();
}
