/*
 * Walks the work document's values in the change list's order through five visit passes (general,
 * units, weapons, page values, other sections), each handing ComparedValue records to a Visitor.
 * Differences collects them through differencesInto, which drops values whose entry text is empty.
 * EntriesFor restricts every pass to one section and keeps only the records of one key, including
 * empty ones, so an entry that means its default again can be cleared. A WeaponCatalog built from
 * the work document decides the weapons and which sections count as other sections.
 */
#include "DocumentComparison.h"

#include "ChangeCategory.h"
#include "ChangeObject.h"
#include "ChangeValue.h"
#include "GameValue.h"
#include "GeneralPageKeys.h"
#include "KeyedSection.h"
#include "ListedUnits.h"
#include "OtherSections.h"
#include "TerrainValues.h"
#include "TiberiumValues.h"
#include "UnitKind.h"
#include "UpperCase.h"
#include "WeaponCatalog.h"
#include "WeaponKeys.h"

#include <QCoreApplication>
#include <QSet>

namespace {

using namespace MdlRulesINI;

// No scope means every section; otherwise the section must match it ignoring case.
bool inScope(const std::optional<QStringView> &scope, QStringView section)
{
    return !scope || UpperCase::equal(*scope, section);
}

KeyedSection sectionOf(const DocumentView &document, QStringView name)
{
    return KeyedSection(GetSektion(document.Lines, document.Index, name));
}

QString nameOf(const DocumentView &document, const QString &id)
{
    // The unit or weapon's Name value from its own section, as GameValue::Text reads it.
    return GameValue::Text(ReadValue(document.Lines, document.Index, id, u"Name").Value).toString();
}

template <class Keys> QStringList keyList(const Keys &keys)
{
    QStringList list;
    for (QStringView key : keys)
        list.append(key.toString());
    return list;
}

// The page values of [General] and of each page section, grouped by section in page order.
QList<QList<PageValue>> pageValuesBySection()
{
    QList<QList<PageValue>> groups;
    // A new group starts whenever the section differs from the previous value's, so one group is a
    // run of adjacent values of one section.
    for (const QList<PageValue> &values : {TiberiumValues::All(), TerrainValues::All()}) {
        for (const PageValue &value : values) {
            // E.g. values of [General], [General], then another section give two groups.
            if (groups.isEmpty() || !UpperCase::equal(groups.last().first().section, value.section))
                groups.append(QList<PageValue>());
            groups.last().append(value);
        }
    }
    return groups;
}

// The section that the Tiberium page writes alongside section, or empty.
QString copySectionOf(QStringView section)
{
    // Only a Tiberium kind's section has a copy section; any other section gives an empty string.
    for (const TiberiumValues::Kind &kind : TiberiumValues::Kinds) {
        if (UpperCase::equal(kind.section, section))
            return kind.copySection.toString();
    }
    return {};
}

QSet<QString> foldedKeys(const QList<PageValue> &values)
{
    QSet<QString> keys;
    for (const PageValue &value : values)
        keys.insert(UpperCase::folded(value.key));
    return keys;
}

} // namespace

DocumentComparison::DocumentComparison(DocumentView work, DocumentView defaults)
    : m_work(work), m_defaults(defaults)
{
}

QList<RulesChangeType> DocumentComparison::Differences() const
{
    // The catalog is built once and shared by the weapon and other-section passes.
    const WeaponCatalog catalog = WeaponCatalog::Build(m_work.Lines, m_work.Index);
    return GeneralAndUnitDifferences() + WeaponDifferences(catalog) + PageValueDifferences() +
           OtherSectionDifferences(catalog);
}

QList<RulesChangeType> DocumentComparison::GeneralAndUnitDifferences() const
{
    QList<RulesChangeType> records;
    visitGeneral(std::nullopt, differencesInto(records));
    visitUnits(std::nullopt, differencesInto(records));
    return records;
}

