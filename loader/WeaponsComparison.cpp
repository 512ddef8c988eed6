#include "WeaponsComparison.h"

#include "ChangeRecorder.h"
#include "DocumentComparison.h"
#include "MdlRulesINI.h"
#include "WeaponCatalog.h"

WeaponsComparison::WeaponsComparison(ChangeRecorder &changes) : m_changes(changes) {}

void WeaponsComparison::Compare() const
{
    Compare(WeaponCatalog::Build(MdlRulesINI::WorkLines, MdlRulesINI::WorkIndex));
}

void WeaponsComparison::Compare(const WeaponCatalog &catalog) const
{
    using namespace MdlRulesINI;
    m_changes.AddDifferences(
        DocumentComparison({WorkLines, WorkIndex}, {DefLines, DefIndex}).WeaponDifferences(catalog));
}
