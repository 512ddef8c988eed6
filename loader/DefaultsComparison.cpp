#include "DefaultsComparison.h"

#include "ChangeRecorder.h"
#include "LandPage.h"
#include "RulesDocument.h"
#include "TiberiumPage.h"
#include "WeaponsComparison.h"

DefaultsComparison::DefaultsComparison(ChangeRecorder &changes, const RulesDocument &work,
                                       const RulesDocument &defaults)
    : m_changes(changes), m_work(work), m_defaults(defaults)
{
}

void DefaultsComparison::Compare(const QStringList &landTypeTags, const QStringList &movementTags) const
{
    // The weapons follow the aircraft that the filling recorded last.
    WeaponsComparison(m_changes, m_work, m_defaults).Compare();
    for (const QList<PageValue> &values :
         {TiberiumPage::Values(), LandPage::Values(landTypeTags, movementTags)}) {
        for (const PageValue &value : values) {
            const QString work = m_work.Value(value.section, value.key);
            const QString def = m_defaults.Value(value.section, value.key);
            if (work != def)
                m_changes.AddChange(value.category, value.name, value.valueName,
                                    ChangeRecorder::joined(work, def), false);
        }
    }
}