QList<RulesChangeType> DocumentComparison::WeaponDifferences(const WeaponCatalog &catalog) const
{
    QList<RulesChangeType> records;
    visitWeapons(catalog, std::nullopt, differencesInto(records));
    return records;
}

QList<RulesChangeType> DocumentComparison::PageValueDifferences() const
{
    QList<RulesChangeType> records;
    visitPageValues(std::nullopt, differencesInto(records));
    return records;
}

QList<RulesChangeType> DocumentComparison::OtherSectionDifferences(const WeaponCatalog &catalog) const
{
    QList<RulesChangeType> records;
    visitOtherSections(catalog, std::nullopt, differencesInto(records));
    return records;
}

QList<RulesChangeType> DocumentComparison::EntriesFor(QStringView section, QStringView key) const
{
    QList<RulesChangeType> records;
    const Visitor entryOfKey = [&](const ComparedValue &value) {
        // Markers belong to no key, so they are left out; an empty entry is kept, telling the
        // caller that the value means its default again.
        if (value.Shape != ComparedValue::Form::Marker && UpperCase::equal(value.Key, key))
            records.append({value.Category, value.Object, value.ValueName, entryValue(value)});
    };
    // Every pass below checks this scope, so only the values of that section are visited.
    const SectionScope scope = section;
    const WeaponCatalog catalog = WeaponCatalog::Build(m_work.Lines, m_work.Index);
    visitGeneral(scope, entryOfKey);
    visitUnits(scope, entryOfKey);
    visitWeapons(catalog, scope, entryOfKey);
    visitPageValues(scope, entryOfKey);
    visitOtherSections(catalog, scope, entryOfKey);
    return records;
}

QString DocumentComparison::entryValue(const ComparedValue &value)
{
    switch (value.Shape) {
    case ComparedValue::Form::Marker:
        // A marker's Work is already its whole text.
        return value.Work;
    case ComparedValue::Form::Added:
        return ChangeValue::added(value.Work);
    case ComparedValue::Form::Compared:
        break;
    }
    // Compared values are empty when GameValue::Same finds them equal, else "<work> (statt:
    // <default>)".
    return ChangeValue::entryFor(value.Work, value.Default);
}

DocumentComparison::Visitor DocumentComparison::differencesInto(QList<RulesChangeType> &records)
{
    // The visitor holds records by reference, so records must outlive every call of it.
    return [&records](const ComparedValue &value) {
        const QString entry = entryValue(value);
        if (!entry.isEmpty())
            records.append({value.Category, value.Object, value.ValueName, entry});
    };
}

void DocumentComparison::visitGeneral(const SectionScope &scope, const Visitor &visit) const
{
    if (!inScope(scope, TiberiumValues::GeneralSection))
        return;
    const KeyedSection work = sectionOf(m_work, TiberiumValues::GeneralSection);
    const KeyedSection defaults = sectionOf(m_defaults, TiberiumValues::GeneralSection);
    // shown starts with the keys of the page values, so that visitPageValues alone reports those
    // keys.
    QSet<QString> shown = foldedKeys(TiberiumValues::All());
    const QString category = ChangeCategory::Name(ChangeCategory::General);
    const QStringList captions = GeneralPageKeys::Captions();
    // Captions and Keys() are paired by index, one caption as the object of each category's keys.
    for (int i = 0; i < GeneralPageKeys::CategoryCount; ++i) {
        const QString &caption = captions.at(i);
        for (const QString &key : GeneralPageKeys::Keys()[i]) {
            shown.insert(UpperCase::folded(key));
            // A field's key is visited even when both sections lack it; both values are then read
            // the same way, normally without an entry.
            visit({category, caption, key, key, work.Value(key), defaults.Value(key)});
        }
    }
    // The keys without a field, under one object of their own.
    for (const QString &key : work.FirstKeys()) {
        // Every key of [General] in neither list goes under the object named after the Other
        // category.
        if (!shown.contains(UpperCase::folded(key)))
            visit({category, ChangeCategory::Name(ChangeCategory::Other), key, key, work.Value(key),
                   defaults.Value(key)});
    }
}

