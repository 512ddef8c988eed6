#pragma once

#include <QStringList>
#include <array>

// The main window's hidden lists, fixed at design time: the keys of each general
// category and the ids that count as GDI and as Nod.
namespace DesignLists {

// LstUse(0) ... LstUse(4): the keys of each general category, in display order.
const std::array<QStringList, 5> &LstUse();
// LstGDIUnits (48 ids) and LstNODUnits (44 ids), in list order.
const QStringList &LstGDIUnits();
const QStringList &LstNODUnits();

} // namespace DesignLists
