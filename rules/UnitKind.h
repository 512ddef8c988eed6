#pragma once

#include "EditorTab.h"

#include <QCoreApplication>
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
    const char *Category; // translated where shown: UnitKinds::categoryName()
};

namespace UnitKinds {

inline constexpr std::array<UnitKindInfo, 4> All{{
    {UnitKind::Buildings, u"BuildingTypes", EditorTab::Buildings, QT_TRANSLATE_NOOP("UnitKinds", "Gebäude")},
    {UnitKind::Vehicles, u"VehicleTypes", EditorTab::Vehicles, QT_TRANSLATE_NOOP("UnitKinds", "Einheiten")},
    {UnitKind::Infantry, u"InfantryTypes", EditorTab::Infantry, QT_TRANSLATE_NOOP("UnitKinds", "Infanterie")},
    {UnitKind::Aircraft, u"AircraftTypes", EditorTab::Aircraft, QT_TRANSLATE_NOOP("UnitKinds", "Flugzeuge")},
}};

constexpr const UnitKindInfo &of(UnitKind kind)
{
    return All[static_cast<std::size_t>(kind)];
}

// The change list's category of the kind's differences, in the interface's language.
inline QString categoryName(const UnitKindInfo &info)
{
    return QCoreApplication::translate("UnitKinds", info.Category);
}

constexpr int number(UnitKind kind)
{
    return static_cast<int>(kind);
}

} // namespace UnitKinds
