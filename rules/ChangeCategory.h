#pragma once

#include <QCoreApplication>
#include <QString>

// The change list's categories of the pages that are no unit page; the unit kinds name theirs.
// Each is shown in the interface's language, so compare a category with Name(), never with the
// German source text.
namespace ChangeCategory {

inline constexpr const char *General = QT_TRANSLATE_NOOP("ChangeCategory", "Allgemein");
inline constexpr const char *Tiberium = QT_TRANSLATE_NOOP("ChangeCategory", "Tiberium");
inline constexpr const char *Weapons = QT_TRANSLATE_NOOP("ChangeCategory", "Waffen");
inline constexpr const char *Terrain = QT_TRANSLATE_NOOP("ChangeCategory", "Gelände");
// The sections that no page edits, and under "Allgemein" the keys of [General] without a field.
inline constexpr const char *Other = QT_TRANSLATE_NOOP("ChangeCategory", "Übrige");

inline QString Name(const char *category)
{
    return QCoreApplication::translate("ChangeCategory", category);
}

} // namespace ChangeCategory
