#pragma once

#include "EditorTab.h"

#include <QStringView>

#include <array>

// The four kinds of unit, numbered in the order of their lists, their tabs and the change list.
enum class UnitKind { Buildings, Vehicles, Infantry, Aircraft };

// What belongs to one kind: the list section naming its units, the tab it is edited on and
// the change list's category of its differences.
struct UnitKindInfo {
    UnitKind Kind;
    QStringView ListSection;
    EditorTab Tab;
    QStringView Category;
};

namespace UnitKinds {

inline constexpr std::array<UnitKindInfo, 4> All{{
    {UnitKind::Buildings, u"BuildingTypes", EditorTab::Buildings, u"Gebäude"},
    {UnitKind::Vehicles, u"VehicleTypes", EditorTab::Vehicles, u"Einheiten"},
    {UnitKind::Infantry, u"InfantryTypes", EditorTab::Infantry, u"Infanterie"},
    {UnitKind::Aircraft, u"AircraftTypes", EditorTab::Aircraft, u"Flugzeuge"},
}};

constexpr const UnitKindInfo &of(UnitKind kind)
{
    return All[static_cast<std::size_t>(kind)];
}

constexpr int number(UnitKind kind)
{
    return static_cast<int>(kind);
}

} // namespace UnitKinds
