#pragma once

#include <QStringView>

// The change list's categories of the pages that are no unit page; the unit kinds name theirs.
namespace ChangeCategory {

inline constexpr QStringView General = u"Allgemein";
inline constexpr QStringView Tiberium = u"Tiberium";
inline constexpr QStringView Weapons = u"Waffen";
inline constexpr QStringView Terrain = u"Gelände";
// The sections that no page edits, and under "Allgemein" the keys of [General] without a field.
inline constexpr QStringView Other = u"Übrige";

} // namespace ChangeCategory
