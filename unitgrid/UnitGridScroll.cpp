/*
 * Scroll arithmetic in twips. For example, 10 shown rows in a column of 3000 give WholeRows 3 and
 * a maximum of 7. A page of 1000 in a frame of 150 needs (850+399)/400 = 3 steps.
 */
#include "UnitGridScroll.h"

#include <algorithm>

int UnitGridScroll::WholeRows(int innerHeight)
{
    return std::max(innerHeight, 0) / RowHeight;
}

int UnitGridScroll::PictureScrollMaximum(int shownCount, int innerHeight)
{
    if (shownCount * RowHeight <= std::max(innerHeight, 0))
        return 0;
    return shownCount - WholeRows(innerHeight);
}

int UnitGridScroll::PageScrollSteps(int pageHeight, int frameInnerHeight)
{
    const int excess = pageHeight - std::max(frameInnerHeight, 0);
    return excess > 0 ? (excess + PageStep - 1) / PageStep : 0;
}
