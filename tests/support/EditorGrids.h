#pragma once

#include "CtlUnitGrid.h"
#include "CtlValueGrid.h"
#include "EditorPages.h"

#include <array>
#include <memory>

// The real grids of the main window's pages, without the window: five value grids, one
// per category, and the building, vehicle, infantry and aircraft grids.
struct EditorGrids {
    EditorGrids();

    // Hands the grids to pages as the main window hands its own.
    void attachTo(EditorPages &pages) const;

    std::array<std::unique_ptr<CtlValueGrid>, 5> grids;
    std::array<std::unique_ptr<CtlUnitGrid>, 4> unitGrids;
};
