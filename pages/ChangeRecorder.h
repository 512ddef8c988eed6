#pragma once

#include "RulesChangeType.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <functional>

class _ClsChangesList;
class RulesDocument;

// The one way into the change list: the loader's differences, and every edit of the open
// document, followed as the comparison with the defaults gives it. Every entry reads
// "<value> (statt: <default>)", or is empty when the value is back at its default. A change
// that the list cannot hold is lost for the overview only; the edit itself always reaches the
// document.
class ChangeRecorder {
public:
    // Gives the change list, creating it on first use; nullptr when it cannot be created.
    using ListProvider = std::function<_ClsChangesList *()>;

    explicit ChangeRecorder(ListProvider list);
    ~ChangeRecorder();
    ChangeRecorder(const ChangeRecorder &) = delete;
    ChangeRecorder &operator=(const ChangeRecorder &) = delete;

    // From now on every edit of a key of work puts that key's entries in step with it, whichever
    // page or table made it. A change of everything (an open, an undo) is left to the one who
    // fills the pages anew.
    void Follow(const RulesDocument &work, const RulesDocument &defaults);

    // An entry that the list cannot take (it is full or missing) is dropped.
    void AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                   const QString &Wert, bool ReplaceIfExist);

    void Clear();

    // Adds each of a comparison's differences as a new entry, in order.
    void AddDifferences(const QList<RulesChangeType> &differences);

private:
    void followEdit(const QString &section, const QString &key);

    ListProvider m_list;
    const RulesDocument *m_work = nullptr;
    const RulesDocument *m_defaults = nullptr;
    QMetaObject::Connection m_following;
};
