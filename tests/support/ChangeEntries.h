#pragma once

#include "_ClsChangesList.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads a change list back for comparison.
namespace ChangeEntries {

// Every entry, in list order.
QList<RulesChangeType> all(const _ClsChangesList &list);

// Each entry as "Abschnitt|Name|Wert|Value".
QStringList described(const QList<RulesChangeType> &entries);

// The entries of this category, object and value name; value gets the last one's value.
int count(const _ClsChangesList &list, const QString &category, const QString &name, const QString &valueName,
          QString *value = nullptr);

} // namespace ChangeEntries
