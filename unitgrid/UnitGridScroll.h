#pragma once

// The arithmetic of the grid's two scroll bars, in twips.
namespace UnitGridScroll {

inline constexpr int RowHeight = 765;     // one picture row of the column
inline constexpr int PictureWidth = 1005; // the width of a unit's picture
inline constexpr int PageStep = 400;      // one step of the page scroll bar

// Whole picture rows that fit in a column of the given inner height.
int WholeRows(int innerHeight);
// The largest position of the picture bar: ShownCount - Int(S / 765) when the shown
// units do not all fit, else 0 (the bar is then disabled).
int PictureScrollMaximum(int shownCount, int innerHeight);
// The number of 400-twip steps that a page taller than its frame needs, rounded up;
// 0 when the page fits (the bar is then disabled).
int PageScrollSteps(int pageHeight, int frameInnerHeight);

} // namespace UnitGridScroll
