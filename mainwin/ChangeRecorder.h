#pragma once

#include <QString>
#include <functional>

class _ClsChangesList;

// The one way into the change list: the loader's differences, the pages' and grids'
// edits. A change that no longer fits into the list is lost for the overview only;
// the edit itself always reaches the document.
class ChangeRecorder {
public:
    // Gives the change list, creating it on first use; nullptr when it cannot be created.
    using ListProvider = std::function<_ClsChangesList *()>;

    explicit ChangeRecorder(ListProvider list);

    // False when the entry could not be recorded (the list is full or missing).
    bool AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                   const QString &Wert, bool ReplaceIfExist);

    // Empties the list and forgets that it overflowed.
    void Clear();

    // Whether an entry was lost because the list was full, since the last Clear.
    bool overflowed() const { return m_overflowed; }

    // Records a page edit against the default rules: an empty value when NewValue equals
    // the default of Key in Sektion, else NewValue joined with that default.
    void RecordPageChange(const QString &Sektion, const QString &Abschnitt, const QString &Name,
                          const QString &Key, const QString &NewValue, const QString &Caption);

    // "<work> (statt: <default>)", the form of every recorded difference.
    static QString joined(const QString &workValue, const QString &defaultValue);

private:
    ListProvider m_list;
    bool m_overflowed = false;
};
