/*
 * Records the work document's weapon differences from the defaults into the change recorder. It
 * compares the two documents through DocumentComparison, against either a weapon catalog built
 * from the work document or one that the caller passes in.
 */
#include "WeaponsComparison.h"

#include "ChangeRecorder.h"
#include "DocumentComparison.h"
#include "RulesDocument.h"
#include "WeaponCatalog.h"

WeaponsComparison::WeaponsComparison(ChangeRecorder &changes, const RulesDocument &work,
                                     const RulesDocument &defaults)
    : m_changes(changes), m_work(work), m_defaults(defaults)
{
}

void WeaponsComparison::Compare() const
{
    Compare(WeaponCatalog::Build(m_work.Lines(), m_work.Index()));
}

void WeaponsComparison::Compare(const WeaponCatalog &catalog) const
{
    m_changes.AddDifferences(
        DocumentComparison({m_work.Lines(), m_work.Index()}, {m_defaults.Lines(), m_defaults.Index()})
            .WeaponDifferences(catalog));
}
