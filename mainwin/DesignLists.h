#pragma once

#include <QStringList>

// The main window's hidden lists, fixed at design time: the ids that count as GDI and as Nod.
namespace DesignLists {

// LstGDIUnits (48 ids) and LstNODUnits (44 ids), in list order.
const QStringList &LstGDIUnits();
const QStringList &LstNODUnits();

} // namespace DesignLists
