#include "DefaultsComparison.h"

#include "ChangeRecorder.h"
#include "LandPage.h"
#include "MdlRulesINI.h"
#include "TiberiumPage.h"
#include "WeaponsComparison.h"

DefaultsComparison::DefaultsComparison(ChangeRecorder &changes) : m_changes(changes) {}

void DefaultsComparison::Compare(const QStringList &landTypeTags, const QStringList &movementTags) const
{
    using namespace MdlRulesINI;
    // The weapons follow the aircraft that the filling recorded last.
    WeaponsComparison(m_changes).Compare();
    for (const QList<PageValue> &values :
         {TiberiumPage::Values(), LandPage::Values(landTypeTags, movementTags)}) {
        for (const PageValue &value : values) {
            const QString work = ReadValue(WorkLines, WorkIndex, value.section, value.key).Value;
            const QString def = ReadValue(DefLines, DefIndex, value.section, value.key).Value;
            if (work != def)
                m_changes.AddChange(value.category, value.name, value.valueName,
                                    ChangeRecorder::joined(work, def), false);
        }
    }
}
