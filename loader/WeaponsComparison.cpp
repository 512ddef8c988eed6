#include "WeaponsComparison.h"

#include "ChangeRecorder.h"
#include "MdlRulesINI.h"
#include "WeaponCatalog.h"
#include "WeaponKeys.h"
#include "WeaponsPage.h"

WeaponsComparison::WeaponsComparison(ChangeRecorder &changes) : m_changes(changes) {}

void WeaponsComparison::Compare() const
{
    Compare(WeaponCatalog::Build(MdlRulesINI::WorkLines, MdlRulesINI::WorkIndex));
}

void WeaponsComparison::Compare(const WeaponCatalog &catalog) const
{
    for (const WeaponEntry &weapon : catalog.Weapons()) {
        compareSection(weapon.Id, WeaponKeys::Weapon);
        if (weapon.NamesWarheadFirst)
            compareSection(weapon.Warhead, WeaponKeys::Warhead);
    }
}

template <class Keys> void WeaponsComparison::compareSection(const QString &id, const Keys &keys) const
{
    using namespace MdlRulesINI;
    const OptionalLines work = GetSektion(WorkLines, WorkIndex, id);
    if (!work)
        return;
    const OptionalLines defaults = GetSektion(DefLines, DefIndex, id);
    const QString category = WeaponsPage::Category.toString();
    for (QStringView key : keys) {
        const QString workValue = GetKeyValue(work, key).Value;
        const QString defValue = GetKeyValue(defaults, key).Value;
        if (workValue != defValue)
            m_changes.AddChange(category, id, key.toString(), ChangeRecorder::joined(workValue, defValue),
                                false);
    }
}
