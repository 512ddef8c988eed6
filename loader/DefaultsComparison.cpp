#include "DefaultsComparison.h"

#include "ChangeRecorder.h"
#include "MdlRulesINI.h"
#include "WeaponsComparison.h"

#include <array>

namespace {

struct TiberiumEntry {
    const char *section;
    const char *key;
    const char *name;
    const char *valueName;
};

const std::array<TiberiumEntry, 12> TiberiumEntries{{
    {"General", "TiberiumGrows", "Allgemein", "Tiberium wächst"},
    {"General", "TiberiumSpreads", "Allgemein", "Tiberium breitet sich aus"},
    {"General", "GrowthRate", "Allgemein", "Wachsgeschwindigkeit"},
    {"General", "VeinholeGrowthRate", "Allgemein", "Tiberiumabfall Wachsrate"},
    {"General", "MaxVeinholeGrowth", "Allgemein", "Max. Tiberiumabfall Größe"},
    {"General", "VeinDamage", "Allgemein", "Tiberiumabfall Zerstörkraft"},
    {"Riparius", "Value", "Grünes Tib.", "Wert"},
    {"Riparius", "Growth", "Grünes Tib.", "Wachsrate"},
    {"Riparius", "Spread", "Grünes Tib.", "Ausbreitrate"},
    {"Vinifera", "Value", "Blaues Tib.", "Wert"},
    {"Vinifera", "Growth", "Blaues Tib.", "Wachsrate"},
    {"Vinifera", "Spread", "Blaues Tib.", "Ausbreitrate"},
}};

} // namespace

DefaultsComparison::DefaultsComparison(ChangeRecorder &changes) : m_changes(changes) {}

void DefaultsComparison::Compare(const QStringList &landTypeTags, const QStringList &movementTags) const
{
    using namespace MdlRulesINI;
    // The weapons follow the aircraft that the filling recorded last.
    WeaponsComparison(m_changes).Compare();
    const QString tiberium = QStringLiteral("Tiberium");
    for (const TiberiumEntry &entry : TiberiumEntries) {
        const QString section = QString::fromUtf8(entry.section);
        const QString key = QString::fromUtf8(entry.key);
        const QString work = ReadValue(WorkLines, WorkIndex, section, key).Value;
        const QString def = ReadValue(DefLines, DefIndex, section, key).Value;
        if (work == def)
            continue;
        m_changes.AddChange(tiberium, QString::fromUtf8(entry.name), QString::fromUtf8(entry.valueName),
                            ChangeRecorder::joined(work, def), false);
    }

    const QString terrain = QStringLiteral("Gelände");
    for (const QString &landType : landTypeTags) {
        const OptionalLines workSection = GetSektion(WorkLines, WorkIndex, landType);
        const OptionalLines defSection = GetSektion(DefLines, DefIndex, landType);
        const auto compare = [&](const QString &key, const QString &valueName) {
            const QString work = GetKeyValue(workSection, key).Value;
            const QString def = GetKeyValue(defSection, key).Value;
            if (work != def)
                m_changes.AddChange(terrain, landType, valueName, ChangeRecorder::joined(work, def), false);
        };
        compare(QStringLiteral("Buildable"), QStringLiteral("Bebaubar"));
        for (const QString &movement : movementTags)
            compare(movement, movement + QStringLiteral("-Speed"));
    }
}