void DocumentComparison::visitUnits(const SectionScope &scope, const Visitor &visit) const
{
    for (const ListedUnits::Unit &unit : ListedUnits::Read(m_work.Lines, m_work.Index)) {
        // A listed unit whose section the work file lacks has nothing to compare and is skipped.
        if (inScope(scope, unit.Id) && m_work.Index.indexOf(unit.Id) >= 0)
            visitKeys(UnitKinds::categoryName(*unit.Kind), unit.Id,
                      ChangeObject::Named(nameOf(m_work, unit.Id), unit.Id),
                      QCoreApplication::translate("DocumentComparison", "Neue Einheit"), {}, visit);
    }
}

void DocumentComparison::visitWeapons(const WeaponCatalog &catalog, const SectionScope &scope,
                                      const Visitor &visit) const
{
    const QString category = ChangeCategory::Name(ChangeCategory::Weapons);
    const auto visitSection = [&](const QString &id, const QString &marker, const QStringList &first) {
        // As with units, only ids whose section exists in the work file are visited.
        if (inScope(scope, id) && m_work.Index.indexOf(id) >= 0)
            visitKeys(category, id, ChangeObject::Named(nameOf(m_work, id), id), marker, first, visit);
    };
    for (const WeaponEntry &weapon : catalog.Weapons()) {
        visitSection(weapon.Id, QCoreApplication::translate("DocumentComparison", "Neue Waffe"),
                     keyList(WeaponKeys::Weapon));
        // The warhead is visited only through a weapon whose catalog entry has NamesWarheadFirst
        // set.
        if (weapon.NamesWarheadFirst)
            visitSection(weapon.Warhead,
                         QCoreApplication::translate("DocumentComparison", "Neuer Gefechtskopf"),
                         keyList(WeaponKeys::Warhead));
    }
}

void DocumentComparison::visitKeys(const QString &category, const QString &section, const QString &object,
                                   const QString &marker, const QStringList &first,
                                   const Visitor &visit) const
{
    const KeyedSection work = sectionOf(m_work, section);
    // A section counts as new when the defaults' index lacks it; its marker's value name "[ID]" is
    // what ChangePlace::Of maps to an empty key.
    const bool isNew = m_defaults.Index.indexOf(section) < 0;
    if (isNew)
        visit({category, object, u'[' + section + u']', QString(), marker, QString(),
               ComparedValue::Form::Marker});
    // Values of a new section are marked Added, so each shows as "<value> (neu)" instead of being
    // compared.
    const ComparedValue::Form shape = isNew ? ComparedValue::Form::Added : ComparedValue::Form::Compared;
    const KeyedSection defaults = sectionOf(m_defaults, section);
    QSet<QString> done;
    const auto visitKey = [&](const QString &key) {
        // done holds the folded keys already visited, so the pass over the section's own keys does
        // not repeat them.
        done.insert(UpperCase::folded(key));
        visit({category, object, key, key, work.Value(key), defaults.Value(key), shape});
    };
    // The page's keys also when the section lacks them; the rest as the section holds them.
    for (const QString &key : first) {
        // A new section skips the page's key list, since a key it lacks would show as an added
        // empty value.
        if (!isNew)
            visitKey(key);
    }
    // The remaining keys follow in the section's order, each once, as FirstKeys gives them.
    for (const QString &key : work.FirstKeys()) {
        if (!done.contains(UpperCase::folded(key)))
            visitKey(key);
    }
}

