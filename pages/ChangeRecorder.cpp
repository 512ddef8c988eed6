/*
 * Feeds a change list that it asks its provider for on every use. Entries come from single calls,
 * from a comparison's differences, or from the working document's Changed signal once Follow has
 * run. Each followed edit compares the whole working document with the defaults. A key that shapes
 * the entries rebuilds the list; any other key replaces only the entries for its section and key.
 * The one stored connection is cut when Follow runs again and in the destructor.
 */
#include "ChangeRecorder.h"

#include "DocumentComparison.h"
#include "RulesDocument.h"
#include "UnitKind.h"
#include "UpperCase.h"
#include "WeaponKeys.h"
#include "_ClsChangesList.h"

#include <algorithm>
#include <utility>

ChangeRecorder::ChangeRecorder(ListProvider list) : m_list(std::move(list)) {}

ChangeRecorder::~ChangeRecorder()
{
    // The lambda captures this, and its context object is the document, which can outlive the
    // recorder.
    QObject::disconnect(m_following);
}

void ChangeRecorder::AddChange(const QString &Abschnitt, const QString &Name, const QString &WerteName,
                               const QString &Wert, bool ReplaceIfExist)
{
    // A null provider result means there is no list, and the entry is dropped.
    if (_ClsChangesList *list = m_list())
        // A full list costs the overview this entry; the edit itself has reached the document.
        static_cast<void>(list->AddChange(Abschnitt, Name, WerteName, Wert, ReplaceIfExist));
}

void ChangeRecorder::Clear()
{
    if (_ClsChangesList *list = m_list())
        list->Clear();
}

void ChangeRecorder::AddDifferences(const QList<RulesChangeType> &differences)
{
    for (const RulesChangeType &difference : differences)
        AddChange(difference.Abschnitt, difference.Name, difference.Wert, difference.Value, false);
}

void ChangeRecorder::Follow(const RulesDocument &work, const RulesDocument &defaults)
{
    // Only one document pair is followed at a time.
    QObject::disconnect(m_following);
    m_work = &work;
    m_defaults = &defaults;
    m_following = QObject::connect(&work, &RulesDocument::Changed, &work,
                                   [this](const QString &section, const QString &key) {
                                       // An empty section stands for a change of everything, which
                                       // is left to whoever refills the pages.
                                       if (!section.isEmpty())
                                           followEdit(section, key);
                                   });
}

void ChangeRecorder::followEdit(const QString &section, const QString &key)
{
    // The comparison is built afresh over the complete documents on every edit.
    const DocumentComparison comparison({m_work->Lines(), m_work->Index()},
                                        {m_defaults->Lines(), m_defaults->Index()});
    // Names, weapons, warheads and lists decide which entries there are and what they are called.
    const bool shapesEntries =
        UpperCase::equal(key, u"Name") || UpperCase::equal(key, WeaponKeys::WarheadKey) ||
        std::any_of(WeaponKeys::UnitWeaponKeys.cbegin(), WeaponKeys::UnitWeaponKeys.cend(),
                    [&](QStringView weaponKey) { return UpperCase::equal(key, weaponKey); }) ||
        std::any_of(UnitKinds::All.cbegin(), UnitKinds::All.cend(),
                    [&](const UnitKindInfo &kind) { return UpperCase::equal(section, kind.ListSection); });
    if (shapesEntries) {
        // Clearing first keeps entries under stale names or for removed weapons from surviving the
        // rebuild.
        Clear();
        AddDifferences(comparison.Differences());
        return;
    }
    // Replacing updates an existing entry for the same key instead of adding a second one.
    for (const RulesChangeType &entry : comparison.EntriesFor(section, key))
        AddChange(entry.Abschnitt, entry.Name, entry.Wert, entry.Value, true);
}
