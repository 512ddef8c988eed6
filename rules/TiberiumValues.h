#pragma once

#include "PageValue.h"

#include <QList>
#include <QStringView>

#include <array>

// What the Tiberium page edits: the switches and texts of [General] and, for each kind of
// Tiberium, three values of its section, with the names the change list gives them.
namespace TiberiumValues {

// One value of the page: its key and its name in the change list.
struct Row {
    QStringView key;
    QStringView valueName;
};

// One kind: the section read and compared, a section written alongside it (or empty), and the
// object name of its changes.
struct Kind {
    QStringView section;
    QStringView copySection;
    QStringView changeName;
};

inline constexpr QStringView GeneralSection = u"General";
inline constexpr QStringView GeneralName = u"Allgemein";

inline constexpr std::array<Row, 2> Switches{{
    {u"TiberiumGrows", u"Tiberium wächst"},
    {u"TiberiumSpreads", u"Tiberium breitet sich aus"},
}};

inline constexpr std::array<Row, 4> GeneralTexts{{
    {u"GrowthRate", u"Wachsgeschwindigkeit"},
    {u"VeinholeGrowthRate", u"Tiberiumabfall Wachsrate"},
    {u"MaxVeinholeGrowth", u"Max. Tiberiumabfall Größe"},
    {u"VeinDamage", u"Tiberiumabfall Zerstörkraft"},
}};

inline constexpr std::array<Row, 3> KindTexts{{
    {u"Value", u"Wert"},
    {u"Growth", u"Wachsrate"},
    {u"Spread", u"Ausbreitrate"},
}};

inline constexpr std::array<Kind, 2> Kinds{{
    {u"Riparius", {}, u"Grünes Tib."},
    {u"Vinifera", u"Aboreus", u"Blaues Tib."},
}};

// Every value of the page, in the order the change list shows them.
QList<PageValue> All();

} // namespace TiberiumValues
