#pragma once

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

    // Records a grid edit, replacing the entry of the same value: Value is what the edit left
    // in the file, so an emptied value differs from a DefaultValue that is not empty.
    void RecordEdit(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                    const QString &Value, const QString &DefaultValue);

    // Records a page edit against the default rules: an empty value when NewValue equals
    // the default of Key in Sektion, else NewValue joined with that default.
    void RecordPageChange(const QString &Sektion, const QString &Abschnitt, const QString &Name,
                          const QString &Key, const QString &NewValue, const QString &Caption);

    // "<work> (statt: <default>)", the form of every recorded difference.
    static QString joined(const QString &workValue, const QString &defaultValue);
    // The entry of a value: empty when it equals its default, else joined.
    static QString entryFor(const QString &value, const QString &defaultValue);

private:
    ListProvider m_list;
};
