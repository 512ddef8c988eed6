#include "DefaultsComparison.h"

#include "ChangeRecorder.h"
#include "MdlRulesINI.h"

#include <array>

namespace {

struct TiberiumEntry {
    const char *section;
    const char *key;
    const char *name;
    const char *valueName;
    bool isSwitch; // the two switches record "no", whatever the working value
};

const std::array<TiberiumEntry, 12> TiberiumEntries{{
    {"General", "TiberiumGrows", "Allgemein", "Tiberium wächst", true},
    {"General", "TiberiumSpreads", "Allgemein", "Tiberium breitet sich aus", true},
    {"General", "GrowthRate", "Allgemein", "Wachsgeschwindigkeit", false},
    {"General", "VeinholeGrowthRate", "Allgemein", "Tiberiumabfall Wachsrate", false},
    {"General", "MaxVeinholeGrowth", "Allgemein", "Max. Tiberiumabfall grösse", false},
    {"General", "VeinDamage", "Allgemein", "Tiberiumabfall Zerstörkraft", false},
    {"Riparius", "Value", "Grünes Tib.", "Wert", false},
    {"Riparius", "Growth", "Grünes Tib.", "Wachsrate", false},
    {"Riparius", "Spread", "Grünes Tib.", "Ausbreitrate", false},
    {"Vinifera", "Value", "Blaues Tib.", "Wert", false},
    {"Vinifera", "Growth", "Blaues Tib.", "Wachsrate", false},
    {"Vinifera", "Spread", "Blaues Tib.", "Ausbreitrate", false},
}};

} // namespace

DefaultsComparison::DefaultsComparison(ChangeRecorder &changes) : m_changes(changes) {}

void DefaultsComparison::Compare(const QStringList &landTypeTags, const QStringList &movementTags) const
{
    using namespace MdlRulesINI;
    const QString tiberium = QStringLiteral("Tiberium");
    for (const TiberiumEntry &entry : TiberiumEntries) {
        const QString section = QString::fromUtf8(entry.section);
        const QString key = QString::fromUtf8(entry.key);
        const QString work = ReadValue(WorkLines, WorkIndex, section, key).Value;
        const QString def = ReadValue(DefLines, DefIndex, section, key).Value;
        if (work == def)
            continue;
        m_changes.AddChange(tiberium, QString::fromUtf8(entry.name), QString::fromUtf8(entry.valueName),
                            entry.isSwitch ? QStringLiteral("no") : ChangeRecorder::joined(work, def), false);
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
