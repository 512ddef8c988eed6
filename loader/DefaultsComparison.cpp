/*
 * Records a working document's differences from its defaults: the weapons first, then page values
 * and other sections. One weapon catalog, built from the working document, serves the weapons and
 * the other sections. Only references are held, so the recorder and both documents must outlive
 * this object.
 */
#include "DefaultsComparison.h"

#include "ChangeRecorder.h"
#include "DocumentComparison.h"
#include "RulesDocument.h"
#include "WeaponCatalog.h"
#include "WeaponsComparison.h"

DefaultsComparison::DefaultsComparison(ChangeRecorder &changes, const RulesDocument &work,
                                       const RulesDocument &defaults)
    : m_changes(changes), m_work(work), m_defaults(defaults)
{
}

void DefaultsComparison::Compare() const
{
    const WeaponCatalog catalog = WeaponCatalog::Build(m_work.Lines(), m_work.Index());
    // The weapons follow the aircraft that the filling recorded last.
    WeaponsComparison(m_changes, m_work, m_defaults).Compare(catalog);
    const DocumentComparison comparison({m_work.Lines(), m_work.Index()},
                                        {m_defaults.Lines(), m_defaults.Index()});
    m_changes.AddDifferences(comparison.PageValueDifferences());
    m_changes.AddDifferences(comparison.OtherSectionDifferences(catalog));
}
