#pragma once

#include "RulesChangeType.h"

#include <QList>
#include <QString>
#include <functional>

class _ClsChangesList;

// The one way into the change list: the loader's differences, the pages' and grids'
// edits. Every entry reads "<value> (statt: <default>)", or is empty when the value is
// back at its default. A change that the list cannot hold is lost for the overview
// only; the edit itself always reaches the document.
class ChangeRecorder {
public:
    // Gives the change list, creating it on first use; nullptr when it cannot be created.
    using ListProvider = std::function<_ClsChangesList *()>;

    explicit ChangeRecorder(ListProvider list);

    // An entry that the list cannot take (it is full or missing) is dropped.
    void AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                   const QString &Wert, bool ReplaceIfExist);

    void Clear();

    // Adds each of a comparison's differences as a new entry, in order.
    void AddDifferences(const QList<RulesChangeType> &differences);

    // Records a grid edit, replacing the entry of the same value: Value is what the edit left
    // in the file, so an emptied value differs from a DefaultValue that is not empty.
    void RecordEdit(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                    const QString &Value, const QString &DefaultValue);

    // Records a page edit against its default: an empty value when NewValue equals
    // DefaultValue, else NewValue joined with it. Caption names the value (Key without one).
    void RecordPageChange(const QString &Abschnitt, const QString &Name, const QString &Key,
                          const QString &NewValue, const QString &DefaultValue, const QString &Caption);

private:
    ListProvider m_list;
};