void DocumentComparison::visitPageValues(const SectionScope &scope, const Visitor &visit) const
{
    // Each group shares one section, so the scope is checked once per group.
    for (const QList<PageValue> &values : pageValuesBySection()) {
        const QString &section = values.first().section;
        if (inScope(scope, section)) {
            for (const PageValue &value : values) {
                // Page values are read straight from their section and key, whether or not a field
                // exists in both documents.
                const QString work = ReadValue(m_work.Lines, m_work.Index, value.section, value.key).Value;
                const QString def =
                    ReadValue(m_defaults.Lines, m_defaults.Index, value.section, value.key).Value;
                visit({value.category, value.name, value.valueName, value.key, work, def});
            }
        }
        // The other keys of [General] are left to visitGeneral.
        if (UpperCase::equal(section, TiberiumValues::GeneralSection))
            continue;
        // The keys that the page has no field for, of its section and of the section it copies to.
        for (const QString &keysOf : {section, copySectionOf(section)}) {
            // A section without a copy section yields an empty name, which is skipped; each of the
            // two sections is checked against the scope on its own.
            if (!keysOf.isEmpty() && inScope(scope, keysOf))
                visitKeysWithoutField(keysOf, values, visit);
        }
    }
}

void DocumentComparison::visitKeysWithoutField(const QString &section, const QList<PageValue> &values,
                                               const Visitor &visit) const
{
    // The keys that the page's fields cover are left out here because the loop above already
    // visited them.
    const QSet<QString> shown = foldedKeys(values);
    const KeyedSection work = sectionOf(m_work, section);
    const KeyedSection defaults = sectionOf(m_defaults, section);
    for (const QString &key : work.FirstKeys()) {
        // Keys without a field go under the first page value's category and object.
        if (!shown.contains(UpperCase::folded(key)))
            visit({values.first().category, values.first().name, key, key, work.Value(key),
                   defaults.Value(key)});
    }
}

void DocumentComparison::visitOtherSections(const WeaponCatalog &catalog, const SectionScope &scope,
                                            const Visitor &visit) const
{
    for (const QString &section : OtherSections::Of(m_work, catalog)) {
        if (!inScope(scope, section))
            continue;
        // A list section compares as a set of ids; any other section compares key by key under its
        // own name.
        if (OtherSections::IsList(GetSektion(m_work.Lines, m_work.Index, section)))
            visitList(section, visit);
        else
            visitKeys(ChangeCategory::Name(ChangeCategory::Other), section, section,
                      QCoreApplication::translate("DocumentComparison", "Neuer Abschnitt"), {}, visit);
    }
}

void DocumentComparison::visitList(const QString &section, const Visitor &visit) const
{
    const QStringList work = ListedUnits::IdsOf(GetSektion(m_work.Lines, m_work.Index, section));
    const QStringList defaults = ListedUnits::IdsOf(GetSektion(m_defaults.Lines, m_defaults.Index, section));
    const auto folded = [](const QStringList &ids) {
        QSet<QString> set;
        for (const QString &id : ids)
            set.insert(UpperCase::folded(id));
        return set;
    };
    const QSet<QString> inWork = folded(work);
    const QSet<QString> inDefaults = folded(defaults);
    const QString category = ChangeCategory::Name(ChangeCategory::Other);
    const auto mark = [&](const QStringList &ids, const QSet<QString> &other, const QString &text) {
        // done makes an id that the list names more than once come out a single time.
        QSet<QString> done;
        for (const QString &id : ids) {
            const QString key = UpperCase::folded(id);
            // An id is marked when the other list lacks it in any case: ids of the work file as
            // added, ids of the defaults as removed.
            if (!other.contains(key) && !done.contains(key))
                visit({category, section, id, QString(), text, QString(), ComparedValue::Form::Marker});
            done.insert(key);
        }
    };
    // Additions come first, then removals, each with the id as value name and no key, so
    // EntriesFor never returns them.
    mark(work, inDefaults, QCoreApplication::translate("DocumentComparison", "hinzugefügt"));
    mark(defaults, inWork, QCoreApplication::translate("DocumentComparison", "entfernt"));
}
