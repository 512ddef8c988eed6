/*
 * Reads each unit kind's list section in the order of UnitKinds::All and takes the ids it names
 * through IdsOf. An id is kept only once, compared by folded spelling, under the first kind whose
 * list names it.
 */
#include "ListedUnits.h"

#include "GameValue.h"
#include "KeyedSection.h"
#include "UpperCase.h"

#include <QSet>

QList<ListedUnits::Unit> ListedUnits::Read(const OptionalLines &lines, const SektionIndex &index)
{
    QList<Unit> units;
    QSet<QString> seen;
    for (const UnitKindInfo &kind : UnitKinds::All) {
        for (const QString &id : IdsOf(MdlRulesINI::GetSektion(lines, index, kind.ListSection))) {
            const QString folded = UpperCase::folded(id);
            if (seen.contains(folded))
                continue;
            seen.insert(folded);
            units.append({&kind, id});
        }
    }
    return units;
}

QStringList ListedUnits::IdsOf(const OptionalLines &body)
{
    QStringList ids;
    const KeyedSection list(body);
    // FirstKeys gives each list number once, at its first line. Each value is trimmed by
    // GameValue::Text, and a value that names nothing is left out.
    for (const QString &number : list.FirstKeys()) {
        const QString id = GameValue::Text(list.Value(number)).toString();
        if (!GameValue::NamesNothing(id))
            ids.append(id);
    }
    return ids;
}
