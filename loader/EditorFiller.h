#pragma once

#include "EditorPages.h"
#include "MdlRulesINI.h"

struct UnitValueType;

// Puts the open document into the pages and records in the change list the general page's and
// the units' differences from the defaults, as the comparison with the defaults gives them.
class EditorFiller {
public:
    EditorFiller(EditorPages &pages, ProgressReporter progress);

    // Resets the pages, clears the change list, fills the general page and the four unit
    // grids (progress 15, 25, 60, 80, 90).
    void Fill();

private:
    void resetPages();
    void fillGeneralPage();
    void listUnits(CtlUnitGrid *EditorPages::*gridMember, QStringView listSection);
    // Reads the unit's working section into record; false when it has none (the unit is skipped).
    bool readUnit(UnitValueType &record);
    // The same building record goes into the building lists of all four grids.
    void shareBuilding(const UnitValueType &record);

    EditorPages &m_pages;
    ProgressReporter m_progress;
};
