/*
 * Reads a change list back into plain values for comparison in tests. all copies every entry by
 * index through GetChange and stops the test program on any error. described and count work on
 * that copy: one turns each entry into a single string, the other counts entries matching a
 * category, object name and value name.
 */
#include "ChangeEntries.h"

namespace ChangeEntries {

QList<RulesChangeType> all(const _ClsChangesList &list)
{
    QList<RulesChangeType> result;
    // The index is qint16, matching what Count and GetChange use.
    for (qint16 i = 0; i < list.Count(); ++i) {
        RulesChangeType change;
        // A failed read ends the whole test process rather than returning a short list.
        if (list.GetChange(i, change) != ComponentError::None)
            qFatal("GetChange(%d) failed", i);
        result.append(change);
    }
    return result;
}

QStringList described(const QList<RulesChangeType> &entries)
{
    QStringList result;
    for (const RulesChangeType &e : entries)
        result.append(e.Abschnitt + u'|' + e.Name + u'|' + e.Wert + u'|' + e.Value);
    return result;
}

int count(const _ClsChangesList &list, const QString &category, const QString &name, const QString &valueName,
          QString *value)
{
    int found = 0;
    for (const RulesChangeType &change : all(list)) {
        if (change.Abschnitt == category && change.Name == name && change.Wert == valueName) {
            ++found;
            // Each match overwrites value, so with duplicates it ends as the last one's value.
            if (value)
                *value = change.Value;
        }
    }
    return found;
}

} // namespace ChangeEntries
