#include "DocumentComparison.h"

#include "ChangeCategory.h"
#include "ChangeValue.h"
#include "GeneralPageKeys.h"
#include "KeyedSection.h"
#include "TerrainValues.h"
#include "TiberiumValues.h"
#include "UnitKind.h"
#include "UpperCase.h"
#include "WeaponCatalog.h"
#include "WeaponKeys.h"

#include <QSet>

namespace {

using namespace MdlRulesINI;

bool inScope(const std::optional<QStringView> &scope, QStringView section)
{
    return !scope || UpperCase::equal(*scope, section);
}

KeyedSection sectionOf(const DocumentView &document, QStringView name)
{
    return KeyedSection(GetSektion(document.Lines, document.Index, name));
}

} // namespace

DocumentComparison::DocumentComparison(DocumentView work, DocumentView defaults)
    : m_work(work), m_defaults(defaults)
{
}

QList<RulesChangeType> DocumentComparison::Differences() const
{
    return GeneralAndUnitDifferences() + WeaponDifferences(WeaponCatalog::Build(m_work.Lines, m_work.Index)) +
           PageValueDifferences();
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

QList<RulesChangeType> DocumentComparison::EntriesFor(QStringView section, QStringView key) const
{
    QList<RulesChangeType> records;
    const Visitor entryOfKey = [&](const ComparedValue &value) {
        if (UpperCase::equal(value.Key, key))
            records.append({value.Category.toString(), value.Object, value.ValueName,
                            ChangeValue::entryFor(value.Work, value.Default)});
    };
    const SectionScope scope = section;
    visitGeneral(scope, entryOfKey);
    visitUnits(scope, entryOfKey);
    visitWeapons(WeaponCatalog::Build(m_work.Lines, m_work.Index), scope, entryOfKey);
    visitPageValues(scope, entryOfKey);
    return records;
}

DocumentComparison::Visitor DocumentComparison::differencesInto(QList<RulesChangeType> &records)
{
    return [&records](const ComparedValue &value) {
        if (value.Work != value.Default)
            records.append({value.Category.toString(), value.Object, value.ValueName,
                            ChangeValue::joined(value.Work, value.Default)});
    };
}

void DocumentComparison::visitGeneral(const SectionScope &scope, const Visitor &visit) const
{
    if (!inScope(scope, TiberiumValues::GeneralSection))
        return;
    const KeyedSection work = sectionOf(m_work, TiberiumValues::GeneralSection);
    const KeyedSection defaults = sectionOf(m_defaults, TiberiumValues::GeneralSection);
    for (int i = 0; i < GeneralPageKeys::CategoryCount; ++i) {
        const QString &caption = GeneralPageKeys::Captions().at(i);
        for (const QString &key : GeneralPageKeys::Keys()[i])
            visit({ChangeCategory::General, caption, key, key, work.Value(key), defaults.Value(key)});
    }
}

void DocumentComparison::visitUnits(const SectionScope &scope, const Visitor &visit) const
{
    for (const UnitKindInfo &kind : UnitKinds::All) {
        const KeyedSection list = sectionOf(m_work, kind.ListSection);
        if (!list.Keys())
            continue;
        for (const QString &entry : *list.Keys()) {
            const QString id = list.Value(entry);
            if (inScope(scope, id))
                visitUnit(kind, id, visit);
        }
    }
}

void DocumentComparison::visitUnit(const UnitKindInfo &kind, const QString &id, const Visitor &visit) const
{
    const KeyedSection work = sectionOf(m_work, id);
    if (!work.Keys())
        return;
    const KeyedSection defaults = sectionOf(m_defaults, id);
    // The unit's name is known from its Name line on; the keys before it have none.
    QString name;
    // A key given twice is one value, its first line's: one entry, which an edit replaces.
    QSet<QString> seen;
    for (const QString &key : *work.Keys()) {
        if (!key.isEmpty()) {
            const QString folded = key.toUpper();
            if (seen.contains(folded))
                continue;
            seen.insert(folded);
        }
        const QString workValue = work.Value(key);
        if (key.compare(QLatin1String("NAME"), Qt::CaseInsensitive) == 0)
            name = workValue;
        visit({kind.Category, name, key, key, workValue, defaults.Value(key)});
    }
}

void DocumentComparison::visitWeapons(const WeaponCatalog &catalog, const SectionScope &scope,
                                      const Visitor &visit) const
{
    for (const WeaponEntry &weapon : catalog.Weapons()) {
        if (inScope(scope, weapon.Id))
            visitSection(weapon.Id, WeaponKeys::Weapon, visit);
        if (weapon.NamesWarheadFirst && inScope(scope, weapon.Warhead))
            visitSection(weapon.Warhead, WeaponKeys::Warhead, visit);
    }
}

template <class Keys>
void DocumentComparison::visitSection(const QString &id, const Keys &keys, const Visitor &visit) const
{
    const KeyedSection work = sectionOf(m_work, id);
    if (!work.Keys())
        return;
    const KeyedSection defaults = sectionOf(m_defaults, id);
    for (QStringView key : keys) {
        const QString name = key.toString();
        visit({ChangeCategory::Weapons, id, name, name, work.Value(key), defaults.Value(key)});
    }
}

void DocumentComparison::visitPageValues(const SectionScope &scope, const Visitor &visit) const
{
    for (const QList<PageValue> &values : {TiberiumValues::All(), TerrainValues::All()}) {
        for (const PageValue &value : values) {
            if (!inScope(scope, value.section))
                continue;
            const QString work = ReadValue(m_work.Lines, m_work.Index, value.section, value.key).Value;
            const QString def = ReadValue(m_defaults.Lines, m_defaults.Index, value.section, value.key).Value;
            visit({value.category, value.name, value.valueName, value.key, work, def});
        }
    }
}
