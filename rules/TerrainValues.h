#pragma once

#include "PageValue.h"

#include <QCoreApplication>
#include <QList>
#include <QStringView>

#include <array>

// What the terrain page edits: per terrain type (a section) its buildability and one speed
// per kind of movement (a key), with the names the change list gives them.
namespace TerrainValues {

inline constexpr std::array<QStringView, 12> LandTypes{u"Clear", u"Rough", u"Road",     u"Water",
                                                       u"Rock",  u"Wall",  u"Tiberium", u"Weeds",
                                                       u"Beach", u"Ice",   u"Railroad", u"Tunnel"};
inline constexpr std::array<QStringView, 6> Movements{u"Foot",  u"Wheel", u"Track",
                                                      u"Float", u"Hover", u"Amphibious"};

inline constexpr QStringView BuildableKey = u"Buildable";
// The change list's name of the buildability, in the interface's language.
inline QString BuildableName()
{
    return QCoreApplication::translate("TerrainValues", "Bebaubar");
}

// The change list's name of the speed of movement: "Foot-Speed".
QString SpeedName(QStringView movement);

// Every value of the page, in the order the change list shows them.
QList<PageValue> All();

} // namespace TerrainValues
