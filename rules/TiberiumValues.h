#pragma once

#include "PageValue.h"

#include <QCoreApplication>
#include <QList>
#include <QStringView>

#include <array>

// What the Tiberium page edits: the switches and texts of [General] and, for each kind of
// Tiberium, three values of its section, with the names the change list gives them.
namespace TiberiumValues {

// One value of the page: its key and its name in the change list (translated where shown).
struct Row {
    QStringView key;
    const char *valueName;
};

// One kind: the section read and compared, a section written alongside it (or empty), and the
// object name of its changes.
struct Kind {
    QStringView section;
    QStringView copySection;
    const char *changeName;
};

inline constexpr QStringView GeneralSection = u"General";
inline constexpr const char *GeneralName = QT_TRANSLATE_NOOP("TiberiumValues", "Allgemein");

inline constexpr std::array<Row, 2> Switches{{
    {u"TiberiumGrows", QT_TRANSLATE_NOOP("TiberiumValues", "Tiberium wächst")},
    {u"TiberiumSpreads", QT_TRANSLATE_NOOP("TiberiumValues", "Tiberium breitet sich aus")},
}};

inline constexpr std::array<Row, 4> GeneralTexts{{
    {u"GrowthRate", QT_TRANSLATE_NOOP("TiberiumValues", "Wachsgeschwindigkeit")},
    {u"VeinholeGrowthRate", QT_TRANSLATE_NOOP("TiberiumValues", "Tiberiumabfall Wachsrate")},
    {u"MaxVeinholeGrowth", QT_TRANSLATE_NOOP("TiberiumValues", "Max. Tiberiumabfall Größe")},
    {u"VeinDamage", QT_TRANSLATE_NOOP("TiberiumValues", "Tiberiumabfall Zerstörkraft")},
}};

inline constexpr std::array<Row, 3> KindTexts{{
    {u"Value", QT_TRANSLATE_NOOP("TiberiumValues", "Wert")},
    {u"Growth", QT_TRANSLATE_NOOP("TiberiumValues", "Wachsrate")},
    {u"Spread", QT_TRANSLATE_NOOP("TiberiumValues", "Ausbreitrate")},
}};

inline constexpr std::array<Kind, 2> Kinds{{
    {u"Riparius", {}, QT_TRANSLATE_NOOP("TiberiumValues", "Grünes Tib.")},
    {u"Vinifera", u"Aboreus", QT_TRANSLATE_NOOP("TiberiumValues", "Blaues Tib.")},
}};

// A name of this table as the change list shows it, in the interface's language.
inline QString Shown(const char *name)
{
    return QCoreApplication::translate("TiberiumValues", name);
}

// Every value of the page, in the order the change list shows them.
QList<PageValue> All();

} // namespace TiberiumValues
