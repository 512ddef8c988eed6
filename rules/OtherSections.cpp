/*
 * Finds the sections that no editor page edits, and which of them are lists. pageSections gathers
 * the upper-folded names the pages own. Of walks the index in file order and keeps every other
 * name once. IsList judges a body by its keys. Lists runs IsList over Of, using a weapon catalog
 * built from the same document.
 */
#include "OtherSections.h"

#include "ListedUnits.h"
#include "TerrainValues.h"
#include "TiberiumValues.h"
#include "UpperCase.h"
#include "WeaponCatalog.h"

#include <QSet>

namespace OtherSections {

namespace {

QSet<QString> pageSections(DocumentView document, const WeaponCatalog &catalog)
{
    // Folded names let the lookups in Of ignore case, so "[general]" counts as taken as well.
    QSet<QString> sections{UpperCase::folded(TiberiumValues::GeneralSection)};
    for (const ListedUnits::Unit &unit : ListedUnits::Read(document.Lines, document.Index))
        sections.insert(UpperCase::folded(unit.Id));
    for (const WeaponEntry &weapon : catalog.Weapons()) {
        sections.insert(UpperCase::folded(weapon.Id));
        if (!weapon.Warhead.isEmpty())
            sections.insert(UpperCase::folded(weapon.Warhead));
    }
    for (const QList<PageValue> &values : {TiberiumValues::All(), TerrainValues::All()}) {
        for (const PageValue &value : values)
            sections.insert(UpperCase::folded(value.section));
    }
    for (const TiberiumValues::Kind &kind : TiberiumValues::Kinds)
        sections.insert(UpperCase::folded(kind.copySection));
    return sections;
}

} // namespace

QStringList Of(DocumentView document, const WeaponCatalog &catalog)
{
    QSet<QString> taken = pageSections(document, catalog);
    QStringList others;
    for (const SektionIndexType &entry : document.Index) {
        const QString folded = UpperCase::folded(entry.Name);
        // taken grows with each name kept, so a header that repeats, even in another case, is
        // listed once, spelled as at its first appearance.
        if (entry.Name.isEmpty() || taken.contains(folded))
            continue;
        taken.insert(folded);
        others.append(entry.Name);
    }
    return others;
}

bool IsList(const OptionalLines &body)
{
    const OptionalLines keys = MdlRulesINI::GetSektionKeys(body);
    if (!keys)
        return false;
    // Lines without "=" give empty keys and are skipped. The result is true only when at least one
    // key was read and every key parsed as an int: keys "1","2" give true, "1","X" stop at X with
    // false, and a body with only empty keys gives false.
    bool numbered = false;
    for (const QString &key : *keys) {
        if (key.isEmpty())
            continue;
        key.toInt(&numbered);
        if (!numbered)
            return false;
    }
    return numbered;
}

QSet<QString> Lists(DocumentView document)
{
    QSet<QString> lists;
    for (const QString &section : Of(document, WeaponCatalog::Build(document.Lines, document.Index))) {
        if (IsList(MdlRulesINI::GetSektion(document.Lines, document.Index, section)))
            lists.insert(UpperCase::folded(section));
    }
    return lists;
}

} // namespace OtherSections
