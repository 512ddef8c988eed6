#pragma once

#include <QList>
#include <QWidget>
#include <limits>

// Chains the fields of a page for Tab in the order a reader sees them: region by region from
// the top; within a region the left column top to bottom, then the right column; within one
// line left to right. Hidden fields stay in the chain; Tab passes over them while hidden.
namespace TabChain {

// A horizontal band of the page, in the page's pixels: it ends at bottom, and its right column
// begins at columnSplit (no right column when it lies beyond the page).
struct Region {
    int bottom = std::numeric_limits<int>::max();
    int columnSplit = std::numeric_limits<int>::max();
};

// The page's descendants that Tab can stop at: fields, lists and buttons, not the inner parts
// of composite widgets (the line edit of a combo box) or plain scroll areas.
QList<QWidget *> Stops(const QWidget *page);

// Chains stops (descendants of page) by regions; a stop below every region joins the last one.
void Apply(QWidget *page, QList<QWidget *> stops, const QList<Region> &regions = {Region()});

} // namespace TabChain
