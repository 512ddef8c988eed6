#include "WeaponsComparison.h"

#include "ChangeRecorder.h"
#include "RulesDocument.h"
#include "WeaponCatalog.h"
#include "WeaponKeys.h"
#include "WeaponsPage.h"

WeaponsComparison::WeaponsComparison(ChangeRecorder &changes, const RulesDocument &work,
                                     const RulesDocument &defaults)
    : m_changes(changes), m_work(work), m_defaults(defaults)
{
}

void WeaponsComparison::Compare() const
{
    Compare(WeaponCatalog::Build(m_work.Lines(), m_work.Index()));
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
    const OptionalLines work = m_work.Section(id);
    if (!work)
        return;
    const OptionalLines defaults = m_defaults.Section(id);
    const QString category = WeaponsPage::Category.toString();
    for (QStringView key : keys) {
        const QString workValue = GetKeyValue(work, key).Value;
        const QString defValue = GetKeyValue(defaults, key).Value;
        if (workValue != defValue)
            m_changes.AddChange(category, id, key.toString(), ChangeRecorder::joined(workValue, defValue),
                                false);
    }
}
